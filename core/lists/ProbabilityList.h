// Candidates with percentage weights, from which a number of distinct
// candidates is drawn by weight (loot tables). At most half the candidates
// (rounded down) are ever drawn, so a table of one never yields anything.
// A weight that is missing or negative counts as 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/lists/WeightedRandom.h"

namespace Kestrel {

template <typename T>
class ProbabilityList {
public:
    struct ProbabilityElement {
        T Item;
        // The weight divided by 100.
        float Probability;
    };

    ProbabilityList() = default;
    ProbabilityList(std::vector<T> items, std::vector<int> probabilities)
        : m_Items(std::move(items)), m_Probabilities(std::move(probabilities)) {}

    const std::vector<T>& Items() const { return m_Items; }
    const std::vector<int>& Probabilities() const { return m_Probabilities; }
    void SetItems(std::vector<T> items) { m_Items = std::move(items); }
    // In percent, one per item, by index.
    void SetProbabilities(std::vector<int> probabilities) { m_Probabilities = std::move(probabilities); }

    // The smaller of count and half the candidates, each later pick weighted
    // over the ones still left. False, with no items, when that is below 1.
    bool TryPickItems(int count, std::vector<T>& items) const {
        items.clear();
        const int picks = std::min(count, static_cast<int>(m_Items.size() / 2));
        if (picks < 1) return false;

        std::vector<ProbabilityElement> candidates = Candidates();
        items.reserve(static_cast<std::size_t>(picks));
        for (int i = 0; i < picks; ++i) {
            const auto picked = static_cast<std::size_t>(PickIndex(candidates));
            items.push_back(candidates[picked].Item);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(picked));
        }
        return true;
    }

private:
    std::vector<ProbabilityElement> Candidates() const {
        std::vector<ProbabilityElement> candidates;
        candidates.reserve(m_Items.size());
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            const int weight = i < m_Probabilities.size() ? std::max(m_Probabilities[i], 0) : 0;
            candidates.push_back({m_Items[i], static_cast<float>(weight) / 100.0f});
        }
        return candidates;
    }

    // Never empty here: at least two candidates remain for every pick.
    static int PickIndex(const std::vector<ProbabilityElement>& candidates) {
        std::vector<float> weights;
        weights.reserve(candidates.size());
        for (const ProbabilityElement& candidate : candidates) weights.push_back(candidate.Probability);
        return WeightedRandom::PickIndex(weights);
    }

    std::vector<T> m_Items;
    std::vector<int> m_Probabilities;
};

}  // namespace Kestrel
