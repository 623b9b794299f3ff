// What a drawing backend receives each frame: the cameras in depth order and
// everything that may draw, already reduced to plain values (matrices, meshes,
// materials, world-space points). Items carry their object's layer so a
// backend can apply each camera's culling mask; `visibleTo` lists the
// cameras (by index into `cameras`) whose view the item's bounds touch.
// Items name their component by instance id, never by pointer, so a stored
// frame cannot dangle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class LightType { Directional, Point, Spot };

struct CameraView {
    std::uint64_t id = 0;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;

    bool SeesLayer(int layer) const { return (cullingMask & (1u << (layer & 31))) != 0; }
};

struct MeshDraw {
    std::uint64_t id = 0;
    std::shared_ptr<const Mesh> mesh;
    // One per sub-mesh; a missing one draws with the last given.
    std::vector<std::shared_ptr<const Material>> materials;
    Matrix4x4 localToWorld;
    Bounds worldBounds;
    int layer = 0;
    bool skinned = false;
    std::vector<int> visibleTo;
};

struct LightData {
    std::uint64_t id = 0;
    LightType type = LightType::Point;
    Vector3 position;
    Vector3 direction = Vector3::Forward();
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    int layer = 0;
};

struct ParticleVertex {
    Vector3 position;
    float size = 1.0f;
    Color color = Color::White();
};

struct ParticleDraw {
    std::uint64_t id = 0;
    std::shared_ptr<const Material> material;
    std::vector<ParticleVertex> particles;
    int layer = 0;
    std::vector<int> visibleTo;
};

struct PolylinePoint {
    Vector3 position;
    float width = 1.0f;
    Color color = Color::White();
};

// Trails and lines both arrive as world-space point strips.
struct PolylineDraw {
    std::uint64_t id = 0;
    std::shared_ptr<const Material> material;
    std::vector<PolylinePoint> points;
    bool loop = false;
    int layer = 0;
};

struct RenderSettings {
    Color ambientColor{0.2f, 0.2f, 0.25f, 1.0f};
    bool fog = false;
    Color fogColor = Color::Gray();
    float fogDensity = 0.01f;
};

struct RenderFrame {
    long long frameNumber = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    RenderSettings settings;
    std::vector<CameraView> cameras;  // drawn in this order (lowest depth first)
    std::vector<MeshDraw> meshes;
    std::vector<LightData> lights;
    std::vector<ParticleDraw> particles;
    std::vector<PolylineDraw> trails;
    std::vector<PolylineDraw> lines;
};

}  // namespace engine
