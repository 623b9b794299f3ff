/*
 * Searches recursively: a node's own children are checked before any grandchild, yet an earlier
 * child's whole subtree still comes before a later child's.
 */
#include "core/utilities/TransformSearch.h"

#include "engine/core/Transform.h"

namespace Kestrel {

engine::Transform* TransformSearch::FindDirectChildrenFirst(const engine::Transform& root, std::string_view name) {
    if (engine::Transform* direct = root.Find(name)) return direct;
    for (engine::Transform* child : root.Children()) {
        if (engine::Transform* found = FindDirectChildrenFirst(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace Kestrel
