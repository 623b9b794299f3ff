// The interface facility: keeps the enabled canvases in drawing order, lays
// out their layout groups, routes pointers to controls and gathers what the
// drawing pass draws. Everything here is plain state, so a headless run lays
// out, routes and tints exactly as a windowed one; the window's drawing
// backend reads DrawLists() and Overlays() after OnDraw.
//
// Pointers come from the input facility (mouse, fingers, scripted fingers) as
// down / move / up / cancel with a pointer id; see PointerEvents.h for what
// each delivers. Only overlay canvases take pointers. The top-most target is
// the last drawn: later siblings over earlier ones, children over parents,
// higher sort orders over lower.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Graphic;

class UiSystem final : public RuntimeModule {
public:
    // The mouse hovers; every other pointer (a finger) exists only while down.
    static constexpr int MousePointerId = -1;

    UiSystem();
    ~UiSystem() override;

    // Canvases (called by Canvas while it is enabled).
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Enabled canvases in drawing order: by sort order, ties in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    // Runs every layout fitter (children first) and layout group (parents
    // first) of every canvas now. Runs by itself before pointers are routed and
    // before drawing; call it after changing a layout's children to read
    // their rectangles at once.
    void RefreshLayout();
    // The same for one subtree.
    void RebuildLayout(RectTransform& root);

    // Pointers, in screen coordinates.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // A lost pointer: up and end drag, but no click and no drop.
    void PointerCancel(int pointerId);
    // Screen distance a pressed pointer moves before a drag begins.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }
    // Whether the pointer is over a raycast target (game code ignores such taps).
    bool IsPointerOverControl(int pointerId) const;

    // The top-most raycast target's object at a screen point, or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    // The selected control's object (the last one pressed), or nullptr.
    GameObject* SelectedObject() const { return m_Selected.Get(); }
    void SetSelectedObject(GameObject* object) { m_Selected = object; }

    // Drawing.
    void BuildDrawLists();
    const std::vector<UiCanvasDraw>& DrawLists() const { return m_DrawLists; }
    int AddOverlay(std::shared_ptr<const Texture> texture, Rect screenRect, Color color = Color::White());
    bool SetOverlayRect(int id, Rect screenRect);
    bool RemoveOverlay(int id);
    const std::vector<UiOverlay>& Overlays() const { return m_Overlays; }

    void OnDraw() override;
    void OnFrameEnd() override;

private:
    struct Registered {
        Handle<Canvas> canvas;
        std::uint64_t serial = 0;
    };

    std::vector<Registered> m_Canvases;
    std::uint64_t m_NextSerial = 1;
    PointerRouter m_Router;
    float m_DragThreshold = 10.0f;
    Handle<GameObject> m_Selected;
    std::vector<UiCanvasDraw> m_DrawLists;
    std::vector<UiOverlay> m_Overlays;
    int m_NextOverlayId = 1;
};

}  // namespace engine
