/*
 * Asks the runtime for each engine module in turn, just to register it; the returned modules are
 * not used. The order of the calls is the order of the frame hooks, so this should run before
 * other code asks for a module and gives it an earlier place.
 */
#include "engine/app/EngineModules.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/app/RunReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RegisterEngineModules(Runtime& runtime) {
    runtime.Module<InputSystem>();
    runtime.Module<PhysicsWorld>();
    runtime.Module<Navigation>();
    runtime.Module<AnimationSystem>();
    runtime.Module<Tweens>();
    runtime.Module<RenderWorld>();
    runtime.Module<UiSystem>();
    runtime.Module<AudioSystem>();
    runtime.Module<Resources>();
    runtime.Module<Preferences>();
    runtime.Module<RunReport>();
}

}  // namespace engine
