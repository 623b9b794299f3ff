/*
 * Asks the player for consent to advert data with a form built from the engine's own UI, and
 * remembers the answer in the preferences. Update works out the status from the stored answer and
 * the settings, LoadForm hands out a form that can be used once, and showing that form leads
 * through ShowForm to a button press and Answer, which saves the choice and tells the caller.
 * Update has to have answered before a form can load, since an unknown status is refused. The
 * settings can make each of the three steps fail.
 */
#include "engine/services/LocalConsentService.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/OnScreenButton.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/AdvertPanel.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int ErrorUpdate = 1;
constexpr int ErrorLoad = 2;
constexpr int ErrorShow = 3;

constexpr const char* FormTitle = "YOUR PRIVACY";
constexpr const char* FormBody =
    "Kestrel and its advert partners would like to use data from this device to choose the adverts you see.";
constexpr const char* AcceptText = "ACCEPT";
constexpr const char* DeclineText = "DECLINE";

// A ticket for one showing; the service builds and owns what is on the screen. It holds the
// service weakly, so keeping a form does not keep the service alive.
class LocalConsentForm final : public ConsentForm {
public:
    explicit LocalConsentForm(std::weak_ptr<LocalConsentService> service) : m_Service(std::move(service)) {}

    void Show(std::function<void(std::optional<ConsentError>)> dismissed) override {
        auto service = m_Service.lock();
        if (!service) return;
        // The callback is passed on as a copy, because it is still needed here to report the error
        // if the service refuses.
        if (m_Used || !service->ShowForm(dismissed)) {
            const std::string why = m_Used ? "this consent form was already shown" : "the consent form could not be shown";
            service->Queue().Post([dismissed = std::move(dismissed), why] {
                if (dismissed) dismissed(ConsentError{ErrorShow, why});
            });
        }
        // Set last, as the message above depends on the old value. A refused showing spends the
        // form too, so another try needs a new LoadForm.
        m_Used = true;
    }

private:
    std::weak_ptr<LocalConsentService> m_Service;
    bool m_Used = false;
};

Text& Label(Transform& parent, const char* name, const char* text, Vector2 anchor, Vector2 size, float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().Place(anchor, {0.0f, 0.0f}, size);
    auto& label = object.AddComponent<Text>(text, fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // The label covers its whole button, so it must let presses through to it.
    label.SetRaycastTarget(false);
    return label;
}

// The control name serves both as the object's name and as the button's own identifier, so the two
// cannot drift apart.
void FormButton(Transform& parent, const char* control, const char* text, Vector2 anchor, Color color,
                std::function<void()> pressed) {
    GameObject& object = GameObject::Create(control, &parent);
    object.AddComponent<RectTransform>().Place(anchor, {0.0f, 0.0f}, {300.0f, 84.0f});
    object.AddComponent<Image>().SetColor(color);
    object.AddComponent<OnScreenButton>(control).Clicked().AddListener(std::move(pressed));
    Label(object.GetTransform(), "Label", text, {0.5f, 0.5f}, {300.0f, 84.0f}, 32.0f);
}

}  // namespace

// Reads bare words, each of which switches one default. They are compared as written, spaces
// included: "failload, failshow" sets failLoad but warns about " failshow".
LocalConsentSettings LocalConsentSettings::FromEnvironment() {
    LocalConsentSettings settings;
    const char* value = std::getenv(EnvironmentVariable);
    std::string_view text = value ? value : "";
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (word == "failupdate") {
            settings.failUpdate = true;
        } else if (word == "failload") {
            settings.failLoad = true;
        } else if (word == "failshow") {
            settings.failShow = true;
        } else if (word == "notrequired") {
            settings.required = false;
        } else if (!word.empty()) {
            Log::Warning("{}: '{}' is not understood and is ignored", EnvironmentVariable, word);
        }
    }
    return settings;
}

LocalConsentService::LocalConsentService(Runtime& runtime, LocalConsentSettings settings)
    : m_Runtime(runtime), m_Queue(runtime.Module<MainThreadQueue>()), m_Settings(settings) {}

