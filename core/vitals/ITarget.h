// Something with health of its own that weapon hits lower directly (a
// zombie keeps its own health, apart from the vitals and their hitboxes).
// Guns, melee, fists, projectiles and explosions look it up on the object
// they hit; the level implements it.
#pragma once

namespace Kestrel {

class ITarget {
public:
    virtual ~ITarget() = default;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace Kestrel
