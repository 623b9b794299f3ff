// The local advertising-consent stand-in: the consent state is kept in the
// preference store, the form is our own panel with an accept and a decline
// button (on-screen controls "ConsentAccept" and "ConsentDecline"), and a
// form is available while consent is required and not yet given.
//
// Its settings make the update, the form load or the form show fail, for
// tests and for runs (KESTREL_CONSENT=failupdate,failload,failshow,notrequired).
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/services/ConsentService.h"

namespace engine {

class Runtime;
class MainThreadQueue;
class GameObject;

namespace ConsentControls {
inline constexpr const char* Accept = "ConsentAccept";
inline constexpr const char* Decline = "ConsentDecline";
}  // namespace ConsentControls

struct LocalConsentSettings {
    static constexpr const char* EnvironmentVariable = "KESTREL_CONSENT";

    bool failUpdate = false;
    bool failLoad = false;
    bool failShow = false;
    bool required = true;  // false: the user is where no consent is asked
    float loadDelay = 0.5f;

    static LocalConsentSettings FromEnvironment();
};

class LocalConsentService final : public IConsentService, public std::enable_shared_from_this<LocalConsentService> {
public:
    static constexpr const char* StatusKey = "Services.ConsentStatus";
    static constexpr const char* ChoiceKey = "Services.ConsentPersonalised";

    LocalConsentService(Runtime& runtime, LocalConsentSettings settings = LocalConsentSettings::FromEnvironment());

    void Update(const ConsentRequestParameters& parameters, UpdateCallback done) override;
    bool IsConsentFormAvailable() const override;
    ConsentStatus Status() const override { return m_Status; }
    void LoadForm(LoadCallback done) override;

    LocalConsentSettings& Settings() { return m_Settings; }
    // The form panel showing now, or nullptr.
    GameObject* ShowingForm() const { return m_Showing.Get(); }
    int FormsShown() const { return m_FormsShown; }
    // The answer given on the form: stores it and closes the panel.
    void Answer(bool accepted);

    // --- Used by its forms ---
    bool ShowForm(std::function<void(std::optional<ConsentError>)> dismissed);
    MainThreadQueue& Queue() { return m_Queue; }

private:
    Runtime& m_Runtime;
    MainThreadQueue& m_Queue;
    LocalConsentSettings m_Settings;
    ConsentStatus m_Status = ConsentStatus::Unknown;
    bool m_UnderAge = false;
    Handle<GameObject> m_Showing;
    std::function<void(std::optional<ConsentError>)> m_Dismissed;
    int m_FormsShown = 0;
};

}  // namespace engine
