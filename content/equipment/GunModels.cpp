/*
 * Builds the gun models out of boxes, tubes and spheres, and the coloured skins they are drawn
 * with. Each gun is split in two lists: PartsOf gives the fixed frame, and MovingPartsOf gives the
 * pieces that ride on bones, placed relative to their bone. BuildGunMesh merges both into one
 * solid model at rest, while BuildHeldGunMesh and BuildGunMovingParts give the frame and the
 * moving pieces separately, to be used together. Every shape names a material slot, and
 * BuildGunSkins lists its paints in that same slot order.
 */
#include "content/equipment/GunModels.h"

#include <array>
#include <string>

#include "content/equipment/GunCatalog.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "engine/render/Material.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;
using Shape = PrimitiveType;

// Material slots of the shapes. Their values are positions in the paint list that BuildGunSkins
// makes, so the two must change together. The moving parts use the same slots, because they are
// drawn with the held weapon's materials.
constexpr int Body = 0;
constexpr int Metal = 1;
constexpr int Furniture = 2;

// Every model sits with its grip at the origin and the barrel along +Z.
std::vector<ShapePart> PistolParts() {
    return {Box({0.0f, 0.005f, 0.04f}, {0.028f, 0.02f, 0.16f}, Metal),
            Tube({0.0f, 0.03f, 0.14f}, 0.014f, 0.02f, Metal),
            Box({0.0f, -0.045f, -0.025f}, {0.028f, 0.11f, 0.042f}, Furniture, {-14.0f, 0.0f, 0.0f}),
            Box({0.0f, -0.012f, 0.02f}, {0.006f, 0.02f, 0.04f}, Metal)};
}

// The space for the cylinder is left open here: the cylinder spans z 0.0025 to 0.0475, and the
// barrel starts at 0.045, right at its front.
std::vector<ShapePart> RevolverParts() {
    return {Tube({0.0f, 0.035f, 0.13f}, 0.022f, 0.17f, Metal),
            Box({0.0f, 0.05f, 0.2f}, {0.006f, 0.012f, 0.01f}, Metal),
            // The frame stays low behind the cylinder, so the rounds in its upper chambers show.
            Box({0.0f, 0.005f, -0.02f}, {0.03f, 0.03f, 0.05f}, Body),
            Box({0.0f, 0.054f, 0.02f}, {0.012f, 0.006f, 0.07f}, Metal),
            Box({0.0f, 0.06f, -0.04f}, {0.01f, 0.02f, 0.02f}, Metal, {-30.0f, 0.0f, 0.0f}),
            Box({0.0f, -0.04f, -0.045f}, {0.03f, 0.1f, 0.045f}, Furniture, {-22.0f, 0.0f, 0.0f})};
}

// The upright box reaches from inside the body down to y -0.14 and serves as both grip and
// magazine. The body's top at y 0.06 is where the bolt, a moving part, rests.
std::vector<ShapePart> UziParts() {
    return {Box({0.0f, 0.03f, 0.05f}, {0.05f, 0.06f, 0.22f}, Body),
            Tube({0.0f, 0.035f, 0.19f}, 0.018f, 0.06f, Metal),
            Box({0.0f, -0.06f, 0.02f}, {0.032f, 0.16f, 0.038f}, Metal),
            Box({0.0f, -0.03f, -0.06f}, {0.012f, 0.012f, 0.16f}, Metal)};
}

// The lower tube shares its height, y 0.018, with the pump that slides along it. The shell
// positions in the gun's corrector run from z -0.0665 to 0.0665 to fit the holder's 0.16 length,
// so the holder and those positions must be moved together.
std::vector<ShapePart> ShotgunParts() {
    return {Tube({0.0f, 0.045f, 0.33f}, 0.026f, 0.56f, Metal),
            Tube({0.0f, 0.018f, 0.26f}, 0.03f, 0.38f, Metal),
            Box({0.0f, 0.03f, 0.0f}, {0.05f, 0.065f, 0.16f}, Body),
            // The shell holder on the left of the receiver, where the loaded shells show.
            Box({-0.0265f, 0.03f, 0.0f}, {0.004f, 0.05f, 0.16f}, Metal),
            Box({0.0f, -0.02f, -0.17f}, {0.045f, 0.07f, 0.24f}, Furniture, {8.0f, 0.0f, 0.0f})};
}

