// The engine's online services, started once with an environment name; the
// answer (an error text, or none) arrives on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct OnlineServicesOptions {
    std::string environmentName;
};

class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    virtual void Initialize(const OnlineServicesOptions& options,
                            std::function<void(std::optional<std::string> error)> done) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace engine
