/*
 * Stamps a pooled object with its pool's id, the key by which a release later finds the way back.
 */
#include "core/pooling/PoolableObject.h"

#include "engine/log/Log.h"

namespace Kestrel {

void PoolableObject::Init(const std::string& poolId) {
    if (m_Initialized) {
        engine::Log::Error("PoolableObject on '{}': already belongs to pool '{}', not '{}'", Name(), m_PoolId, poolId);
        return;
    }
    m_PoolId = poolId;
    m_Initialized = true;
}

}  // namespace Kestrel
