// Marks an object of the interface tree (a panel root, a slot row) so that
// scene code can find it by type; it has no state and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel::UserInterface {

class InterfaceMarker final : public engine::Component {
public:
    InterfaceMarker() = default;
};

}  // namespace Kestrel::UserInterface
