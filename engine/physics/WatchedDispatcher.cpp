/*
 * Tells ContactTracker about contact manifolds that Bullet is about to clear or release.
 */
#include "engine/internal/physics/WatchedDispatcher.h"

#include "engine/internal/physics/ContactTracker.h"

namespace engine {

void WatchedDispatcher::releaseManifold(btPersistentManifold* manifold) {
    // Must come before the base call, which frees the manifold.
    Changed(*manifold);
    btCollisionDispatcher::releaseManifold(manifold);
}

void WatchedDispatcher::clearManifold(btPersistentManifold* manifold) {
    Changed(*manifold);
    btCollisionDispatcher::clearManifold(manifold);
}

void WatchedDispatcher::Changed(const btPersistentManifold& manifold) {
    // Changes made while a query is counted are neither tallied nor reported.
    if (m_Queries > 0) return;
    ++m_Changes;
    ContactTracker::ManifoldChanged(manifold);
}

}  // namespace engine
