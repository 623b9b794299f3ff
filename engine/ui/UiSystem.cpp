/*
 * Keeps the registered canvases, collects what elements report as changed, and finds what lies
 * under a pointer. Marks do no work when made: they set a flag on a canvas or put an element in
 * the layout or draw queue, with bits on the element that stop it being queued twice. OnDraw then
 * settles layout and brings the draw lists up to date. Both steps begin with SyncCanvases, which
 * keeps lists and caches in the same order as the active canvases, so one index serves for both.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDirty.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

// Edges count as inside: a clip at x 10 with width 20 takes in both 10 and 30.
bool ClipContains(const Rect& clip, Vector2 p) {
    return p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height;
}

// Alpha is compared by its bits, so an alpha that stays NaN does not look like a change on every
// sync.
bool SameEffect(const CanvasGroup::Effect& a, const CanvasGroup::Effect& b) {
    return SameBits(a.alpha, b.alpha) && a.interactable == b.interactable && a.blocksRaycasts == b.blocksRaycasts;
}

}  // namespace

void MarkUiDirty(GameObject& object, std::uint8_t dirt) {
    if (auto* ui = object.GetRuntime().FindModule<UiSystem>()) ui->MarkDirty(object, dirt);
}

void MarkUiDirty(const Component& component, std::uint8_t dirt) { MarkUiDirty(component.GetGameObject(), dirt); }

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() = default;

// Registering twice changes nothing, but a canvas that was unregistered in between gets a new,
// higher serial and so moves behind others of equal sort order.
void UiSystem::RegisterCanvas(Canvas& canvas) {
    for (const Registered& r : m_Canvases) {
        if (r.canvas.Get() == &canvas) return;
    }
    canvas.m_Serial = m_NextSerial++;
    canvas.m_Registered = true;
    m_Canvases.push_back({Handle<Canvas>(&canvas), canvas.m_Serial});
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    canvas.m_Registered = false;
    std::erase_if(m_Canvases, [&canvas](const Registered& r) { return r.canvas.Get() == &canvas || !r.canvas; });
}

// Gives the drawing order: lower sort order first, then the earlier registered. Raycast and the
// draw lists both take it from here, so what is drawn on top is also hit first.
std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> canvases;
    for (const Registered& r : m_Canvases) {
        if (Canvas* canvas = r.canvas.Get(); canvas && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->Serial() < b->Serial();
    });
    return canvases;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) const {
    GameObject* hit = nullptr;
    for (Canvas* canvas : Canvases()) {
        if (canvas->RenderMode() != CanvasRenderMode::ScreenOverlay) continue;
        // Painter's order: the last target containing the point is on top.
        WalkCanvas(*canvas, [&](const UiWalkNode& node) {
            // A node that fails one of these tests is passed over, and a hit found beneath it
            // stands.
            if (!node.effect.blocksRaycasts) return;
            if (node.clip && !ClipContains(*node.clip, screenPoint)) return;
            bool target = false;
            // One enabled graphic that takes raycasts is enough to make the whole object a target.
            node.object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
                target = target || (graphic.IsEnabled() && graphic.IsRaycastTarget());
            });
            if (target && RectTransform::Contains(node.placement, screenPoint)) hit = &node.object;
        });
    }
    return hit;
}

void UiSystem::PointerDown(int pointerId, Vector2 position) { m_Router.Down(*this, pointerId, position); }
void UiSystem::PointerMove(int pointerId, Vector2 position) { m_Router.Move(*this, pointerId, position); }
void UiSystem::PointerUp(int pointerId, Vector2 position) { m_Router.Up(*this, pointerId, position); }
void UiSystem::PointerCancel(int pointerId) { m_Router.Cancel(pointerId); }

bool UiSystem::IsPointerOverControl(int pointerId) const { return m_Router.Current(pointerId) != nullptr; }

// Ids count upwards and are not handed out again after a removal, so an old id cannot reach a
// newer overlay.
int UiSystem::AddOverlay(std::shared_ptr<const Texture> texture, Rect screenRect, Color color) {
    const int id = m_NextOverlayId++;
    m_Overlays.push_back({id, std::move(texture), screenRect, color});
    return id;
}

bool UiSystem::SetOverlayRect(int id, Rect screenRect) {
    for (UiOverlay& overlay : m_Overlays) {
        if (overlay.id == id) {
            overlay.screenRect = screenRect;
            return true;
        }
    }
    return false;
}

bool UiSystem::RemoveOverlay(int id) {
    return std::erase_if(m_Overlays, [id](const UiOverlay& overlay) { return overlay.id == id; }) > 0;
}

void UiSystem::OnDraw() {
    // Layout goes first because the rectangles it moves are queued for drawing when its pass ends,
    // and BuildDrawLists picks them up in the same frame. Layout queued after this call waits for
    // the next one.
    RefreshLayout();
    BuildDrawLists();
}

void UiSystem::OnFrameEnd() {
    // Drops canvases that are gone but were not unregistered.
    std::erase_if(m_Canvases, [](const Registered& r) { return !r.canvas; });
}

// ---------------------------------------------------------------- marks

void UiSystem::MarkDirty(GameObject& object, std::uint8_t dirt) {
    // Structure belongs to the canvas, so it is handled before the check for a RectTransform,
    // which the other marks need.
    if (dirt & UiDirty::Structure) MarkCanvasStale(object);
    if (!(dirt & (UiDirty::Content | UiDirty::Placement | UiDirty::Layout))) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    if (dirt & UiDirty::Layout) QueueLayout(*rect);
    if (dirt & (UiDirty::Content | UiDirty::Placement)) QueueDraw(*rect, dirt & (UiDirty::Content | UiDirty::Placement));
}

// Must be called before the fields are written, since the note taken during a pass has to hold the
// old values for EndPass to compare.
void UiSystem::RectWillChange(RectTransform& rect) {
    if (m_PassDepth > 0) {
        // Layout may set a value and set it back within one pass (a fitter
        // sizes what its parent's group then sizes again): only what differs
        // once the pass is over is a change.
        if (!rect.m_PassNoted) {
            // Only the first change in a pass is noted. A width going from 100 to 80 and back to
            // 100 then compares equal to the note and queues nothing.
            rect.m_PassNoted = true;
            m_PassNotes.push_back(
                {&rect, rect.m_AnchorMin, rect.m_AnchorMax, rect.m_Pivot, rect.m_AnchoredPosition, rect.m_SizeDelta});
        }
        return;
    }
    QueueLayout(rect);
    QueueDraw(rect, UiDirty::Placement);
}

void UiSystem::OnHierarchyChanged(GameObject& object) {
    MarkDirty(object, UiDirty::Structure | UiDirty::Layout);
    // The parent is marked too, as a group or fitter there works from its children.
    if (Transform* parent = object.GetTransform().Parent()) MarkDirty(parent->GetGameObject(), UiDirty::Layout);
}

// The flag keeps an element in the queue once; RefreshLayout clears it when it takes the element
// out.
void UiSystem::QueueLayout(RectTransform& rect) {
    if (rect.m_LayoutQueued) return;
    rect.m_LayoutQueued = true;
    m_LayoutQueue.emplace_back(&rect);
}

// Gathers dirt on the element and queues it once: Content (1) followed by Placement (2) leaves 3
// and a single entry.
void UiSystem::QueueDraw(RectTransform& rect, std::uint8_t dirt) {
    if ((rect.m_QueuedDirt & dirt) == dirt) return;
    if (rect.m_QueuedDirt == 0) m_DrawQueue.emplace_back(&rect);
    rect.m_QueuedDirt |= dirt;
}

// The canvas whose list holds the object: the nearest enabled one at or
// above it (a disabled canvas inside another is drawn by the outer one).
void UiSystem::MarkCanvasStale(GameObject& object) {
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            canvas->m_DrawStale = true;
            return;
        }
    }
}

void UiSystem::SyncCanvases() {
    const std::vector<Canvas*> canvases = Canvases();
    bool same = canvases.size() == m_DrawLists.size();
    // Identity and order both count, so a changed sort order also leads to the lists being
    // rearranged.
    for (std::size_t i = 0; same && i < canvases.size(); ++i) same = m_DrawLists[i].canvas.Get() == canvases[i];
    if (!same) {
        // Lists move with their canvases; a canvas new to the list is laid out and listed whole.
        std::vector<UiCanvasDraw> lists(canvases.size());
        std::vector<CanvasCache> caches(canvases.size());
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            bool found = false;
            for (std::size_t j = 0; j < m_DrawLists.size() && !found; ++j) {
                if (m_DrawLists[j].canvas.Get() != canvases[i]) continue;
                lists[i] = std::move(m_DrawLists[j]);
                caches[i] = std::move(m_Caches[j]);
                // Emptied so that the entry just moved from cannot match again.
                m_DrawLists[j].canvas.Reset();
                found = true;
            }
            if (found) continue;
            lists[i].canvas = canvases[i];
            if (RectTransform* root = canvases[i]->GetRectTransform()) QueueLayout(*root);
        }
        m_DrawLists = std::move(lists);
        m_Caches = std::move(caches);
    }
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        UiCanvasDraw& draw = m_DrawLists[i];
        CanvasCache& cache = m_Caches[i];
        draw.worldSpace = canvas.RenderMode() == CanvasRenderMode::WorldSpace;
        draw.sortOrder = canvas.SortOrder();
        draw.worldMatrix = canvas.GetTransform().LocalToWorldMatrix();
        // The mark moves from the canvas to the cache, where it stays until BuildCanvas clears it.
        // The sync made for layout can thus take the mark without the later sync for drawing
        // losing it.
        if (canvas.m_DrawStale) {
            cache.stale = true;
            canvas.m_DrawStale = false;
        }
        RectTransform* root = canvas.GetRectTransform();
        if (root != cache.root) {
            cache.root = root;
            cache.stale = true;
        }
        if (!root) continue;
        // The root follows the screen, the scale factor and whatever is above
        // a canvas inside another, none of which marks it.
        const RectPlacement placement = root->Placement();
        const CanvasGroup::Effect effect = CanvasGroup::EffectOn(canvas.GetGameObject());
        const float unitsToScreen = draw.worldSpace ? 1.0f : canvas.ScaleFactor();
        // Compared before the stored placement is overwritten below. Only a changed rectangle
        // calls for layout; a root that merely moved, scaled or faded is just drawn again.
        if (!SameBits(placement.rect, cache.rootPlacement.rect)) QueueLayout(*root);
        if (!SameBits(placement, cache.rootPlacement) || !SameEffect(effect, cache.rootEffect) ||
            !SameBits(unitsToScreen, cache.unitsToScreen)) {
            cache.rootPlacement = placement;
            cache.rootEffect = effect;
            cache.unitsToScreen = unitsToScreen;
            // Stays set until BuildDrawLists has acted on it, because the next sync compares with
            // the values just stored and finds no difference.
            cache.rootMoved = true;
        }
    }
}

}  // namespace engine
