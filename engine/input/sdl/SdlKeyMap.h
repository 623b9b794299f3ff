// SDL's key symbols in the engine's key codes. Keys follow their labels (the
// keyboard layout), so "press R to reload" means the key marked R.
#pragma once

#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace engine {

// KeyCode::None for keys the engine does not know.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
