// The grenade: its first-person model and throws, and the thrown grenade
// itself, which carries a blast and a burning patch that it sets off a
// moment after the throw.
#pragma once

#include "engine/scene/Template.h"
#include "equipment/FPItem.h"

namespace Kestrel::Content {

engine::TemplateRef ThrownGrenade();
FPItem GrenadeFPItem();

}  // namespace Kestrel::Content