// Two boxes tilted by 18 and then 34 degrees make the magazine look curved.
std::vector<ShapePart> AkParts() {
    return {Box({0.0f, 0.035f, 0.02f}, {0.045f, 0.06f, 0.26f}, Body),
            Tube({0.0f, 0.045f, 0.3f}, 0.018f, 0.32f, Metal),
            Box({0.0f, 0.03f, 0.2f}, {0.042f, 0.045f, 0.14f}, Furniture),
            Box({0.0f, -0.04f, 0.07f}, {0.03f, 0.1f, 0.05f}, Metal, {18.0f, 0.0f, 0.0f}),
            Box({0.0f, -0.1f, 0.1f}, {0.03f, 0.07f, 0.05f}, Metal, {34.0f, 0.0f, 0.0f}),
            Box({0.0f, -0.035f, -0.05f}, {0.03f, 0.08f, 0.035f}, Furniture, {-15.0f, 0.0f, 0.0f}),
            Box({0.0f, 0.0f, -0.24f}, {0.04f, 0.07f, 0.2f}, Furniture, {6.0f, 0.0f, 0.0f})};
}

std::vector<ShapePart> M4Parts() {
    return {Box({0.0f, 0.035f, 0.03f}, {0.045f, 0.06f, 0.24f}, Body),
            Box({0.0f, 0.085f, 0.03f}, {0.02f, 0.03f, 0.12f}, Body),
            Tube({0.0f, 0.04f, 0.3f}, 0.024f, 0.3f, Metal),
            Box({0.0f, 0.075f, 0.37f}, {0.01f, 0.05f, 0.012f}, Metal),
            Box({0.0f, -0.05f, 0.08f}, {0.03f, 0.12f, 0.05f}, Metal),
            Box({0.0f, -0.035f, -0.05f}, {0.03f, 0.08f, 0.035f}, Furniture, {-15.0f, 0.0f, 0.0f}),
            Box({0.0f, 0.03f, -0.17f}, {0.014f, 0.014f, 0.12f}, Metal),
            Box({0.0f, 0.015f, -0.25f}, {0.04f, 0.06f, 0.06f}, Furniture)};
}

// The barrel's height, y 0.04, is also the rest height of the bolt, which lets the bolt turn about
// the bore.
std::vector<ShapePart> SniperParts() {
    return {Box({0.0f, 0.03f, 0.05f}, {0.04f, 0.05f, 0.26f}, Body),
            Tube({0.0f, 0.04f, 0.42f}, 0.018f, 0.56f, Metal),
            Tube({0.0f, 0.1f, 0.06f}, 0.04f, 0.26f, Metal),
            Box({0.0f, 0.072f, 0.06f}, {0.012f, 0.03f, 0.04f}, Metal),
            Box({0.0f, -0.03f, -0.05f}, {0.03f, 0.08f, 0.035f}, Furniture, {-15.0f, 0.0f, 0.0f}),
            Box({0.0f, 0.0f, -0.22f}, {0.042f, 0.09f, 0.22f}, Furniture, {4.0f, 0.0f, 0.0f})};
}

std::vector<ShapePart> MinigunParts() {
    std::vector<ShapePart> parts = {Box({0.0f, 0.0f, 0.02f}, {0.12f, 0.12f, 0.2f}, Body),
                                    Box({0.0f, 0.1f, 0.0f}, {0.025f, 0.06f, 0.12f}, Furniture),
                                    Tube({0.0f, 0.0f, 0.16f}, 0.09f, 0.03f, Metal),
                                    Tube({0.0f, 0.0f, 0.5f}, 0.09f, 0.03f, Metal)};
    // Six barrels in a ring.
    const std::array<engine::Vector2, 6> ring = {{{0.0f, 0.035f}, {0.03f, 0.0175f}, {0.03f, -0.0175f},
                                                  {0.0f, -0.035f}, {-0.03f, -0.0175f}, {-0.03f, 0.0175f}}};
    // The centres lie about 0.035 from the axis at steps of 60 degrees, which keeps the barrels
    // inside the two plates of 0.09 across. Each barrel spans z 0.11 to 0.61, so its rear end is
    // sunk into the body, whose front is at 0.12.
    for (const engine::Vector2& at : ring) parts.push_back(Tube({at.x, at.y, 0.36f}, 0.016f, 0.5f, Metal));
    return parts;
}

// A gun added to the catalog needs a case both here and in MovingPartsOf. Without them it would
// get the pistol's frame but no slide, since the other switch falls back to no parts at all.
std::vector<ShapePart> PartsOf(int gunIndex) {
    switch (gunIndex) {
        case 1: return RevolverParts();
        case 2: return UziParts();
        case 3: return ShotgunParts();
        case 4: return AkParts();
        case 5: return M4Parts();
        case 6: return SniperParts();
        case 7: return MinigunParts();
        default: return PistolParts();
    }
}

