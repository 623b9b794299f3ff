// Draws an index with a probability proportional to its weight.
#pragma once

#include <span>

namespace Kestrel {

class WeightedRandom {
public:
    // A draw r from 0 to the total (both included) picks the first index whose
    // running sum reaches r, so a weight of 0 wins only on an exact tie with
    // its sum. Negative weights count as 0; when every weight is 0 the answer
    // is index 0. An empty list logs an error and gives -1.
    static int PickIndex(std::span<const float> weights);
};

}  // namespace Kestrel
