// Paints the interface's generated icons: white shapes on clear, smoothed at
// their edges, to be tinted by the image that shows them. Shapes add up by
// taking the larger coverage, so overlapping strokes never darken.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Kestrel::Content {

class IconPainter {
public:
    IconPainter(std::string name, int width, int height);

    // Coordinates in pixels, origin at the bottom left.
    IconPainter& Disc(engine::Vector2 centre, float radius);
    IconPainter& Ring(engine::Vector2 centre, float radius, float thickness);
    // The part of a ring between two angles (degrees, counter-clockwise from the right).
    IconPainter& Arc(engine::Vector2 centre, float radius, float thickness, float fromDegrees, float toDegrees);
    IconPainter& Line(engine::Vector2 from, engine::Vector2 to, float thickness);
    IconPainter& Box(engine::Vector2 min, engine::Vector2 max);
    IconPainter& Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // Clears what a disc would cover.
    IconPainter& Cut(engine::Vector2 centre, float radius);

    std::shared_ptr<engine::Texture> Texture() const { return m_Texture; }
    std::shared_ptr<const engine::Sprite> Sprite() const;

private:
    template <typename Coverage>
    IconPainter& Paint(Coverage&& coverage);

    std::shared_ptr<engine::Texture> m_Texture;
};

}  // namespace Kestrel::Content
