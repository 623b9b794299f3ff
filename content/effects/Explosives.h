// The blast and the burning patch as a scene or a projectile carries them:
// an Explosion with its fireball, flash and boom, and a LingeringFire with
// its flames, glow, crackle and trigger volume. Each, once set off, removes
// itself when it is spent.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "level/explosions/Explosion.h"
#include "level/explosions/LingeringFire.h"

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

engine::TemplateRef ExplosionEffect(std::string name, Explosion::Settings settings = {});
engine::TemplateRef LingeringFireEffect(std::string name, LingeringFire::Settings settings = {});

// Builds `tree` on a new child `name` of `root`, switched off until an
// explosive sets it off, and puts the child in `slot`.
void CarryInactive(engine::GameObject& root, const char* name, const engine::TemplateRef& tree,
                   engine::Handle<engine::GameObject>& slot);

}  // namespace Kestrel::Content
