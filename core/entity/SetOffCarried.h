// What an explosive carries (a blast, a burning patch) kept switched off
// under it until it goes: set off, it is detached first, so it outlives
// the explosive where the explosive went off, then switched on and every
// one of its detonations is told who set it off. A thrown grenade, a rocket
// and a fuel barrel all go off this way.
#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel {

class LivingEntity;

// Nothing for no object. `layFlat` turns it upright in the world (a fire
// on the ground rather than along a rocket's tilt).
void SetOffCarried(engine::GameObject* carried, bool layFlat, LivingEntity* source);

}  // namespace Kestrel
