/*
 * Works out the size and scale of an interface tree's root, and tells the UiSystem when a canvas
 * comes, goes or changes mode. For an overlay, RootRect divides the screen by ScaleFactor and
 * RootFrame scales by the same factor, so the two must stay in step. A world-space canvas takes
 * its rectangle from its RectTransform and uses an identity frame.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDirty.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor() const {
    // Zero on either axis means no reference is set, which is how ClearReferenceResolution brings
    // back the fixed factor.
    if (m_Reference.x <= 0.0f || m_Reference.y <= 0.0f) return m_ScaleFactor;
    // At least one pixel, since the logarithm of a zero size would be minus infinity.
    const float width = static_cast<float>(std::max(1, Application::ScreenWidth()));
    const float height = static_cast<float>(std::max(1, Application::ScreenHeight()));
    // A blend in log space: halfway between a screen twice as wide and one
    // half as tall is a scale of one, not of 1.25.
    const float logWidth = std::log2(width / m_Reference.x);
    const float logHeight = std::log2(height / m_Reference.y);
    // With a 1080x1920 reference on a 2160x1920 screen the logs are 1 and 0; match 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(m_Match)));
}

void Canvas::SetScaleFactor(float scale) {
    // RootRect divides by this factor, so zero is turned away and the previous value stays.
    if (scale <= 0.0f) {
        Log::Warning("Canvas '{}': scale factor {} refused (must be above 0)", Name(), scale);
        return;
    }
    m_ScaleFactor = scale;
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    m_Reference = resolution;
    m_Match = matchWidthOrHeight;
}

Rect Canvas::RootRect() const {
    if (m_Mode == CanvasRenderMode::ScreenOverlay) {
        const float scale = ScaleFactor();
        // A 1080x1920 screen at scale 2 is 540x960 canvas units.
        return {0.0f, 0.0f, static_cast<float>(Application::ScreenWidth()) / scale,
                static_cast<float>(Application::ScreenHeight()) / scale};
    }
    const RectTransform* rect = GetRectTransform();
    const Vector2 size = rect ? rect->SizeDelta() : Vector2{100.0f, 100.0f};
    const Vector2 pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
    // Puts the pivot at the origin: 100x100 with a centred pivot starts at (-50, -50).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UiFrame Canvas::RootFrame() const {
    return m_Mode == CanvasRenderMode::ScreenOverlay ? UiFrame::Scaled(ScaleFactor()) : UiFrame{};
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == m_Mode) return;
    m_Mode = mode;
    m_DrawStale = true;
    // The root rectangle and frame both depend on the mode, so the tree needs laying out again.
    MarkUiDirty(*this, UiDirty::Layout);
}

RectTransform* Canvas::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::Awake() { RequireRectTransform(*this); }

// A canvas inside another takes its tree out of the outer one's list while
// it is enabled, and gives it back when it is not.
void Canvas::OnEnable() {
    GetGameObject().GetRuntime().Module<UiSystem>().RegisterCanvas(*this);
    // The parent is marked because it is the outer tree whose contents change; a canvas without a
    // parent has none to tell.
    if (Transform* parent = GetTransform().Parent()) MarkUiDirty(parent->GetGameObject(), UiDirty::Structure);
}

void Canvas::OnDisable() {
    // Looked up with a null check, so disabling also works when the runtime has no UiSystem to
    // unregister from.
    if (auto* ui = GetGameObject().GetRuntime().FindModule<UiSystem>()) ui->UnregisterCanvas(*this);
    if (Transform* parent = GetTransform().Parent()) MarkUiDirty(parent->GetGameObject(), UiDirty::Structure);
}

}  // namespace engine
