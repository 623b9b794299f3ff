// The target dummy: a living entity to shoot and strike that is not a
// zombie. A post carries a torso and a head, each a hitbox (the head counts
// double); the dummy has the vitals of any creature (health 100, resistances,
// regeneration) and, at 0 health, goes quiet and is removed a few seconds
// later. The post is solid scenery; the hitboxes sit on the hitbox layer.
#pragma once

#include "engine/scene/Template.h"

namespace Kestrel::Content {

inline constexpr const char* TargetDummyName = "TargetDummy";
inline constexpr const char* DummyTorsoName = "Torso";
inline constexpr const char* DummyHeadName = "Head";

struct TargetDummySettings {
    float HeadDamageMultiplier = 2.0f;
    float TorsoDamageMultiplier = 1.0f;
    // Seconds between death and removal.
    float RemoveAfter = 3.0f;
};

engine::TemplateRef TargetDummyTemplate(TargetDummySettings settings = {});

}  // namespace Kestrel::Content
