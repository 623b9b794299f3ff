// Bullet's collision dispatcher, telling the contact tracker whenever a
// manifold goes away or is emptied (private to the physics facility). The
// tracker carries the contacts of sleeping pairs over from step to step
// instead of reading their manifolds again; this is how it learns that a
// sleeping pair's manifold changed after all (a moved static object's pair
// dropped by the broadphase, a body rebuilt, an object leaving the world).
//
// Overlap queries make and drop manifolds of their own, which no step ever
// holds; they run inside a QueryScope so that those say nothing.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace engine {

class WatchedDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void releaseManifold(btPersistentManifold* manifold) override;
    void clearManifold(btPersistentManifold* manifold) override;
    // Manifolds gone or emptied so far (outside queries).
    std::uint64_t Changes() const { return m_Changes; }

    class QueryScope {
    public:
        explicit QueryScope(WatchedDispatcher& dispatcher) : m_Dispatcher(dispatcher) { ++m_Dispatcher.m_Queries; }
        ~QueryScope() { --m_Dispatcher.m_Queries; }
        QueryScope(const QueryScope&) = delete;
        QueryScope& operator=(const QueryScope&) = delete;

    private:
        WatchedDispatcher& m_Dispatcher;
    };

private:
    void Changed(const btPersistentManifold& manifold);

    int m_Queries = 0;
    std::uint64_t m_Changes = 0;
};

}  // namespace engine
