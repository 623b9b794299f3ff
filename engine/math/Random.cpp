/*
 * Supplies random numbers and random shapes from a replaceable source. Current picks the source
 * installed by the innermost live Override, or a seeded fallback when there is none. The seeded
 * source turns raw engine draws into floats and integers through one unbiased helper. The shape
 * functions build on Value and Range, so the number and order of their draws decide what a given
 * seed produces.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// 2^24 steps keeps every value exactly representable in a float, including 1.
constexpr std::uint32_t kValueSteps = 1u << 24;

// Rejection sampling over whole 32-bit draws: unbiased, and, unlike the standard
// distributions, identical on every standard library.
std::uint32_t UniformBelow(std::mt19937& engine, std::uint64_t count) {
    constexpr std::uint64_t kDrawRange = std::uint64_t{1} << 32;
    // Cuts the range to a multiple of count so each remainder is equally likely. For count 10 the
    // limit is 4294967290, and the top six draws are repeated. The count must not be 0.
    const std::uint64_t limit = kDrawRange - kDrawRange % count;
    std::uint64_t draw = 0;
    do {
        draw = static_cast<std::uint64_t>(engine());
    } while (draw >= limit);
    return static_cast<std::uint32_t>(draw % count);
}

RandomSource*& Installed() {
    static RandomSource* installed = nullptr;
    return installed;
}

RandomSource& Fallback() {
    static SeededRandomSource fallback;
    return fallback;
}

// Bounds the rejection loops: a scripted source may never produce an acceptable point.
constexpr int kMaxRejections = 64;

}  // namespace

float SeededRandomSource::Value() {
    // The extra step makes 1 reachable: the draw runs from 0 to kValueSteps inclusive.
    return static_cast<float>(UniformBelow(m_Engine, std::uint64_t{kValueSteps} + 1)) /
           static_cast<float>(kValueSteps);
}

int SeededRandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first because max - min can overflow an int. max itself is excluded: Range(0, 3)
    // yields 0, 1 or 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + UniformBelow(m_Engine, span));
}

RandomSource& Random::Current() {
    RandomSource* installed = Installed();
    return installed != nullptr ? *installed : Fallback();
}

Random::Override::Override(std::unique_ptr<RandomSource> source)
    : m_Source(source ? std::move(source) : std::make_unique<SeededRandomSource>()), m_Previous(Installed()) {
    Installed() = m_Source.get();
}

// Overrides must end in reverse order of creation, since each restores the pointer it found. The
// owned source is destroyed only after this body has run.
Random::Override::~Override() { Installed() = m_Previous; }

float Random::Range(float min, float max) { return min + Value() * (max - min); }

Vector3 Random::InsideUnitSphere() {
    Vector3 point;
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
    // Reached when every attempt fell outside the sphere. A source stuck at 1 gives (1, 1, 1),
    // which is pulled back to the surface.
    return point.Normalized();
}

Vector3 Random::OnUnitSphere() {
    Vector3 point;
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrLength = point.SqrMagnitude();
        // Points near the centre have no reliable direction.
        if (sqrLength <= 1.0f && sqrLength > 1e-6f) {
            return point / std::sqrt(sqrLength);
        }
    }
    const Vector3 direction = point.Normalized();
    // A source stuck at 0.5 yields the zero vector each time, which has no direction, so up stands
    // in.
    return direction == Vector3::Zero() ? Vector3::Up() : direction;
}

Vector2 Random::InsideUnitCircle() {
    Vector2 point;
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
    return point.Normalized();
}

Quaternion Random::Rotation() {
    // Shoemake's method: three uniforms give a quaternion uniform over the 3-sphere.
    const float u1 = Mathf::Clamp01(Value());
    const float u2 = Value() * 2.0f * Mathf::Pi;
    const float u3 = Value() * 2.0f * Mathf::Pi;
    // The clamp on u1 keeps this root real should a source return a value above 1.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

}  // namespace engine
