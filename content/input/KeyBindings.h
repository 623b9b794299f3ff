// The game's keyboard and mouse bindings: which on-screen control (or
// interface button) each key and mouse button presses. One table serves the
// window's keys and the `key` lines of a scripted input file alike, so a
// script's "key C" crouches exactly as the C key does.
#pragma once

#include "engine/input/ControlBindings.h"

namespace engine {
class Runtime;
}

namespace Kestrel::Content {

engine::ControlBindingTable KeyBindings();

// Hands the table to the runtime's input system; every run and every test
// that plays keys installs it before its first frame.
void InstallKeyBindings(engine::Runtime& runtime);

}  // namespace Kestrel::Content
