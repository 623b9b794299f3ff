// Marks a settings module: a plain record of tuning values nested in the
// component it configures (recoil, sway, bob, swing ...). T is the module
// itself.
#pragma once

namespace Kestrel {

template <typename T>
class ModuleBase {
protected:
    ModuleBase() = default;
};

}  // namespace Kestrel
