/*
 * Finds the input system through the current runtime on each call.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace engine {

InputSystem& Input::System() { return Runtime::Current().Module<InputSystem>(); }

}  // namespace engine
