// Marks an object as belonging to the scene's own set-up, for content that
// looks it up by this component; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class SceneMarker final : public engine::Component {};

}  // namespace Kestrel
