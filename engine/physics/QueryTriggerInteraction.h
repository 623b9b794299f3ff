// Whether a query reports trigger colliders. UseGlobal follows
// Physics::QueriesHitTriggers(), which starts true: a ray meant to ignore
// pickup zones and the like must say so (or the game turns the default off).
#pragma once

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
