// What the drawing pass needs from the interface, gathered once per frame:
// each canvas in drawing order with its images and texts in painter's order,
// already placed, tinted and faded, then the overlay passes drawn after all
// other interface. Headless runs build the same lists, so tests read them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Canvas;
class Graphic;

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Handle<Graphic> source;
    // Bottom-left, top-left, top-right, bottom-right: screen pixels, or the
    // canvas's own units on a world-space canvas.
    std::array<Vector2, 4> corners{};
    Rect bounds;
    // Colour times transition tint, alpha times every canvas group's alpha above.
    Color color;
    // The intersection of every rect mask above, in the same units as corners.
    std::optional<Rect> clip;

    // Images.
    std::shared_ptr<const Sprite> sprite;  // none: a plain quad of the colour
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Texts.
    std::string text;
    float fontSize = 0.0f;  // in the same units as corners
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct UiCanvasDraw {
    Handle<Canvas> canvas;
    bool worldSpace = false;
    int sortOrder = 0;
    // Canvas units to world, for a world-space canvas.
    Matrix4x4 worldMatrix;
    std::vector<UiDrawItem> items;
};

// A texture drawn into a screen rectangle after all other interface.
struct UiOverlay {
    int id = 0;
    std::shared_ptr<const Texture> texture;
    Rect screenRect;
    Color color = Color::White();
};

}  // namespace engine
