// The kinds of damage a health event can carry; each selects one resistance
// of the damaged entity's vitals.
#pragma once

namespace Kestrel {

// The values are stored in settings and tables; keep them.
enum class DamageType { Generic = 0, Cut = 1, Hit = 2, Stab = 3, Bullet = 4 };

}  // namespace Kestrel