// A piece that rides on one bone. The rest position is in the gun's space, while the shapes are
// relative to the bone, so turning the bone turns them about its own origin.
struct MovingPartShape {
    const char* bone;
    engine::Vector3 rest;
    // Placed around the bone.
    std::vector<ShapePart> parts;
};

// The bone names must be the ones the gun's corrector asks for, or the corrector has no such bone
// to move.
std::vector<MovingPartShape> MovingPartsOf(int gunIndex) {
    switch (gunIndex) {
        case 0:
            // The rear grip block is 0.034 wide on a slide of 0.032, so it stands 1 mm proud on
            // each side instead of sharing a face with it.
            return {{SlideBone,
                     {0.0f, 0.03f, 0.04f},
                     {Box({}, {0.032f, 0.032f, 0.19f}, Body), Box({0.0f, 0.018f, -0.085f}, {0.012f, 0.006f, 0.006f}, Metal),
                      Box({0.0f, 0.018f, 0.085f}, {0.004f, 0.006f, 0.006f}, Metal),
                      Box({0.0f, 0.0f, -0.07f}, {0.034f, 0.024f, 0.03f}, Metal)}}};
        // The rounds are centred on this bone. The cylinder's back face lies at z -0.0225 and a
        // round's rim is centred at -0.0222, so a longer cylinder would hide the rims.
        case 1:
            // Turns about the barrel's axis; the rounds sit in its chambers.
            return {{CylinderBone,
                     {0.0f, 0.025f, 0.025f},
                     {Tube({}, 0.052f, 0.045f, Body), Tube({}, 0.01f, 0.05f, Metal)}}};
        case 2: return {{BoltBone, {0.0f, 0.07f, 0.0f}, {Box({}, {0.012f, 0.02f, 0.04f}, Furniture)}}};
        case 3:
            // The three bands are 3 mm wider and taller than the grip, so they show as ridges 1.5
            // mm high.
            return {{PumpBone,
                     {0.0f, 0.018f, 0.26f},
                     {Box({}, {0.044f, 0.04f, 0.14f}, Furniture), Box({0.0f, 0.0f, -0.04f}, {0.047f, 0.043f, 0.008f}, Metal),
                      Box({}, {0.047f, 0.043f, 0.008f}, Metal), Box({0.0f, 0.0f, 0.04f}, {0.047f, 0.043f, 0.008f}, Metal)}}};
        // The rifles' bolts show on the side the view sees.
        case 4:
            // The body's side is at x -0.0225 and this plate spans -0.027 to -0.021, so it is
            // partly sunk in and still shows. The next rifle's body has the same width and uses
            // the same offset.
            return {{BoltBone,
                     {-0.024f, 0.05f, 0.05f},
                     {Box({}, {0.006f, 0.014f, 0.06f}, Metal), Box({-0.012f, 0.0f, 0.025f}, {0.02f, 0.008f, 0.008f}, Metal)}}};
        case 5:
            return {{BoltBone,
                     {-0.024f, 0.045f, 0.06f},
                     {Box({}, {0.006f, 0.016f, 0.04f}, Metal), Box({-0.006f, 0.0f, -0.012f}, {0.008f, 0.01f, 0.01f}, Metal)}}};
        // The corrector turns this bone by 70 degrees about z, which carries the knob from 0.057
        // out to the side to about 0.054 above the bore.
        case 6:
            // The bolt turns about the bore to lift its handle.
            return {{BoltBone,
                     {0.0f, 0.04f, -0.02f},
                     {Tube({}, 0.014f, 0.07f, Metal), Box({0.035f, 0.0f, 0.0f}, {0.04f, 0.01f, 0.01f}, Metal),
                      {Shape::Sphere, {0.057f, 0.0f, 0.0f}, {0.018f, 0.018f, 0.018f}, {}, Metal}}}};
        // The minigun has no moving parts: its barrels belong to the fixed frame.
        default: return {};
    }
}

// One skin's colours, a field for each material slot. The table below needs a full row for each of
// the GunSkinCount skins: a missing row would leave the name null, and BuildGunSkins appends that
// name to a string.
struct Palette {
    const char* name;
    engine::Color body;
    engine::Color metal;
    engine::Color furniture;
};

