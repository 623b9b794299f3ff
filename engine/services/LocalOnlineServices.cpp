/*
 * Checks the environment name at once but sets the initialised flag and answers from a queued
 * task, so IsInitialized keeps its old value until then.
 */
#include "engine/services/LocalOnlineServices.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

LocalOnlineServices::LocalOnlineServices(Runtime& runtime) : m_Queue(runtime.Module<MainThreadQueue>()) {}

void LocalOnlineServices::Initialize(const OnlineServicesOptions& options,
                                     std::function<void(std::optional<std::string> error)> done) {
    m_Environment = options.environmentName;
    const bool ok = !options.environmentName.empty();
    // The task shares the flag by shared_ptr, so it can run even after the service is destroyed.
    m_Queue.Post([flag = m_Initialized, ok, done = std::move(done)] {
        *flag = ok;
        if (done) done(ok ? std::nullopt : std::optional<std::string>("no environment name was given"));
    });
}

}  // namespace engine
