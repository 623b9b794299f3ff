// The arm variants the player can switch between (ChangeArms): the mesh and
// materials of each arm and an optional accessory model. An asset under
// DefaultFolder, loaded once per runtime like the first-person database.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Kestrel {

struct FirstPersonArmsData {
    struct ArmLook {
        std::shared_ptr<const engine::Mesh> Mesh;
        std::vector<std::shared_ptr<engine::Material>> Materials;
    };

    ArmLook LeftArm;
    ArmLook RightArm;
    // None for no accessory (spelled so).
    engine::TemplateRef AccesoryModel;
};

class FirstPersonArms {
public:
    static constexpr const char* DefaultFolder = "Equipment/Arms";

    FirstPersonArms() = default;
    explicit FirstPersonArms(std::vector<FirstPersonArmsData> arms) : m_FirstPersonArms(std::move(arms)) {}

    // None while the resources hold no arms asset; the next call looks again.
    static std::shared_ptr<const FirstPersonArms> GetDefault();

    // The entry at `index` bounded to the entries there are; none without entries.
    const FirstPersonArmsData* GetArms(int index) const;
    int GetArmsCount() const { return static_cast<int>(m_FirstPersonArms.size()); }

private:
    std::vector<FirstPersonArmsData> m_FirstPersonArms;
};

}  // namespace Kestrel
