// What shows each held gun's state. The model brings the bones of its moving
// parts (slide, bolt, pump, cylinder) and of its visible rounds, put under
// the held weapon's object when it is spawned so they follow the animated
// pose and hide with the weapon, and the corrector that poses them: the
// pistol's slide, the rifles' and the uzi's bolts, the shotgun's pump stay
// back once empty; the revolver's cylinder turns a chamber a shot, its
// fired rounds turn to dark cases; the shotgun's loaded shells show in a
// holder on its side; the minigun's belt shows until it runs out.
#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

// The bullet bones are named this, then the index from 0.
inline constexpr const char* BulletBonePrefix = "Bullet ";

// Adds the bones and the corrector of gun `gunIndex` to its model's root.
void AddGunCorrectors(engine::GameObject& root, int gunIndex);

}  // namespace Kestrel::Content
