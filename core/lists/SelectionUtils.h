// Picks one element of a collection by a selection method. The caller keeps
// the index of the last pick and hands it in each time; the call updates it.
// RandomExcludeLast reorders the caller's collection: it moves the last pick
// to the front and draws from the rest.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/lists/SelectionMethod.h"
#include "engine/math/Random.h"

namespace Kestrel {

class SelectionUtils {
public:
    // An empty collection gives T's default and leaves lastIndex alone.
    template <typename T>
    static T Select(std::span<T> collection, int& lastIndex, SelectionMethod method) {
        if (collection.empty()) return T{};
        const int count = static_cast<int>(collection.size());
        const int index = NextIndex(collection, count, lastIndex, method);
        lastIndex = index;
        return collection[static_cast<std::size_t>(index)];
    }

    template <typename T>
    static T Select(std::vector<T>& collection, int& lastIndex, SelectionMethod method) {
        return Select(std::span<T>(collection), lastIndex, method);
    }

private:
    template <typename T>
    static int NextIndex(std::span<T> collection, int count, int& lastIndex, SelectionMethod method) {
        switch (method) {
            case SelectionMethod::Sequence:
                return FollowingIndex(lastIndex, count);
            case SelectionMethod::RandomExcludeLast:
                if (count < 2) return 0;
                lastIndex = std::clamp(lastIndex, 0, count - 1);
                std::swap(collection[0], collection[static_cast<std::size_t>(lastIndex)]);
                return InRange(engine::Random::Range(1, count), 1, count);
            case SelectionMethod::Random:
                return InRange(engine::Random::Range(0, count), 0, count);
        }
        return 0;
    }

    // A source that breaks its contract must still not index past the end.
    static int InRange(int drawn, int min, int end) { return std::clamp(drawn, min, end - 1); }

    // (lastIndex + 1) modulo count, never negative; widened so that the
    // largest index does not overflow.
    static int FollowingIndex(int lastIndex, int count) {
        const std::int64_t next = (static_cast<std::int64_t>(lastIndex) + 1) % count;
        return static_cast<int>(next < 0 ? next + count : next);
    }
};

}  // namespace Kestrel
