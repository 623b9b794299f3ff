/*
 * Turns the weights into running sums and binary-searches for the first sum that a random draw
 * does not exceed.
 */
#include "core/lists/WeightedRandom.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace Kestrel {

int WeightedRandom::PickIndex(std::span<const float> weights) {
    if (weights.empty()) {
        engine::Log::Error("WeightedRandom: no weights to pick from");
        return -1;
    }
    // Clamped weights keep the sums ascending, which the search needs.
    std::vector<float> sums;
    sums.reserve(weights.size());
    float total = 0.0f;
    for (float weight : weights) {
        total += weight > 0.0f ? weight : 0.0f;
        sums.push_back(total);
    }
    // The cap keeps the draw within the last sum, so the search always finds an entry. Weights 1,
    // 0, 3 give sums 1, 1, 4; a draw of 2.5 picks index 2.
    const float draw = std::min(engine::Random::Range(0.0f, total), total);
    const auto found = std::lower_bound(sums.begin(), sums.end(), draw);
    return static_cast<int>(found - sums.begin());
}

}  // namespace Kestrel
