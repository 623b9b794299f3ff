// The interface facility: keeps the enabled canvases in drawing order, lays
// out their layout groups, routes pointers to controls and gathers what the
// drawing pass draws. Everything here is plain state, so a headless run lays
// out, routes and tints exactly as a windowed one; the window's drawing
// backend reads DrawLists() and Overlays() after OnDraw.
//
// Layout and the draw lists are kept from frame to frame and brought up to
// date for what changed alone (see UiDirty.h for how elements say so): a
// frame in which nothing changed lays out nothing and rebuilds no entry.
//
// Pointers come from the input facility (mouse, fingers, scripted fingers) as
// down / move / up / cancel with a pointer id; see PointerEvents.h for what
// each delivers. Only overlay canvases take pointers. The top-most target is
// the last drawn: later siblings over earlier ones, children over parents,
// higher sort orders over lower.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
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

    // Brings the layout of every canvas up to date now: the layout fitters
    // (children first) and layout groups (parents first) of each subtree in
    // which something they read changed run again. Runs by itself before
    // pointers are routed and before drawing; call it after changing a
    // layout's children to read their rectangles at once.
    void RefreshLayout();
    // Runs every fitter and group of one subtree now, changed or not.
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

    // Drawing: brings the lists up to date (only the entries of what changed,
    // or a canvas's whole list when what it draws was added, removed, shown,
    // hidden or reordered).
    void BuildDrawLists();
    const std::vector<UiCanvasDraw>& DrawLists() const { return m_DrawLists; }
    // The lists as one walk of every canvas makes them now, with nothing
    // kept: what DrawLists must equal once brought up to date (tests).
    std::vector<UiCanvasDraw> DrawListsAfresh() const;
    int AddOverlay(std::shared_ptr<const Texture> texture, Rect screenRect, Color color = Color::White());
    bool SetOverlayRect(int id, Rect screenRect);
    bool RemoveOverlay(int id);
    const std::vector<UiOverlay>& Overlays() const { return m_Overlays; }

    void OnDraw() override;
    void OnFrameEnd() override;
    void OnHierarchyChanged(GameObject& object) override;

    // Marks an element (see UiDirty.h); elements call it through MarkUiDirty.
    void MarkDirty(GameObject& object, std::uint8_t dirt);
    // A rect transform is about to take a different value.
    void RectWillChange(RectTransform& rect);

    // What layout and drawing did since the system was made, for tests and
    // benchmarks: a frame that changed nothing adds nothing.
    struct Work {
        std::uint64_t layoutPasses = 0;  // subtrees laid out
        std::uint64_t layoutNodes = 0;   // elements those passes visited
        std::uint64_t drawItems = 0;     // list entries made
        std::uint64_t drawLists = 0;     // canvas lists made from scratch
    };
    const Work& WorkDone() const { return m_Work; }

private:
    struct Registered {
        Handle<Canvas> canvas;
        std::uint64_t serial = 0;
    };

    // One element of a canvas's list, in painter's order, with what its
    // children are placed, faded and clipped from. Valid while the canvas's
    // structure is unchanged: any change to it rebuilds the list first.
    struct NodeRecord {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        std::uint32_t parent = 0;  // the root is its own parent
        std::uint32_t end = 0;     // one past the last record of its subtree
        std::uint32_t firstItem = 0;
        std::uint32_t itemCount = 0;
        RectPlacement placement;
        CanvasGroup::Effect effect;
        std::optional<Rect> clip;  // from the masks above
    };
    struct CanvasCache {
        std::uint64_t stamp = 0;
        bool stale = true;
        bool rebuilt = false;
        bool rootMoved = false;
        const RectTransform* root = nullptr;
        RectPlacement rootPlacement;
        CanvasGroup::Effect rootEffect;
        float unitsToScreen = 1.0f;
        std::vector<NodeRecord> nodes;
    };
    // A rect transform's values before a layout pass first changed them.
    struct PassNote {
        RectTransform* rect = nullptr;
        Vector2 anchorMin, anchorMax, pivot, position, size;
    };

    // Follows the canvases (added, removed, reordered) and their roots (the
    // screen resized, a scale factor changed).
    void SyncCanvases();
    void QueueLayout(RectTransform& rect);
    void QueueDraw(RectTransform& rect, std::uint8_t dirt);
    void MarkCanvasStale(GameObject& object);
    bool IsUnderRegisteredCanvas(const RectTransform& rect) const;
    RectTransform* LayoutRootOf(RectTransform& rect) const;
    void RunLayout(RectTransform& root);
    void BeginPass() { ++m_PassDepth; }
    void EndPass();

    void BuildCanvas(std::size_t index);
    void AppendNode(std::size_t index, GameObject& object, RectTransform* rect, std::uint32_t parent,
                    const RectPlacement& placement, const CanvasGroup::Effect& effect, const std::optional<Rect>& clip);
    // False when the tree no longer matches the records (the list is then made afresh).
    bool RewalkNode(std::size_t index, std::uint32_t& cursor, GameObject& object, const RectPlacement& placement,
                    const CanvasGroup::Effect& effect, const std::optional<Rect>& clip);
    bool Rewalk(std::size_t index, std::uint32_t node);
    bool RefreshItems(std::size_t index, std::uint32_t node);
    std::uint32_t CountItems(const GameObject& object) const;
    void WriteItems(std::size_t index, std::uint32_t node, GameObject& object);

    std::vector<Registered> m_Canvases;
    std::uint64_t m_NextSerial = 1;
    PointerRouter m_Router;
    float m_DragThreshold = 10.0f;
    Handle<GameObject> m_Selected;
    // In drawing order, one cache beside each list.
    std::vector<UiCanvasDraw> m_DrawLists;
    std::vector<CanvasCache> m_Caches;
    std::uint64_t m_NextStamp = 1;
    std::vector<Handle<RectTransform>> m_LayoutQueue;
    std::vector<Handle<RectTransform>> m_DrawQueue;
    std::vector<PassNote> m_PassNotes;
    int m_PassDepth = 0;
    std::vector<UiOverlay> m_Overlays;
    int m_NextOverlayId = 1;
    Work m_Work;
};

}  // namespace engine
