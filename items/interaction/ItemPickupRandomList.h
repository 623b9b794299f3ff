// Weighted pickup templates to draw loot from (destructible objects).
#pragma once

#include "core/lists/ProbabilityList.h"
#include "engine/scene/Template.h"

namespace Kestrel {

class ItemPickupRandomList : public ProbabilityList<engine::TemplateRef> {
public:
    using ProbabilityList::ProbabilityList;
};

}  // namespace Kestrel
