// A frame's pixels as read back from the window (RGBA8, bottom row first, the
// way OpenGL reads them), and writing one out as a PNG file (top row first,
// the way image viewers expect).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct FrameCapture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool IsEmpty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    // (0, 0) is the bottom-left pixel, as in engine screen coordinates;
    // outside the image reads clear.
    Color At(int x, int y) const;
};

// False (logged with the path) when the file cannot be written.
bool WritePng(const FrameCapture& capture, const std::string& path);
// The image in a PNG file, or an empty capture (logged) when it cannot be read.
FrameCapture ReadPng(const std::string& path);

}  // namespace engine
