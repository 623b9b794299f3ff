// Something an explosive sets off when it goes: a blast, a burning patch.
// A thrown or launched explosive knows what it carries only by this, so the
// weapons need not know the world objects that do the damage.
#pragma once

namespace Kestrel {

class LivingEntity;

class IDetonation {
public:
    virtual ~IDetonation() = default;
    // The source is who threw or fired the explosive, or none.
    virtual void Detonate(LivingEntity* source) = 0;

protected:
    IDetonation() = default;
    IDetonation(const IDetonation&) = default;
    IDetonation& operator=(const IDetonation&) = default;
};

}  // namespace Kestrel
