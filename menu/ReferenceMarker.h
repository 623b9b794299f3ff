// Marks an object that other content finds by this component (a reference
// point of a model); it has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class ReferenceMarker final : public engine::Component {};

}  // namespace Kestrel
