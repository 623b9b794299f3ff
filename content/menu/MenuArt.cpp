/*
 * Paints the menu's sprites pixel by pixel from small formulas, with no image files to load. Each
 * public function keeps a static slot and passes it with a recipe to Cached, which runs the recipe
 * on the first call and hands out the same sprite afterwards. The recipe calls Paint, which asks a
 * lambda for the colour of each pixel. The lambdas cut their shapes with RoundedBox and Edge where
 * the border should be soft, or with plain comparisons.
 */
#include "content/menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace Kestrel::Content::MenuArt {
namespace {

using engine::Color;
using Shader = std::function<Color(float x, float y)>;  // x, y in 0..1, y up

// Draws a texture by asking `shade` for every pixel's centre.
SpriteRef Paint(const char* name, int width, int height, const Shader& shade) {
    auto texture = std::make_shared<engine::Texture>(name, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half-pixel offset samples centres: in a 64-wide texture the first x is 0.5 / 64
            // = 0.0078 and the last 0.9922, so a shader never sees exactly 0 or 1.
            texture->SetPixel(x, y, shade((x + 0.5f) / width, (y + 0.5f) / height));
        }
    }
    return engine::Sprite::FromTexture(texture);
}

Color Mix(Color a, Color b, float t) { return a * (1.0f - t) + b * t; }

// Scales the alpha already there, so a transparent colour stays transparent.
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Signed distance to a rounded rectangle filling the unit square (negative inside).
float RoundedBox(float x, float y, float radius, float aspect) {
    // Distances are measured in heights, with x stretched by width over height, so corners stay
    // round on a plate that is not square. With aspect 2 the half width is 1.0.
    const float px = std::abs(x - 0.5f) * aspect;
    const float py = std::abs(y - 0.5f);
    const float qx = std::max(px - (0.5f * aspect - radius), 0.0f);
    const float qy = std::max(py - (0.5f - radius), 0.0f);
    // Any point further in than the corner radius on both axes gives exactly -radius, so that is
    // the lowest value returned. An inner band must therefore be thinner than the radius to show.
    return std::sqrt(qx * qx + qy * qy) - radius;
}

// Turns a distance into coverage: 0.5 on the border, 1 half a softness inside and 0 half a
// softness outside. With softness 0.02 the fade runs from -0.01 to 0.01.
float Edge(float distance, float softness) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

SpriteRef Cached(SpriteRef& slot, const std::function<SpriteRef()>& make) {
    // The slot is the caller's static, so the sprite stays alive for the rest of the run even when
    // no image shows it.
    if (!slot) slot = make();
    return slot;
}

}  // namespace

SpriteRef Plate() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuPlate", 128, 64, [](float x, float y) {
            const float d = RoundedBox(x, y, 0.22f, 2.0f);
            const float inside = Edge(d, 0.02f);
            const float rim = Edge(-d - 0.05f, 0.02f);  // 1 in the face, 0 on the rim
            const Color face = Mix(Color{0.72f, 0.72f, 0.72f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}, y);
            return WithAlpha(Mix(Color{0.35f, 0.35f, 0.35f, 1.0f}, face, rim), inside);
        });
    });
}

SpriteRef Backdrop() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuBackdrop", 160, 90, [](float x, float y) {
            // The cube keeps the haze low: halfway up it has dropped to an eighth. The sine varies
            // its strength between 0.4 and 1 across the width.
            const float haze = std::pow(1.0f - y, 3.0f) * (0.7f + 0.3f * std::sin(x * 9.0f));
            const float vignette = 1.0f - 0.6f * std::pow(std::abs(x - 0.5f) * 2.0f, 2.0f);
            Color c = Mix(Night, Color{0.35f, 0.04f, 0.03f, 1.0f}, haze * 0.8f) * vignette;
            // The darkening multiplies the whole colour, so alpha is set back to 1 to keep the
            // sides opaque.
            c.a = 1.0f;
            return c;
        });
    });
}

SpriteRef Coin() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuCoin", 64, 64, [](float x, float y) {
            // Scaled so that 1 is the middle of a side; the coin fades out around 0.95, before it
            // touches the texture's border.
            const float r = std::hypot(x - 0.5f, y - 0.5f) / 0.5f;
            const float inside = Edge(r - 0.95f, 0.05f);
            const Color rim{0.75f, 0.5f, 0.05f, 1.0f};
            const Color face = Mix(Gold, Color{1.0f, 0.95f, 0.6f, 1.0f}, std::clamp(y - x + 0.3f, 0.0f, 1.0f));
            const bool ring = r > 0.72f && r < 0.8f;
            // A "K" struck in the middle.
            const bool stem = x > 0.38f && x < 0.46f && y > 0.3f && y < 0.7f;
            // The arm climbs from (0.44, 0.5) to about (0.64, 0.72); the leg below is its mirror
            // image.
            const bool arm = std::abs((y - 0.5f) - (x - 0.44f) * 1.1f) < 0.05f && x > 0.44f && x < 0.64f;
            const bool leg = std::abs((0.5f - y) - (x - 0.44f) * 1.1f) < 0.05f && x > 0.44f && x < 0.64f;
            const Color c = (ring || stem || arm || leg || r > 0.86f) ? rim : face;
            return WithAlpha(c, inside);
        });
    });
}

