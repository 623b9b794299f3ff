// Finding a named child anywhere below a transform.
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
    static engine::Transform* FindDeepChild(const engine::Transform& root, std::string_view name);
};

}  // namespace Kestrel