// Takes the age tag at once but sets the status in the queued step, so the status is not settled
// until the callback runs. A failed update leaves the earlier status as it was.
void LocalConsentService::Update(const ConsentRequestParameters& parameters, UpdateCallback done) {
    m_UnderAge = parameters.tagForUnderAgeOfConsent;
    std::weak_ptr<LocalConsentService> weak = weak_from_this();
    m_Queue.Post([weak, done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        if (self->m_Settings.failUpdate) {
            if (done) done(ConsentError{ErrorUpdate, "the consent information could not be updated"});
            return;
        }
        const int stored = self->m_Runtime.Module<Preferences>().GetInt(StatusKey);
        // A stored answer wins over the settings, so a player who has answered is not asked again
        // even where consent is required.
        if (stored == static_cast<int>(ConsentStatus::Obtained)) {
            self->m_Status = ConsentStatus::Obtained;
        } else {
            self->m_Status = self->m_Settings.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (done) done(std::nullopt);
    });
}

bool LocalConsentService::IsConsentFormAvailable() const { return m_Status == ConsentStatus::Required; }

void LocalConsentService::LoadForm(LoadCallback done) {
    std::weak_ptr<LocalConsentService> weak = weak_from_this();
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, done = std::move(done)] {
        auto self = weak.lock();
        if (!self || !done) return;
        // The status is checked after the delay, so an Update that answers while the load is
        // waiting is in time. Only an unknown status is refused: a form also loads after an answer
        // was given, which lets the player change it.
        if (self->m_Settings.failLoad || self->m_Status == ConsentStatus::Unknown) {
            done(nullptr, ConsentError{ErrorLoad, self->m_Settings.failLoad ? "the consent form could not be loaded"
                                                                          : "the consent information is not known"});
            return;
        }
        done(std::make_shared<LocalConsentForm>(weak), std::nullopt);
    });
}

bool LocalConsentService::ShowForm(std::function<void(std::optional<ConsentError>)> dismissed) {
    // Refuses before anything is changed, so a form already on screen keeps its own callback. The
    // caller has to report the refusal.
    if (m_Settings.failShow || m_Showing) return false;
    ++m_FormsShown;
    m_Dismissed = std::move(dismissed);

    GameObject& root = GameObject::Create("ConsentForm");
    root.AddComponent<Canvas>(CanvasRenderMode::ScreenOverlay, AdvertLayers::ConsentForm)
        .SetReferenceResolution({1280.0f, 720.0f});
    // The form must survive a scene change: without a button press the waiting callback would not
    // be called.
    m_Runtime.Scenes().DontDestroyOnLoad(root);
    GameObject& backdrop = GameObject::Create("ConsentBackdrop", &root.GetTransform());
    auto& rect = backdrop.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.Stretch();
    backdrop.AddComponent<Image>().SetColor({0.04f, 0.06f, 0.1f, 0.97f});
    Transform& canvas = root.GetTransform();
    Label(canvas, "ConsentTitle", FormTitle, {0.5f, 0.78f}, {900.0f, 80.0f}, 48.0f);
    Label(canvas, "ConsentBody", FormBody, {0.5f, 0.56f}, {1000.0f, 160.0f}, 26.0f);
    std::weak_ptr<LocalConsentService> weak = weak_from_this();
    // The two buttons sit side by side: at the reference width of 1280 their anchors are 0.26 *
    // 1280 = 332.8 apart, which leaves a gap of 32.8 between buttons 300 wide.
    FormButton(canvas, ConsentControls::Accept, AcceptText, {0.37f, 0.28f}, {0.1f, 0.5f, 0.2f, 1.0f}, [weak] {
        if (auto self = weak.lock()) self->Answer(true);
    });
    FormButton(canvas, ConsentControls::Decline, DeclineText, {0.63f, 0.28f}, {0.35f, 0.35f, 0.4f, 1.0f}, [weak] {
        if (auto self = weak.lock()) self->Answer(false);
    });
    m_Showing = Handle<GameObject>(&root);
    return true;
}

// Ends the form for either button. Obtained means that the question was answered, not that the
// player agreed: declining stores the same status, and only the choice, 1 or 0, tells them apart.
void LocalConsentService::Answer(bool accepted) {
    GameObject* form = m_Showing.Get();
    // A second press after the form is gone stops here, so the stored choice is not overwritten.
    if (!form) return;
    Preferences& prefs = m_Runtime.Module<Preferences>();
    prefs.SetInt(StatusKey, static_cast<int>(ConsentStatus::Obtained));
    prefs.SetInt(ChoiceKey, accepted ? 1 : 0);
    prefs.Save();
    m_Status = ConsentStatus::Obtained;
    Destroy(*form);
    m_Showing.Reset();
    // The callback is taken out and the form forgotten before the call, so the callback may show
    // another form at once without having its new callback cleared here.
    auto dismissed = std::move(m_Dismissed);
    m_Dismissed = nullptr;
    if (dismissed) dismissed(std::nullopt);
}

}  // namespace engine
