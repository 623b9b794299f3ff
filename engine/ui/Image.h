// An image: a sprite (or a plain quad) in the graphic's colour, optionally
// filled only in part (health bars, cooldown dials, reload rings).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// None draws the whole image. Horizontal fills from the left (origin 0) or the
// right (1); Vertical from the bottom (0) or the top (1); Radial360 sweeps
// around the centre starting at the bottom (0), right (1), top (2) or left (3).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> sprite) : m_Sprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { SetContent(m_Sprite, std::move(sprite)); }

    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { SetContent(m_FillMethod, method); }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { SetContent(m_FillOrigin, origin); }
    bool IsFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { SetContent(m_FillClockwise, clockwise); }
    // Draw the sprite at its own aspect ratio inside the rectangle.
    bool PreservesAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { SetContent(m_PreserveAspect, preserve); }

private:
    std::shared_ptr<const Sprite> m_Sprite;
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1.0f;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace engine
