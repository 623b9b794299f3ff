/*
 * Checks generated textures by reading single pixels back, and the step from a sprite's pixel rect
 * to texture units. Nothing here needs a Runtime, since the generators return finished textures.
 * Pixel rows count from the bottom, which decides how the gradient and glyph checks are written.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(TextureTest, GeneratorsFillThePixelsTheyDescribe) {
    const auto solid = Texture::Solid("Red", 4, 2, Color::Red());
    // Four values for each pixel: 4 x 2 x 4 = 32.
    EXPECT_EQ(solid->Pixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(solid->GetPixel(3, 1), Color::Red());

    const auto ramp = Texture::Gradient("Ramp", 5, 1, Color::Black(), Color::White());
    EXPECT_EQ(ramp->GetPixel(0, 0), Color::Black());
    EXPECT_EQ(ramp->GetPixel(4, 0), Color::White());
    EXPECT_NEAR(ramp->GetPixel(2, 0).r, 0.5f, 1.0f / 255.0f);

    const auto up = Texture::Gradient("Up", 1, 3, Color::Black(), Color::White(), Texture::GradientDirection::Vertical);
    EXPECT_EQ(up->GetPixel(0, 2), Color::White()) << "row 0 is the bottom";

    const auto disc = Texture::Disc("Dot", 16, Color::White(), 0.5f);
    // Sixteen pixels have no middle one: the centre falls between 7 and 8, so (8, 8) is right next
    // to it.
    EXPECT_FLOAT_EQ(disc->GetPixel(8, 8).a, 1.0f);
    EXPECT_FLOAT_EQ(disc->GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(disc->GetPixel(-1, 3), Color::Clear()) << "outside reads clear";
}

TEST(TextureTest, NoiseRepeatsForASeedAndVariesAcrossSeeds) {
    const auto a = Texture::Noise("A", 32, 32, Color::Black(), Color::White(), 4.0f, 11);
    const auto b = Texture::Noise("B", 32, 32, Color::Black(), Color::White(), 4.0f, 11);
    const auto c = Texture::Noise("C", 32, 32, Color::Black(), Color::White(), 4.0f, 12);
    EXPECT_EQ(a->Pixels(), b->Pixels());
    EXPECT_NE(a->Pixels(), c->Pixels());
    float lowest = 1.0f, highest = 0.0f;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            lowest = std::min(lowest, a->GetPixel(x, y).r);
            highest = std::max(highest, a->GetPixel(x, y).r);
        }
    }
    EXPECT_GT(highest - lowest, 0.3f) << "not flat";
}

TEST(TextureTest, AGlyphDrawsItsCharacterUprightAtScale) {
    // "T": a full top bar and a centre stem.
    const auto t = Texture::Glyph('t', 2, Color::White());
    EXPECT_EQ(t->Width(), 10);
    EXPECT_EQ(t->Height(), 14);
    // The letter is a grid of 5 by 7 cells, here two pixels a side. Row 0 from the top reads y =
    // 12 and row 6 reads y = 0. The lower-case t has to give the capital's shape.
    auto ink = [&](int column, int rowFromTop) { return t->GetPixel(column * 2, (6 - rowFromTop) * 2).a > 0.5f; };
    for (int column = 0; column < 5; ++column) EXPECT_TRUE(ink(column, 0)) << "top bar, column " << column;
    for (int row = 1; row < 7; ++row) {
        EXPECT_TRUE(ink(2, row));
        EXPECT_FALSE(ink(0, row));
    }
    EXPECT_TRUE(Texture::HasGlyph('7'));
    EXPECT_FALSE(Texture::HasGlyph('~'));
    EXPECT_GT(Texture::Glyph('~')->GetPixel(0, 0).a, 0.5f) << "unknown characters draw a box";
}

TEST(SpriteTest, UvRectIsTheRectInTextureUnits) {
    const std::shared_ptr<const Texture> atlas = Texture::Solid("Atlas", 64, 32, Color::White());
    const Sprite icon("Heart", atlas, Rect(16, 8, 16, 8), {0.5f, 0.0f});
    // 16/64 across and 8/32 up are both 0.25, for the position as for the size.
    EXPECT_EQ(icon.UvRect(), Rect(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(icon.Size(), Vector2(16, 8));
    const auto whole = Sprite::FromTexture(atlas);
    EXPECT_EQ(whole->Name(), "Atlas");
    EXPECT_EQ(whole->UvRect(), Rect(0, 0, 1, 1));
}

}  // namespace
}  // namespace engine
