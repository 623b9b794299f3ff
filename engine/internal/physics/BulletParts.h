// The Bullet objects behind one PhysicsWorld, in construction order (private
// to the physics facility). The dynamics world is declared last so it is
// destroyed first, after the world has removed every object of ours.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/internal/physics/WatchedDispatcher.h"

namespace engine {

struct BulletParts {
    btDefaultCollisionConfiguration configuration;
    WatchedDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
