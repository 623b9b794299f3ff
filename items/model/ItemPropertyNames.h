// The property names that item definitions and the equipment share: the
// rounds loaded in a weapon's magazine and the weapon's fire mode (a fire
// mode flag value). The database declares both.
#pragma once

namespace Kestrel::ItemPropertyNames {

inline constexpr const char* Magazine = "Magazine";
inline constexpr const char* FireMode = "FireMode";

}  // namespace Kestrel::ItemPropertyNames
