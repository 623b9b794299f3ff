// Removes its object a set time after it was set off: the blast and the
// fire an explosive leaves behind are gone once their flash, boom and
// flames are over, however many explosives a level sees.
#pragma once

#include "core/entity/IDetonation.h"
#include "engine/core/Component.h"

namespace Kestrel {

class DetonationCleanup final : public engine::Behaviour, public IDetonation {
public:
    explicit DetonationCleanup(float seconds = 5.0f) : m_Seconds(seconds) {}

    // Counts from the first setting off only.
    void Detonate(LivingEntity* source) override;

    float Seconds() const { return m_Seconds; }

private:
    float m_Seconds;
    bool m_Scheduled = false;
};

}  // namespace Kestrel
