/*
 * Paints the interface's pictures in code and hands each one out as a shared sprite. Every public
 * function goes through a cache keyed by name: the first call runs a painting lambda, and later
 * calls get the stored pointer. Most pictures are white shapes placed by pixel coordinates with y
 * pointing up, built by chaining IconPainter calls. The vignette is computed pixel by pixel in its
 * own colour, and the plain white sprite comes from a solid texture. The cache and its lock are
 * the only state the functions share.
 */
#include "content/ui/HudSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "content/ui/IconPainter.h"
#include "engine/math/Mathf.h"

namespace Kestrel::Content::HudSprites {
namespace {

using V = engine::Vector2;
constexpr int kIcon = 64;
constexpr V kMid{32.0f, 32.0f};

// The name alone decides which sprite comes back, so two pictures under one name would both get
// whichever was painted first. The lock is held while paint runs and is not recursive, so a paint
// function must never ask for another cached sprite: that would deadlock.
SpriteRef Cached(const std::string& name, const std::function<SpriteRef()>& paint) {
    static std::mutex mutex;
    static std::map<std::string, SpriteRef> sprites;
    const std::lock_guard lock(mutex);
    auto& sprite = sprites[name];
    // A null entry counts as not painted yet, so a paint that gave null or threw is tried again on
    // the next call.
    if (!sprite) sprite = paint();
    return sprite;
}

IconPainter Icon(const std::string& name) { return IconPainter("Icon " + name, kIcon, kIcon); }

SpriteRef PaintControl(std::string_view control) {
    const std::string name(control);
    IconPainter p = Icon(name);
    if (control == "Shoot") {
        p.Ring(kMid, 18.0f, 4.0f).Disc(kMid, 4.0f);
        // Four ticks run from 10 to 28 pixels out from the middle, crossing the ring, whose stroke
        // covers 16 to 20.
        for (const float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const V dir{std::cos(a * engine::Mathf::Deg2Rad), std::sin(a * engine::Mathf::Deg2Rad)};
            p.Line(kMid + dir * 10.0f, kMid + dir * 28.0f, 4.0f);
        }
    } else if (control == "Aim") {
        p.Ring(kMid, 22.0f, 4.0f).Ring(kMid, 9.0f, 3.0f).Line({32, 4}, {32, 14}, 3).Line({32, 50}, {32, 60}, 3);
    } else if (control == "Reload") {
        // The arc stops at 330 degrees and starts at 40, leaving a 70 degree gap on the right for
        // the arrowhead.
        p.Arc(kMid, 19.0f, 6.0f, 40.0f, 330.0f).Triangle({44, 40}, {60, 28}, {38, 22});
    } else if (control == "Jump") {
        p.Triangle({32, 56}, {12, 32}, {52, 32}).Box({25, 10}, {39, 34});
    } else if (control == "Crouch") {
        p.Line({14, 42}, {32, 26}, 6).Line({32, 26}, {50, 42}, 6).Box({12, 10}, {52, 16});
    } else if (control == "Interact") {
        p.Disc(kMid, 7.0f).Ring(kMid, 16.0f, 3.0f).Arc(kMid, 25.0f, 3.0f, 20.0f, 160.0f).Arc(kMid, 25.0f, 3.0f,
                                                                                            200.0f, 340.0f);
    } else if (control == "Switch") {
        p.Line({12, 42}, {48, 42}, 5).Triangle({58, 42}, {46, 52}, {46, 32});
        p.Line({16, 22}, {52, 22}, 5).Triangle({6, 22}, {18, 32}, {18, 12});
    } else if (control == "Arms") {
        p.Disc({32, 44}, 10.0f).Arc({32, 10}, 20.0f, 8.0f, 0.0f, 180.0f);
    } else if (control == "Drop") {
        p.Box({27, 30}, {37, 56}).Triangle({32, 14}, {16, 32}, {48, 32}).Box({12, 6}, {52, 10});
    } else if (control == "Pause") {
        p.Box({18, 14}, {27, 50}).Box({37, 14}, {46, 50});
    } else if (control == "ItemWheel") {
        for (int i = 0; i < 8; ++i) {
            // Eight discs 45 degrees apart, their centres 20 pixels from the middle.
            const float a = static_cast<float>(i) * 45.0f * engine::Mathf::Deg2Rad;
            p.Disc(kMid + V{std::cos(a), std::sin(a)} * 20.0f, 5.0f);
        }
        p.Disc(kMid, 4.0f);
    } else if (control == "Inventory") {
        p.Box({12, 34}, {29, 51}).Box({35, 34}, {52, 51}).Box({12, 12}, {29, 29}).Box({35, 12}, {52, 29});
    } else if (control == "Heal") {
        p.Box({26, 10}, {38, 54}).Box({10, 26}, {54, 38});
    } else if (control == "Trapdoor") {
        p.Box({10, 8}, {54, 12}).Line({10, 14}, {46, 44}, 5).Disc({10, 12}, 4.0f);
    } else {
        p.Disc(kMid, 12.0f);
    }
    return p.Sprite();
}

SpriteRef Bullets(const std::string& name, int count, bool crossed, bool bar) {
    IconPainter p("FireMode " + name, kIcon, kIcon);
    const float width = 10.0f;
    const float gap = 5.0f;
    // Centres the row on x = 32. Three bullets take 3 * 10 + 2 * 5 = 40 pixels, so they start at
    // 12, 27 and 42 and end at 52; a single one runs from 27 to 37.
    const float start = 32.0f - (static_cast<float>(count) * width + static_cast<float>(count - 1) * gap) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = start + static_cast<float>(i) * (width + gap);
        // The disc is centred on the box's top edge with half its width as radius, which rounds
        // the tip up to y = 45.
        p.Box({x, 14}, {x + width, 40}).Disc({x + width * 0.5f, 40}, width * 0.5f);
    }
    if (crossed) p.Line({12, 10}, {52, 54}, 5);
    if (bar) p.Box({8, 6}, {56, 10});
    return p.Sprite();
}

}  // namespace

