// Dissolves a dying zombie: when switched on, the ember effect plays and the
// dissolve amount of each of the renderer's materials rises by RaiseStep
// every RaiseInterval until it has risen by one (20 raises over about a
// second); when switched off, every dissolve amount goes back to 0.
//
// The materials are this renderer's own copies, so zombies that share a
// material do not dissolve together.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace Kestrel {

class MaterialDissolve final : public engine::Behaviour {
public:
    // The shader float the dissolving shader reads.
    static constexpr const char* DissolveProperty = "_DissolveAmount";
    static constexpr float RaiseStep = 0.05f;
    static constexpr float RaiseInterval = 0.05f;
    static constexpr int RaiseCount = 20;  // RaiseStep x RaiseCount = 1

    engine::Handle<engine::ParticleSystem> ember;

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return m_Materials; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RaiseRoutine(std::shared_ptr<engine::Material> material);

    std::vector<std::shared_ptr<engine::Material>> m_Materials;
    bool m_ReportedMissingRenderer = false;
};

}  // namespace Kestrel
