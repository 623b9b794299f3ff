// The component every pooled object carries: the id of the pool it belongs
// to, the scene events fired when it is handed out and when it goes back,
// and the number of its current use (each hand-out starts a new use, so a
// timed release meant for an earlier use can tell it is stale).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"

namespace Kestrel {

class PoolableObject : public engine::Behaviour {
public:
    PoolableObject() = default;

    engine::SceneEvent<> OnReleasedEvent;
    engine::SceneEvent<> OnUseEvent;

    // Only the first call takes effect; a second one is logged.
    void Init(const std::string& poolId);
    bool IsInitialized() const { return m_Initialized; }
    const std::string& PoolId() const { return m_PoolId; }

    // 0 before the first hand-out.
    std::uint64_t UseNumber() const { return m_UseNumber; }

private:
    friend class ObjectPool;
    void BeginUse() { ++m_UseNumber; }

    bool m_Initialized = false;
    std::string m_PoolId;
    std::uint64_t m_UseNumber = 0;
};

}  // namespace Kestrel
