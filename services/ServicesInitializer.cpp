/*
 * The constructor fills in the default environment name and Start reads the public field, so a
 * name assigned in between is the one used. The callback captures nothing of this object.
 */
#include "services/ServicesInitializer.h"

#include "engine/log/Log.h"
#include "engine/services/DeviceServices.h"
#include "services/ServiceTexts.h"

namespace Kestrel {

ServicesInitializer::ServicesInitializer() : environmentName(ServiceTexts::EnvironmentName) {}

void ServicesInitializer::Start() {
    engine::OnlineServicesOptions options;
    options.environmentName = environmentName;
    engine::DeviceServices::Current().Online().Initialize(options, [](std::optional<std::string> error) {
        if (error) engine::Log::Error("The online services could not start: {}", *error);
    });
}

}  // namespace Kestrel
