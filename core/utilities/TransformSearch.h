// Finding a named child anywhere below a transform, direct children first
// (unlike Transform::FindDepthFirst, which goes into each child's subtree
// before looking at the next child).
#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace Kestrel {

class TransformSearch {
public:
    // The direct child named `name`, else the first match depth first
    // through each child in order; null when nothing matches.
    static engine::Transform* FindDirectChildrenFirst(const engine::Transform& root, std::string_view name);
};

}  // namespace Kestrel
