/*
 * Yaws by rate times frame time: 20 degrees per second makes one turn in 18 seconds.
 */
#include "content/menu/Turntable.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Kestrel::Content {

void Turntable::Update() { GetTransform().Rotate({0.0f, degreesPerSecond * engine::Time::UnscaledDeltaTime(), 0.0f}); }

}  // namespace Kestrel::Content
