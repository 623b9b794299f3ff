#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(PerlinNoise, StaysInZeroToOneAndUsesTheRange) {
    float lowest = 1.0f;
    float highest = 0.0f;
    // Negative coordinates included: they take a different path through the floor and wrap.
    for (float y = -40.0f; y < 40.0f; y += 0.37f) {
        for (float x = -40.0f; x < 40.0f; x += 0.37f) {
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // A noise squashed toward the middle (or a constant) would be useless for terrain and spawns.
    EXPECT_LT(lowest, 0.12f);
    EXPECT_GT(highest, 0.88f);
}

TEST(PerlinNoise, IsMidGreyOnEveryLatticePoint) {
    // Gradient noise is zero where each gradient's offset vanishes, i.e. on integer coordinates.
    for (int y = -5; y <= 5; ++y) {
        for (int x = -5; x <= 5; ++x) {
            EXPECT_NEAR(Mathf::PerlinNoise(static_cast<float>(x), static_cast<float>(y)), 0.5f, 1e-6f);
        }
    }
}

TEST(PerlinNoise, IsContinuousIncludingAcrossCellEdges) {
    // The scaled noise changes by at most a few units per unit of input, so a tiny step must give a
    // tiny change; a mismatched corner hash or offset shows up as a jump at a cell edge.
    constexpr float kStep = 1e-3f;
    constexpr float kMaxChange = 3e-3f;
    for (float y = -3.3f; y < 3.3f; y += 0.41f) {
        for (float x = -3.3f; x < 3.3f; x += 0.29f) {
            ASSERT_LT(std::abs(Mathf::PerlinNoise(x + kStep, y) - Mathf::PerlinNoise(x, y)), kMaxChange) << x << ", " << y;
            ASSERT_LT(std::abs(Mathf::PerlinNoise(x, y + kStep) - Mathf::PerlinNoise(x, y)), kMaxChange) << x << ", " << y;
        }
    }
    for (int edge = -4; edge <= 4; ++edge) {
        const float e = static_cast<float>(edge);
        for (float along : {0.13f, 0.5f, 2.71f, -1.6f}) {
            EXPECT_LT(std::abs(Mathf::PerlinNoise(e - kStep, along) - Mathf::PerlinNoise(e + kStep, along)),
                      2 * kMaxChange);
            EXPECT_LT(std::abs(Mathf::PerlinNoise(along, e - kStep) - Mathf::PerlinNoise(along, e + kStep)),
                      2 * kMaxChange);
        }
    }
}

TEST(PerlinNoise, SlopeDoesNotJumpAtCellEdges) {
    // A fade curve with a non-zero end slope (e.g. plain linear blending) leaves visible creases
    // along the lattice; the slopes either side of an edge must agree.
    constexpr float kStep = 1e-3f;
    for (int edge = -4; edge <= 4; ++edge) {
        const float e = static_cast<float>(edge);
        for (float along : {0.13f, 0.5f, 2.71f, -1.6f}) {
            const float left = (Mathf::PerlinNoise(e, along) - Mathf::PerlinNoise(e - kStep, along)) / kStep;
            const float right = (Mathf::PerlinNoise(e + kStep, along) - Mathf::PerlinNoise(e, along)) / kStep;
            EXPECT_NEAR(left, right, 0.02f) << "edge x = " << e << ", y = " << along;
            const float below = (Mathf::PerlinNoise(along, e) - Mathf::PerlinNoise(along, e - kStep)) / kStep;
            const float above = (Mathf::PerlinNoise(along, e + kStep) - Mathf::PerlinNoise(along, e)) / kStep;
            EXPECT_NEAR(below, above, 0.02f) << "edge y = " << e << ", x = " << along;
        }
    }
}

TEST(PerlinNoise, DiffersBetweenNeighbouringCells) {
    // A broken hash that ignores one coordinate gives identical rows or columns of cells.
    int differentAlongX = 0;
    int differentAlongY = 0;
    for (int i = 0; i < 20; ++i) {
        const float c = static_cast<float>(i) + 0.5f;
        differentAlongX += Mathf::PerlinNoise(c, 0.5f) != Mathf::PerlinNoise(c + 1.0f, 0.5f);
        differentAlongY += Mathf::PerlinNoise(0.5f, c) != Mathf::PerlinNoise(0.5f, c + 1.0f);
    }
    EXPECT_GT(differentAlongX, 15);
    EXPECT_GT(differentAlongY, 15);
}

TEST(PerlinNoise, ExtremeInputsStayInRange) {
    const float inputs[] = {1e9f, -1e9f, 3e38f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float v : inputs) {
        const float n = Mathf::PerlinNoise(v, 0.25f);
        EXPECT_GE(n, 0.0f) << v;
        EXPECT_LE(n, 1.0f) << v;
    }
}

}  // namespace
}  // namespace engine
