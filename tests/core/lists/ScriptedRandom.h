// A random source for tests: Value() hands out scripted floats in turn (the
// last one repeats), Range() always the lowest or always the highest integer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace Kestrel {

class ScriptedRandom final : public engine::RandomSource {
public:
    enum class Integers { Lowest, Highest };

    explicit ScriptedRandom(std::vector<float> values, Integers integers = Integers::Lowest)
        : m_Values(std::move(values)), m_Integers(integers) {}

    float Value() override {
        if (m_Values.empty()) return 0.0f;
        const float value = m_Values[std::min(m_Next, m_Values.size() - 1)];
        ++m_Next;
        return value;
    }
    int Range(int min, int max) override {
        if (max <= min) return min;
        return m_Integers == Integers::Lowest ? min : max - 1;
    }

    // Installs a scripted source for the life of the returned guard.
    static std::unique_ptr<engine::Random::Override> Install(std::vector<float> values,
                                                             Integers integers = Integers::Lowest) {
        return std::make_unique<engine::Random::Override>(
            std::make_unique<ScriptedRandom>(std::move(values), integers));
    }

private:
    std::vector<float> m_Values;
    Integers m_Integers;
    std::size_t m_Next = 0;
};

}  // namespace Kestrel
