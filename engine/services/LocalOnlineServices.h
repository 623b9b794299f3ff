// The local online-services stand-in: starts on the next frame with any
// non-empty environment name; an empty one is an error.
#pragma once

#include <memory>
#include <string>

#include "engine/services/OnlineServices.h"

namespace engine {

class Runtime;
class MainThreadQueue;

class LocalOnlineServices final : public IOnlineServices {
public:
    explicit LocalOnlineServices(Runtime& runtime);

    void Initialize(const OnlineServicesOptions& options,
                    std::function<void(std::optional<std::string> error)> done) override;
    bool IsInitialized() const override { return *m_Initialized; }
    const std::string& EnvironmentName() const { return m_Environment; }

private:
    MainThreadQueue& m_Queue;
    std::shared_ptr<bool> m_Initialized = std::make_shared<bool>(false);
    std::string m_Environment;
};

}  // namespace engine
