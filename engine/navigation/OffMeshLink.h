// Links between two places the mesh itself does not join (a drop from a
// ledge, a gap to jump), declared in world space and baked into the mesh.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct OffMeshLink {
    Vector3 start;
    Vector3 end;
    // How far from each end the mesh may lie and still be joined.
    float radius = 0.5f;
    // One-way by default, since the common link is a jump down.
    bool bidirectional = false;
};

// The link an agent is standing on, in the direction it is taking it.
struct OffMeshLinkData {
    Vector3 startPos;
    Vector3 endPos;
    bool valid = false;
};

}  // namespace engine
