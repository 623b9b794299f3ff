/*
 * Turns a camera's pose, lens settings and viewport into matrices, converts points between spaces,
 * and tests boxes for visibility. Conversions between screen and world pass through viewport
 * space, where x and y run from 0 to 1 across the camera's rectangle and z is the depth in camera
 * space. The visibility test draws on a cache that is rebuilt when the pose, screen size, viewport
 * or lens changes. Enabling a camera adds it to the RenderWorld module, and disabling it takes it
 * out.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Null when no runtime is current, so callers must check the result.
Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    return Runtime::Current().Module<RenderWorld>().MainCamera();
}

std::vector<Camera*> Camera::AllCameras() {
    if (!Runtime::HasCurrent()) return {};
    return Runtime::Current().Module<RenderWorld>().CamerasInDepthOrder();
}

// The upper limit keeps half the angle at 89.5 degrees or less, short of 90, where the tangent
// used in Culling has no finite value.
void Camera::SetFieldOfView(float degrees) { m_FieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_Near = std::max(nearPlane, 0.01f);
    // Uses the near plane as already corrected, so the order matters: SetClipPlanes(0, 0) gives
    // 0.01 and 0.02, which leaves some depth between the planes.
    m_Far = std::max(farPlane, m_Near + 0.01f);
}

// The viewport is held as fractions of the screen: x 0.5 and width 0.5 on a 1920 pixel wide screen
// give a rectangle from 960, 960 wide.
Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Application::ScreenWidth());
    const float h = static_cast<float>(Application::ScreenHeight());
    return {m_Viewport.x * w, m_Viewport.y * h, m_Viewport.width * w, m_Viewport.height * h};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (m_Orthographic) {
        // The orthographic size is half the visible height: size 5 with aspect 2 shows 10 units by
        // 20.
        const float halfHeight = m_OrthographicSize;
        const float halfWidth = halfHeight * Aspect();
        return Matrix4x4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, m_Near, m_Far);
    }
    return Matrix4x4::Perspective(m_FieldOfView, Aspect(), m_Near, m_Far);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::View(t.Position(), t.Rotation());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 cameraSpace = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(cameraSpace, 1.0f);
    // Points level with the camera have no projection; keep them finite.
    const float w = std::fabs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    // Maps -1..1 to 0..1, so the middle of the view becomes 0.5. The depth is taken before
    // projection and is negative behind the camera, which callers must check because x and y are
    // filled in there too.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, cameraSpace.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    // A rectangle without area would divide by zero; 1 stands in for the missing side.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToCameraSpace(Vector3 viewport) const {
    // Unproject the point on the near plane, then slide it to depth z.
    const Vector3 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, -1.0f);
    const Vector3 onNear = ProjectionMatrix().Inverse().MultiplyPoint(ndc);
    // Without perspective, x and y are the same at every depth. The second test guards the
    // division below.
    if (m_Orthographic || std::fabs(onNear.z) < 1e-6f) return {onNear.x, onNear.y, viewport.z};
    // Scales along the line through the eye: a near point (0.1, 0, 0.5) taken to depth 10 is
    // multiplied by 20 and becomes (2, 0, 10).
    return onNear * (viewport.z / onNear.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewportToCameraSpace(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The ray starts on the near plane, not at the eye, so nothing nearer than m_Near lies on it.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Near});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Far});
    return {nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// Returns a reference to the camera's own cache, which a later call may rewrite. The clip planes
// are not part of the comparison because IsInView reads them straight from the members.
const Camera::CullingCache& Camera::Culling() const {
    const Transform& t = GetTransform();
    CullingCache& c = m_Culling;
    const int width = Application::ScreenWidth();
    const int height = Application::ScreenHeight();
    const bool same = c.valid && c.poseSerial == t.PoseSerial() && c.screenWidth == width && c.screenHeight == height &&
                      c.fieldOfView == m_FieldOfView && c.orthographic == m_Orthographic &&
                      c.orthographicSize == m_OrthographicSize && c.viewport.x == m_Viewport.x &&
                      c.viewport.y == m_Viewport.y && c.viewport.width == m_Viewport.width &&
                      c.viewport.height == m_Viewport.height;
    if (same) return c;
    // Reading the pose first is what lets the serial stand for it afterwards.
    c.worldToCamera = WorldToCameraMatrix();
    c.poseSerial = t.PoseSerial();
    c.screenWidth = width;
    c.screenHeight = height;
    c.fieldOfView = m_FieldOfView;
    c.orthographic = m_Orthographic;
    c.orthographicSize = m_OrthographicSize;
    c.viewport = m_Viewport;
    c.aspect = Aspect();
    // Half the visible height per unit of depth: 90 degrees gives 1, and an aspect of 2 then makes
    // tanX 2.
    c.tanY = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
    c.tanX = c.tanY * c.aspect;
    // Length of the side plane's normal (1, -tanX), which turns the slope difference in IsInView
    // into a true distance.
    c.sideNormX = std::sqrt(1.0f + c.tanX * c.tanX);
    c.sideNormY = std::sqrt(1.0f + c.tanY * c.tanY);
    c.valid = true;
    return c;
}

bool Camera::IsInView(const Bounds& worldBounds) const {
    // A sphere around the box against the view volume's planes, in camera
    // space: cheap, and errs towards "visible" at the corners.
    const CullingCache& culling = Culling();
    const Vector3 c = culling.worldToCamera.MultiplyPoint3x4(worldBounds.center);
    // Half the box's diagonal, so the sphere reaches the corners: extents (3, 4, 0) give 5.
    const float r = worldBounds.extents.Magnitude();
    if (c.z + r < m_Near || c.z - r > m_Far) return false;
    if (m_Orthographic) {
        const float halfHeight = m_OrthographicSize;
        const float halfWidth = halfHeight * culling.aspect;
        return std::fabs(c.x) <= halfWidth + r && std::fabs(c.y) <= halfHeight + r;
    }
    // Distance from the side planes through the eye with slopes tanX / tanY.
    const float outsideX = (std::fabs(c.x) - c.z * culling.tanX) / culling.sideNormX;
    const float outsideY = (std::fabs(c.y) - c.z * culling.tanY) / culling.sideNormY;
    return outsideX <= r && outsideY <= r;
}

// Works out the matrices and pixel rectangle anew instead of using the culling cache, so they
// match the pose and screen size at the time of the call.
CameraView Camera::MakeView() const {
    CameraView view;
    view.id = InstanceId();
    view.view = WorldToCameraMatrix();
    view.projection = ProjectionMatrix();
    view.position = GetTransform().Position();
    view.pixelRect = PixelRect();
    view.clearFlags = m_ClearFlags;
    view.background = m_Background;
    view.cullingMask = m_CullingMask;
    view.depth = m_Depth;
    return view;
}

// Registers with the runtime that owns the game object, whereas Main and AllCameras ask the
// current one.
void Camera::OnEnable() { GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this); }

void Camera::OnDisable() { GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this); }

}  // namespace engine
