/*
 * Scatters each axis of the two stored kicks, scales them by the caller's multiplier and hands
 * them to the springs with the step count.
 */
#include "core/springs/RecoilForce.h"

#include "core/springs/TransformSpring.h"
#include "engine/math/Random.h"

namespace Kestrel {

namespace {

// A value of 2 with jitter 0.1 lands between 1.8 and 2.2; zero stays zero.
float JitterOne(float value, float jitter) { return value + value * engine::Random::Range(-jitter, jitter); }

// One draw per axis, x, y, z in turn, so seeded runs repeat.
engine::Vector3 Jitter(engine::Vector3 v, const RecoilForce::ForceJitter& jitter) {
    const float x = JitterOne(v.x, jitter.xJitter);
    const float y = JitterOne(v.y, jitter.yJitter);
    const float z = JitterOne(v.z, jitter.zJitter);
    return {x, y, z};
}

}  // namespace

void RecoilForce::Apply(float multiplier, TransformSpring* rotationSpring, TransformSpring* positionSpring) const {
    // An absent spring uses up no random draws.
    if (positionSpring != nullptr) {
        positionSpring->AddForce(Jitter(PosForce / 100.0f, JitterForce) * multiplier, Distribution);
    }
    if (rotationSpring != nullptr) {
        rotationSpring->AddForce(Jitter(RotForce, JitterForce) * multiplier, Distribution);
    }
}

}  // namespace Kestrel
