// The advertising consent service: an update of the consent information,
// whether a consent form is available, and a form that loads and shows with
// a dismissed answer. Answers arrive on the main thread, never inside the
// call that caused them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // A form shows once; showing it again answers with an error.
    virtual void Show(std::function<void(std::optional<ConsentError>)> dismissed) = 0;
};

class IConsentService {
public:
    using UpdateCallback = std::function<void(std::optional<ConsentError>)>;
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

    virtual ~IConsentService() = default;

    virtual void Update(const ConsentRequestParameters& parameters, UpdateCallback done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(LoadCallback done) = 0;
};

}  // namespace engine
