// Classic two-dimensional gradient noise: a pseudo-random unit gradient sits on
// every integer lattice point and the four surrounding contributions are blended
// with the quintic fade curve.
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine::Mathf {
namespace {

constexpr int kTableSize = 256;

// Built at compile time from a fixed-seed shuffle so every build and platform sees the
// same noise field (std::shuffle's algorithm is left to each standard library).
constexpr std::array<std::uint8_t, kTableSize> MakePermutation() {
    std::array<std::uint8_t, kTableSize> table{};
    for (int i = 0; i < kTableSize; ++i) {
        table[i] = static_cast<std::uint8_t>(i);
    }
    std::uint32_t state = 0x4B657374u;
    for (int i = kTableSize - 1; i > 0; --i) {
        // xorshift32: tiny, and good enough to scatter 256 entries.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t swapped = table[i];
        table[i] = table[j];
        table[j] = swapped;
    }
    return table;
}

constexpr std::array<std::uint8_t, kTableSize> kPermutation = MakePermutation();

constexpr float kDiagonal = 0.70710678118654752f;

// Eight unit gradients, 45 degrees apart, so no direction is favoured.
constexpr float kGradients[8][2] = {
    {1.0f, 0.0f},  {kDiagonal, kDiagonal},   {0.0f, 1.0f},  {-kDiagonal, kDiagonal},
    {-1.0f, 0.0f}, {-kDiagonal, -kDiagonal}, {0.0f, -1.0f}, {kDiagonal, -kDiagonal},
};

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

int Hash(int cellX, int cellY) {
    return kPermutation[(kPermutation[cellX & (kTableSize - 1)] + cellY) & (kTableSize - 1)];
}

float Contribution(int cellX, int cellY, float offsetX, float offsetY) {
    const float* gradient = kGradients[Hash(cellX, cellY) & 7];
    return gradient[0] * offsetX + gradient[1] * offsetY;
}

// The lattice repeats every kTableSize cells; wrapping in double keeps huge inputs
// from overflowing the integer conversion.
int WrapCell(double cell) { return static_cast<int>(cell - std::floor(cell / kTableSize) * kTableSize); }

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const double floorX = std::floor(static_cast<double>(x));
    const double floorY = std::floor(static_cast<double>(y));
    const float fx = static_cast<float>(static_cast<double>(x) - floorX);
    const float fy = static_cast<float>(static_cast<double>(y) - floorY);
    const int cx = WrapCell(floorX);
    const int cy = WrapCell(floorY);

    const float n00 = Contribution(cx, cy, fx, fy);
    const float n10 = Contribution(cx + 1, cy, fx - 1.0f, fy);
    const float n01 = Contribution(cx, cy + 1, fx, fy - 1.0f);
    const float n11 = Contribution(cx + 1, cy + 1, fx - 1.0f, fy - 1.0f);

    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = n00 + (n10 - n00) * u;
    const float top = n01 + (n11 - n01) * u;
    const float noise = bottom + (top - bottom) * v;

    // With unit gradients the raw value cannot exceed sqrt(1/2) in magnitude (reached only at a
    // cell centre with every gradient aimed at it), so this maps the full range onto 0..1.
    return Clamp01(0.5f + noise * kDiagonal);
}

}  // namespace engine::Mathf