SpriteRef Gem() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuGem", 64, 64, [](float x, float y) {
            // A cut stone: a flat crown over a pointed pavilion.
            const float dx = std::abs(x - 0.5f);
            // The crown widens downwards, from a half width of 0.25 at the top to 0.4 at y 0.6,
            // where the pavilion takes over at 0.45 and narrows to a point at 0.1.
            const bool crown = y > 0.6f && y < 0.85f && dx < 0.25f + (0.85f - y) * 0.6f;
            const bool pavilion = y >= 0.1f && y <= 0.6f && dx < (y - 0.1f) * 0.9f;
            if (!crown && !pavilion) return Color{0, 0, 0, 0};
            const float facet = crown ? (x < 0.5f ? 1.0f : 0.75f) : (x < 0.5f ? 0.8f : 0.55f);
            return Mix(Color{0.05f, 0.3f, 0.6f, 1.0f}, GemBlue, facet) + Color{0.1f, 0.1f, 0.1f, 0.0f} * (crown ? 1.0f : 0.0f);
        });
    });
}

SpriteRef Lock() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuLock", 64, 64, [](float x, float y) {
            const bool body = x > 0.22f && x < 0.78f && y > 0.12f && y < 0.55f;
            const float r = std::hypot(x - 0.5f, y - 0.58f);
            const bool shackle = y >= 0.55f && r > 0.15f && r < 0.24f;
            // The keyhole is left out of the body and lies below the shackle, so it falls through
            // to transparent.
            const bool hole = std::hypot(x - 0.5f, y - 0.36f) < 0.06f || (std::abs(x - 0.5f) < 0.025f && y > 0.2f && y < 0.36f);
            if (body && !hole) return Mix(Color{0.55f, 0.55f, 0.58f, 1.0f}, Ink, y);
            if (shackle) return Color{0.7f, 0.7f, 0.74f, 1.0f};
            return Color{0, 0, 0, 0};
        });
    });
}

SpriteRef Gift() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuGift", 64, 64, [](float x, float y) {
            const bool box = x > 0.16f && x < 0.84f && y > 0.1f && y < 0.62f;
            const bool lid = x > 0.1f && x < 0.9f && y >= 0.62f && y < 0.74f;
            const bool ribbon = std::abs(x - 0.5f) < 0.07f && y > 0.1f && y < 0.74f;
            const bool bowLeft = std::hypot((x - 0.38f) * 1.4f, y - 0.82f) < 0.1f;
            const bool bowRight = std::hypot((x - 0.62f) * 1.4f, y - 0.82f) < 0.1f;
            // The ribbon and bow are tested first because they overlap the lid and the box; the
            // first match wins.
            if (ribbon || bowLeft || bowRight) return Gold;
            if (lid) return Color{0.85f, 0.15f, 0.12f, 1.0f};
            if (box) return Blood;
            return Color{0, 0, 0, 0};
        });
    });
}

SpriteRef Arrow() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuArrow", 64, 64, [](float x, float y) {
            // Half the arrow's height at this x: about 0.36 at the blunt end, 0 at the tip.
            const float half = (0.85f - x) * 0.55f;
            const bool head = x > 0.2f && x < 0.85f && std::abs(y - 0.5f) < half;
            return head ? Ink : Color{0, 0, 0, 0};
        });
    });
}

SpriteRef Glow() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuGlow", 64, 64, [](float x, float y) {
            const float r = std::hypot(x - 0.5f, y - 0.5f) / 0.5f;
            // The corners lie beyond r = 1, so the clamp stops their negative values from turning
            // positive when squared.
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            return Color{1.0f, 0.85f, 0.35f, a * a};
        });
    });
}

SpriteRef Tile() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuTile", 64, 80, [](float x, float y) {
            const float d = RoundedBox(x, y, 0.12f, 0.8f);
            return WithAlpha(Mix(Steel, Color{0.32f, 0.36f, 0.4f, 1.0f}, y), Edge(d, 0.02f));
        });
    });
}

SpriteRef TileClaim() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuTileClaim", 64, 80, [](float x, float y) {
            const float d = RoundedBox(x, y, 0.12f, 0.8f);
            const float rim = Edge(-d - 0.04f, 0.02f);
            return WithAlpha(Mix(Gold, Mix(Color{0.55f, 0.1f, 0.05f, 1.0f}, Blood, y), rim), Edge(d, 0.02f));
        });
    });
}

SpriteRef Bar() {
    static SpriteRef sprite;
    return Cached(sprite, [] {
        return Paint("MenuBar", 64, 16, [](float x, float y) {
            // A radius of 0.45 against a half height of 0.5 makes the ends nearly semicircular.
            const float d = RoundedBox(x, y, 0.45f, 4.0f);
            return WithAlpha(Mix(Color{0.7f, 0.7f, 0.7f, 1.0f}, Color{1, 1, 1, 1}, y), Edge(d, 0.05f));
        });
    });
}

}  // namespace Kestrel::Content::MenuArt
