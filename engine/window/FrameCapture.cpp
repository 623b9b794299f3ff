/*
 * Converts between captured pixels and PNG files through stb_image, and looks up single pixels.
 * Writing and reading both pass through Flipped, since reversing the rows works the same in either
 * direction.
 */
#include "engine/window/FrameCapture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

// PNG files run top row first; captures bottom row first.
std::vector<std::uint8_t> Flipped(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> out(rgba.size());
    for (int y = 0; y < height; ++y) {
        // Row y lands at height - 1 - y: with three rows, 0 and 2 trade places and 1 stays.
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * row), row,
                    out.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row));
    }
    return out;
}

}  // namespace

Color FrameCapture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || IsEmpty()) return Color::Clear();
    // Four bytes per pixel: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    // Widening to size_t first keeps large images from overflowing int.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

bool WritePng(const FrameCapture& capture, const std::string& path) {
    if (capture.IsEmpty()) {
        Log::Error("Screenshot: nothing was drawn to write to '{}'", path);
        return false;
    }
    const std::vector<std::uint8_t> topFirst = Flipped(capture.rgba, capture.width, capture.height);
    // The last argument is the stride in bytes; rows are packed without padding.
    if (stbi_write_png(path.c_str(), capture.width, capture.height, 4, topFirst.data(), capture.width * 4) == 0) {
        Log::Error("Screenshot: cannot write '{}'", path);
        return false;
    }
    return true;
}

FrameCapture ReadPng(const std::string& path) {
    FrameCapture capture;
    int channels = 0;
    // The final 4 makes stb_image expand every file to RGBA, whatever channel count it reports in
    // channels, so the size computed below holds.
    stbi_uc* pixels = stbi_load(path.c_str(), &capture.width, &capture.height, &channels, 4);
    if (!pixels) {
        Log::Error("Cannot read the image '{}'", path);
        return {};
    }
    // The pixels are copied out because stb_image owns its buffer, which is freed next.
    const std::vector<std::uint8_t> topFirst(pixels, pixels + static_cast<size_t>(capture.width) * static_cast<size_t>(capture.height) * 4);
    stbi_image_free(pixels);
    capture.rgba = Flipped(topFirst, capture.width, capture.height);
    return capture;
}

}  // namespace engine
