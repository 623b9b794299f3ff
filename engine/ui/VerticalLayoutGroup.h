// Children in a column, top to bottom (lists of saves, shop rows, settings).
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
