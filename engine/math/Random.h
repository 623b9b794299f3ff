// The seedable random source. Gameplay draws through Random::Current(), which
// tests may replace with a seeded or scripted source.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform float in [0, 1], both ends included.
    virtual float Value() = 0;
    // Uniform integer in [min, max): the top is excluded; min when max <= min.
    virtual int Range(int min, int max) = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed = 5489u) : m_Engine(seed) {}
    float Value() override;
    int Range(int min, int max) override;
    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }

private:
    std::mt19937 m_Engine;
};

class Random {
public:
    static RandomSource& Current();
    // Installs `source` for the life of the returned guard; the previous source comes back after.
    class Override {
    public:
        explicit Override(std::unique_ptr<RandomSource> source);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;
        RandomSource& Source() { return *m_Source; }

    private:
        std::unique_ptr<RandomSource> m_Source;
        RandomSource* m_Previous;
    };

    static float Value() { return Current().Value(); }
    // Inclusive of both ends (a value in [min, max]).
    static float Range(float min, float max);
    // Exclusive of the top.
    static int Range(int min, int max) { return Current().Range(min, max); }
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    static Quaternion Rotation();
};

}  // namespace engine