// Standard, Ghost, Lighting, Gold, Reptile, Nova: the menu's skin order.
constexpr std::array<Palette, GunSkinCount> Palettes = {{
    {"Standard", {0.28f, 0.29f, 0.31f, 1.0f}, {0.12f, 0.12f, 0.13f, 1.0f}, {0.36f, 0.24f, 0.14f, 1.0f}},
    {"Ghost", {0.82f, 0.88f, 0.95f, 1.0f}, {0.55f, 0.62f, 0.72f, 1.0f}, {0.7f, 0.78f, 0.9f, 1.0f}},
    {"Lighting", {0.15f, 0.3f, 0.85f, 1.0f}, {0.1f, 0.1f, 0.2f, 1.0f}, {0.95f, 0.85f, 0.15f, 1.0f}},
    {"Gold", {0.85f, 0.66f, 0.2f, 1.0f}, {0.55f, 0.4f, 0.12f, 1.0f}, {0.2f, 0.12f, 0.06f, 1.0f}},
    {"Reptile", {0.25f, 0.5f, 0.2f, 1.0f}, {0.12f, 0.2f, 0.1f, 1.0f}, {0.55f, 0.5f, 0.25f, 1.0f}},
    {"Nova", {0.55f, 0.2f, 0.75f, 1.0f}, {0.15f, 0.08f, 0.25f, 1.0f}, {0.95f, 0.4f, 0.7f, 1.0f}},
}};

// Maps an index outside the catalog, such as -1 or the catalog's size, to 0. The callers then read
// that entry, so the catalog must not be empty.
int GunIndexOrPistol(int gunIndex) {
    return gunIndex >= 0 && gunIndex < static_cast<int>(GunSpecs().size()) ? gunIndex : 0;
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildGunMesh(int gunIndex) {
    const int index = GunIndexOrPistol(gunIndex);
    std::vector<ShapePart> parts = PartsOf(index);
    for (const MovingPartShape& moving : MovingPartsOf(index)) {
        // Works on a copy, because the shape is shifted from the bone's space into the gun's. The
        // pistol's rear sight at (0, 0.018, -0.085) plus the slide's rest (0, 0.03, 0.04) lands at
        // (0, 0.048, -0.045). Adding is enough, as bones have no rotation at rest.
        for (ShapePart part : moving.parts) {
            part.Position = part.Position + moving.rest;
            parts.push_back(part);
        }
    }
    return BuildShapeMesh(GunSpecs()[static_cast<std::size_t>(index)].Name + " Model", parts);
}

// Leaves the moving parts out, since they are drawn on their own bones. With the full mesh here, a
// second slide or bolt would stay in place while the real one moves.
std::shared_ptr<engine::Mesh> BuildHeldGunMesh(int gunIndex) {
    const int index = GunIndexOrPistol(gunIndex);
    return BuildShapeMesh(GunSpecs()[static_cast<std::size_t>(index)].Name + " Frame", PartsOf(index));
}

std::vector<GunMovingPart> BuildGunMovingParts(int gunIndex) {
    const int index = GunIndexOrPistol(gunIndex);
    std::vector<GunMovingPart> parts;
    for (const MovingPartShape& moving : MovingPartsOf(index)) {
        const std::string name = GunSpecs()[static_cast<std::size_t>(index)].Name + " " + moving.bone;
        // The shapes stay relative to the bone, so whoever makes the bone must place it at the
        // rest position passed along here.
        parts.push_back({moving.bone, moving.rest, BuildShapeMesh(name, moving.parts)});
    }
    return parts;
}

std::vector<FPItem::EquipmentSkin> BuildGunSkins(int gunIndex, const std::shared_ptr<const engine::Mesh>& mesh) {
    const auto& specs = GunSpecs();
    // An index outside the catalog only changes the paint names to start with "Gun"; it does not
    // fall back to the pistol as the mesh builders do.
    const std::string gun =
        gunIndex >= 0 && gunIndex < static_cast<int>(specs.size()) ? specs[static_cast<std::size_t>(gunIndex)].Name
                                                                    : "Gun";
    std::vector<FPItem::EquipmentSkin> skins;
    for (const Palette& palette : Palettes) {
        const std::string prefix = gun + " " + palette.name;
        // All skins share the mesh they are given and differ only in paint. The order is body,
        // metal, furniture, matching the slot constants at the top.
        skins.push_back({mesh,
                         {Paint(prefix + " Body", palette.body), Paint(prefix + " Metal", palette.metal),
                          Paint(prefix + " Grip", palette.furniture)}});
    }
    return skins;
}

}  // namespace Kestrel::Content
