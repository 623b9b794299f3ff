// The equipment's section of the run report ("equipment"): the held item's
// name, its skin index, the rounds in its magazine and the reserve rounds
// left in the inventory, its fire mode, whether aiming and reloading are
// active, and the arrows and bolts in the scene (flying, stuck in something,
// or lying loose), read when the report is written.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {
class EquipmentManager;
}

namespace Kestrel::Content {

inline constexpr const char* EquipmentReportSection = "equipment";

class EquipmentReport final : public engine::Behaviour {
public:
    EquipmentReport() = default;

    // Null without a manager.
    static nlohmann::ordered_json Describe(const EquipmentManager* manager);

protected:
    void Awake() override;
};

}  // namespace Kestrel::Content
