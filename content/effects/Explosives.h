// The blast and the burning patch as a scene or a projectile carries them:
// an Explosion with its fireball, flash and boom, and a LingeringFire with
// its flames, glow, crackle and trigger volume. Each, once set off, removes
// itself when it is spent.
#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "level/explosions/Explosion.h"
#include "level/explosions/LingeringFire.h"

namespace Kestrel::Content {

engine::TemplateRef ExplosionEffect(std::string name, Explosion::Settings settings = {});
engine::TemplateRef LingeringFireEffect(std::string name, LingeringFire::Settings settings = {});

}  // namespace Kestrel::Content