SpriteRef ControlIcon(std::string_view control) {
    // The lambda holds only a view of the name, which is enough because Cached runs it before
    // returning and does not store it. The prefix keeps control names apart from the other keys.
    return Cached("Control " + std::string(control), [control] { return PaintControl(control); });
}

SpriteRef ButtonFace() {
    return Cached("ButtonFace", [] {
        IconPainter p("ButtonFace", 128, 128);
        p.Disc({64, 64}, 60.0f);
        return p.Sprite();
    });
}

SpriteRef White() {
    return Cached("White", [] { return engine::Sprite::FromTexture(engine::Texture::Solid("HUD White", 4, 4, engine::Color::White())); });
}

SpriteRef CrosshairArm() {
    return Cached("CrosshairArm", [] {
        IconPainter p("CrosshairArm", 8, 24);
        p.Box({2, 2}, {6, 22});
        return p.Sprite();
    });
}

SpriteRef CrosshairDot() {
    return Cached("CrosshairDot", [] {
        IconPainter p("CrosshairDot", 32, 32);
        p.Ring({16, 16}, 11.0f, 2.5f).Disc({16, 16}, 2.5f);
        return p.Sprite();
    });
}

SpriteRef Heart() {
    return Cached("Heart", [] {
        IconPainter p = Icon("Heart");
        p.Disc({22, 40}, 13.0f).Disc({42, 40}, 13.0f).Triangle({10, 34}, {54, 34}, {32, 8});
        return p.Sprite();
    });
}

SpriteRef Bolt() {
    return Cached("Bolt", [] {
        IconPainter p = Icon("Bolt");
        p.Triangle({38, 60}, {14, 28}, {34, 28}).Triangle({26, 4}, {50, 36}, {30, 36});
        return p.Sprite();
    });
}

