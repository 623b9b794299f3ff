// A camera: a view into the world drawn in depth order (lowest first), with
// a perspective (vertical field of view) or orthographic projection, a
// culling mask of layers, a clear mode and a normalised viewport rect.
//
// Points: screen points are pixels from the bottom-left corner of the screen
// (Application::ScreenWidth/Height); viewport points are 0..1 over the
// camera's viewport; in both, z is the distance in front of the camera along
// its forward axis, in world units. Projections are the engine's left-handed
// Matrix4x4 ones, the same the drawing backend uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return m_FieldOfView; }
    // Degrees, kept within 1..179.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_Near; }
    float FarClipPlane() const { return m_Far; }
    // The near plane stays above zero and the far plane beyond it.
    void SetClipPlanes(float nearPlane, float farPlane);
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    std::uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const { return (m_CullingMask & (1u << (layer & 31))) != 0; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }
    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the view's height in world units, for orthographic cameras.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // Normalised to the screen: (0, 0, 1, 1) fills it.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(Rect viewport) { m_Viewport = viewport; }

    // The viewport in screen pixels, and its width over its height.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (z is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Whether world-space bounds touch the view volume.
    bool IsInView(const Bounds& worldBounds) const;

    // The values a backend draws this camera with.
    CameraView MakeView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What IsInView needs, kept while the camera's pose, lens and the screen
    // stay as they were (so once a frame while drawing, however many renderers ask).
    struct CullingCache {
        std::uint64_t poseSerial = 0;
        int screenWidth = -1;
        int screenHeight = -1;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        bool orthographic = false;
        Rect viewport;
        Matrix4x4 worldToCamera;
        float aspect = 1.0f;
        float tanX = 0.0f;
        float tanY = 0.0f;
        float sideNormX = 1.0f;  // sqrt(1 + tanX^2)
        float sideNormY = 1.0f;
        bool valid = false;
    };
    const CullingCache& Culling() const;

    // Camera-space point for a viewport point at camera depth `z`.
    Vector3 ViewportToCameraSpace(Vector3 viewport) const;

    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    float m_Depth = 0.0f;
    std::uint32_t m_CullingMask = 0xFFFFFFFFu;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_Background{0.19f, 0.30f, 0.47f, 1.0f};
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    mutable CullingCache m_Culling;
};

}  // namespace engine
