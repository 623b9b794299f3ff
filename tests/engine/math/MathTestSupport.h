// Shared checks for the math tests: vectors compared by distance, with a
// failure message that prints both ends.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/math/Vector.h"

namespace engine::mathtest {

inline ::testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}

}  // namespace engine::mathtest