SpriteRef Medkit() {
    return Cached("Medkit", [] {
        IconPainter p = Icon("Medkit");
        p.Box({8, 12}, {56, 50}).Box({24, 50}, {40, 56});
        p.Cut({32, 31}, 0.0f);
        // The cross is cut out of the box.
        IconPainter cross("MedkitCross", kIcon, kIcon);
        // The cross needs a painter of its own because shapes on one painter only add coverage,
        // and Cut removes discs only. It must have the same size as the box's texture, since the
        // loop below uses one index for both.
        cross.Box({27, 18}, {37, 44}).Box({19, 26}, {45, 36});
        auto& pixels = p.Texture()->MutablePixels();
        const auto& holes = cross.Texture()->Pixels();
        // Starting at 3 in steps of 4 touches only the alpha bytes. A hole of 255 leaves 0, a hole
        // of 0 leaves the pixel as it was, and a hole of 128 turns 255 into 127.
        for (size_t i = 3; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<uint8_t>(pixels[i] * (255 - holes[i]) / 255);
        }
        return p.Sprite();
    });
}

SpriteRef Bullet() {
    return Cached("Bullet", [] {
        IconPainter p("Bullet", 12, 32);
        p.Box({2, 2}, {10, 22}).Disc({6, 22}, 4.0f).Box({1, 2}, {11, 6});
        return p.Sprite();
    });
}

SpriteRef BloodVignette() {
    return Cached("BloodVignette", [] {
        const int size = 128;
        auto texture = std::make_shared<engine::Texture>("BloodVignette", size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Maps pixel centres to the range -1 to 1, so the middle of a side lies about 1
                // from the centre and a corner about 1.4.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                // Clear in the middle, thick toward the edges and corners.
                const float edge = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.45f) / 0.75f, 0.0f, 1.0f);
                // Smoothstep eases both ends of the fade. Within 0.45 of the centre alpha is 0, at
                // the middle of a side it is about 0.81, and in the corners it reaches 1.
                texture->SetPixel(x, y, {0.7f, 0.02f, 0.02f, edge * edge * (3.0f - 2.0f * edge)});
            }
        }
        return engine::Sprite::FromTexture(texture);
    });
}

SpriteRef HitArrow() {
    return Cached("HitArrow", [] {
        IconPainter p("HitArrow", 64, 32);
        // The cut has to follow the triangle, as it only lowers what is already painted. Its disc
        // reaches up to y = 10, which notches the base lying at y = 4.
        p.Triangle({32, 30}, {4, 4}, {60, 4}).Cut({32, -6}, 16.0f);
        return p.Sprite();
    });
}

SpriteRef WheelRing() {
    return Cached("WheelRing", [] {
        IconPainter p("WheelRing", 256, 256);
        // The stroke spreads 28 pixels to each side of radius 100, from 72 to 128, so it just
        // reaches the texture's edge.
        p.Ring({128, 128}, 100.0f, 56.0f);
        return p.Sprite();
    });
}

SpriteRef SlotFrame() {
    return Cached("SlotFrame", [] {
        IconPainter p("SlotFrame", kIcon, kIcon);
        p.Ring(kMid, 28.0f, 4.0f);
        return p.Sprite();
    });
}

SpriteRef SwapDial() {
    return Cached("SwapDial", [] {
        IconPainter p("SwapDial", kIcon, kIcon);
        // Covers radii 22 to 30, ending at the same outer edge as the slot frame's thinner ring of
        // 26 to 30.
        p.Ring(kMid, 26.0f, 8.0f);
        return p.Sprite();
    });
}

// Shares the Reload control's cache entry instead of painting a second copy.
SpriteRef ReloadHint() { return ControlIcon("Reload"); }
SpriteRef FireModeSafety() { return Cached("FireSafety", [] { return Bullets("Safety", 1, true, false); }); }
SpriteRef FireModeSemi() { return Cached("FireSemi", [] { return Bullets("Semi", 1, false, false); }); }
SpriteRef FireModeBurst() { return Cached("FireBurst", [] { return Bullets("Burst", 3, false, false); }); }
// Three bullets as for burst; the bar beneath them tells the two apart.
SpriteRef FireModeAuto() { return Cached("FireAuto", [] { return Bullets("Auto", 3, false, true); }); }

}  // namespace Kestrel::Content::HudSprites
