// The UiSystem's draw lists, kept from frame to frame. Each canvas keeps a
// record per element walked, in painter's order, so an element's entries can
// be made again alone (its images or texts changed) or with everything below
// it (it moved, turned, faded or clipped differently). A canvas whose elements
// were shown, hidden, added, removed or reordered is walked afresh; so is one
// whose records turn out not to match its tree, which is never drawn wrong.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

// Copies all that drawing needs out of the graphic, so the item is a snapshot: a later change to
// the graphic shows only once its item is made again. A graphic that is neither an Image nor a
// Text keeps the default kind, an image without a sprite.
UiDrawItem ItemFor(const Graphic& graphic, const RectPlacement& placement, const CanvasGroup::Effect& effect,
                   const std::optional<Rect>& clip, float unitsToScreen) {
    UiDrawItem item;
    item.source = Handle<Graphic>(const_cast<Graphic*>(&graphic));
    item.corners = RectTransform::CornersOf(placement);
    item.bounds = RectTransform::BoundsOf(item.corners);
    const Color tinted = graphic.GetColor() * graphic.Tint();
    // Alphas multiply: a tinted alpha of 0.5 under groups that come to 0.5 gives 0.25.
    item.color = tinted.WithAlpha(tinted.a * effect.alpha);
    item.clip = clip;
    if (const auto* image = detail::CastComponent<const Image>(const_cast<Graphic*>(&graphic))) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = image->GetSprite();
        item.fillMethod = image->GetFillMethod();
        item.fillAmount = image->FillAmount();
        item.fillOrigin = image->FillOrigin();
        item.fillClockwise = image->IsFillClockwise();
        item.preserveAspect = image->PreservesAspect();
    } else if (const auto* text = detail::CastComponent<const Text>(const_cast<Graphic*>(&graphic))) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->GetText();
        // Brings the size into the units of the corners: 14 at a scale factor of 2 becomes 28,
        // while a world-space canvas passes 1 and keeps 14.
        item.fontSize = text->FontSize() * unitsToScreen;
        item.alignment = text->Alignment();
    }
    return item;
}

// The walk's rules, as WalkCanvas has them: hidden children are skipped, and
// so are those with an enabled canvas of their own, which lists them itself.
bool IsWalked(const GameObject& child) {
    if (!child.ActiveInHierarchy()) return false;
    const Canvas* nested = child.GetComponent<Canvas>();
    return !(nested && nested->IsEnabled());
}

// An object without a RectTransform hands its parent's placement on, so rectangles below it are
// placed as if it were not there.
RectPlacement PlacementIn(const RectPlacement& parent, const RectTransform* rect) {
    return rect ? RectTransform::PlaceChild(parent, *rect) : parent;
}

CanvasGroup::Effect EffectIn(const CanvasGroup::Effect& parent, const GameObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() ? group->Combine(parent) : parent;
}

// The clip for an object's children. A mask narrows what lies below it but not its own graphics,
// which keep the clip handed to the object. The clip is a plain Rect, so a turned mask clips to
// the box around its corners.
std::optional<Rect> ClipBelow(const GameObject& object, const RectPlacement& placement, const std::optional<Rect>& clip) {
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
        return IntersectClip(clip, RectTransform::BoundsOf(RectTransform::CornersOf(placement)));
    }
    return clip;
}

}  // namespace

// Works from coarse to fine: stale canvases are built whole, canvases whose root moved are walked
// again from node 0, and then single marked elements are redone in the canvases left over.
// SyncCanvases has to come first, as it lines the caches up with the lists and sets the flags read
// here.
void UiSystem::BuildDrawLists() {
    SyncCanvases();
    for (std::size_t i = 0; i < m_Caches.size(); ++i) {
        CanvasCache& cache = m_Caches[i];
        cache.rebuilt = false;
        if (cache.stale) {
            BuildCanvas(i);
        } else if (cache.rootMoved) {
            // The walk from the root rewrites every item, so the canvas counts as rebuilt and its
            // queued marks are dropped below.
            if (!Rewalk(i, 0)) BuildCanvas(i);
            cache.rebuilt = true;
        }
        cache.rootMoved = false;
    }
    if (m_DrawQueue.empty()) return;

    struct Mark {
        std::size_t canvas;
        std::uint32_t node;
        std::uint8_t dirt;
    };
    std::vector<Mark> marks;
    std::vector<Handle<RectTransform>> queue;
    queue.swap(m_DrawQueue);
    for (const Handle<RectTransform>& handle : queue) {
        RectTransform* rect = handle.Get();
        if (!rect) continue;
        const std::uint8_t dirt = rect->m_QueuedDirt;
        // Cleared even when the element turns out to be unlisted: QueueDraw queues an element only
        // while this is zero, so leftover dirt would keep it out of the queue.
        rect->m_QueuedDirt = 0;
        // Elements in no list kept (hidden, or on no canvas) are listed when they are shown.
        for (std::size_t i = 0; i < m_Caches.size(); ++i) {
            const CanvasCache& cache = m_Caches[i];
            // Each build takes a new stamp, so an element's index has meaning only in the cache
            // that carries the same stamp.
            if (cache.stamp != rect->m_DrawStamp) continue;
            const bool listed = rect->m_DrawIndex < cache.nodes.size() && cache.nodes[rect->m_DrawIndex].rect == rect;
            if (listed && !cache.rebuilt) marks.push_back({i, rect->m_DrawIndex, dirt});
            break;
        }
    }
    // Painter's order, so a subtree made again covers the marks below it.
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        return a.canvas != b.canvas ? a.canvas < b.canvas : a.node < b.node;
    });
    std::size_t canvas = m_Caches.size();
    // Nodes are numbered parent first, so a subtree is the run from its node up to its end. If
    // node 3 moved and its end is 8, a mark on 5 is already covered, while one on 9 still needs
    // work.
    std::uint32_t coveredEnd = 0;
    for (const Mark& mark : marks) {
        CanvasCache& cache = m_Caches[mark.canvas];
        if (cache.rebuilt) continue;
        if (mark.canvas != canvas) {
            canvas = mark.canvas;
            // Node numbers start again in each canvas, so the covered run must not carry over.
            coveredEnd = 0;
        }
        if (mark.node < coveredEnd) continue;
        bool matched = false;
        // Walking the subtree again also rewrites the element's own items, so Content dirt on the
        // same mark needs no step of its own.
        if (mark.dirt & UiDirty::Placement) {
            coveredEnd = cache.nodes[mark.node].end;
            matched = Rewalk(mark.canvas, mark.node);
        } else {
            matched = RefreshItems(mark.canvas, mark.node);
        }
        // The build sets the rebuilt flag, which makes the loop skip this canvas's remaining
        // marks; their node numbers belong to the old records.
        if (!matched) BuildCanvas(mark.canvas);
    }
}

// Walks every active canvas from nothing, neither reading nor changing the caches, queues or
// stamps. It shares ItemFor with the kept lists, so both fill in an item by the same rules.
std::vector<UiCanvasDraw> UiSystem::DrawListsAfresh() const {
    std::vector<UiCanvasDraw> lists;
    for (Canvas* canvas : Canvases()) {
        UiCanvasDraw& draw = lists.emplace_back();
        draw.canvas = canvas;
        draw.worldSpace = canvas->RenderMode() == CanvasRenderMode::WorldSpace;
        draw.sortOrder = canvas->SortOrder();
        draw.worldMatrix = canvas->GetTransform().LocalToWorldMatrix();
        const float unitsToScreen = draw.worldSpace ? 1.0f : canvas->ScaleFactor();
        WalkCanvas(*canvas, [&](const UiWalkNode& node) {
            node.object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
                if (graphic.IsEnabled()) {
                    draw.items.push_back(ItemFor(graphic, node.placement, node.effect, node.clip, unitsToScreen));
                }
            });
        });
    }
    return lists;
}

void UiSystem::BuildCanvas(std::size_t index) {
    CanvasCache& cache = m_Caches[index];
    UiCanvasDraw& draw = m_DrawLists[index];
    cache.stale = false;
    cache.rebuilt = true;
    // A new stamp cuts off elements listed by the earlier build but not by this one: their old
    // index no longer matches any cache.
    cache.stamp = m_NextStamp++;
    cache.nodes.clear();
    // Emptied, not freed, so the list keeps its room.
    draw.items.clear();
    ++m_Work.drawLists;
    Canvas* canvas = draw.canvas.Get();
    RectTransform* root = canvas ? canvas->GetRectTransform() : nullptr;
    // With no root, or a hidden canvas, the list stays empty and the canvas is no longer stale.
    if (!root || !canvas->GetGameObject().ActiveInHierarchy()) return;
    AppendNode(index, canvas->GetGameObject(), root, 0, cache.rootPlacement, cache.rootEffect, std::nullopt);
}

// Appends the object's record and items, then those of its walked children. Items of a parent
// therefore come before those of its children, which draw over them.
void UiSystem::AppendNode(std::size_t index, GameObject& object, RectTransform* rect, std::uint32_t parent,
                          const RectPlacement& placement, const CanvasGroup::Effect& effect,
                          const std::optional<Rect>& clip) {
    CanvasCache& cache = m_Caches[index];
    std::vector<UiDrawItem>& items = m_DrawLists[index].items;
    const auto node = static_cast<std::uint32_t>(cache.nodes.size());
    NodeRecord record;
    record.object = &object;
    record.rect = rect;
    record.parent = parent;
    record.firstItem = static_cast<std::uint32_t>(items.size());
    record.placement = placement;
    record.effect = effect;
    record.clip = clip;
    cache.nodes.push_back(record);
    if (rect) {
        rect->m_DrawStamp = cache.stamp;
        rect->m_DrawIndex = node;
    }
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        if (graphic.IsEnabled()) items.push_back(ItemFor(graphic, placement, effect, clip, cache.unitsToScreen));
    });
    const auto made = static_cast<std::uint32_t>(items.size()) - cache.nodes[node].firstItem;
    cache.nodes[node].itemCount = made;
    m_Work.drawItems += made;

    const std::optional<Rect> childClip = ClipBelow(object, placement, clip);
    for (Transform* childTransform : object.GetTransform().Children()) {
        GameObject& child = childTransform->GetGameObject();
        if (!IsWalked(child)) continue;
        RectTransform* childRect = child.GetComponent<RectTransform>();
        AppendNode(index, child, childRect, node, PlacementIn(placement, childRect), EffectIn(effect, child), childClip);
    }
    // Known only once the children are in: one past the last descendant. For a root with children
    // A and B, where A has one child, the nodes are root 0, A 1, A's child 2 and B 3, with ends 4,
    // 3, 3 and 4.
    cache.nodes[node].end = static_cast<std::uint32_t>(cache.nodes.size());
}

// Places one element and all below it again, using the existing records. False means the records
// do not match the tree; items may then be half rewritten, so the caller must build the canvas
// whole.
bool UiSystem::Rewalk(std::size_t index, std::uint32_t node) {
    CanvasCache& cache = m_Caches[index];
    if (node >= cache.nodes.size()) return false;
    const NodeRecord& record = cache.nodes[node];
    if (!record.rect) return false;
    // Only live elements are followed: the record's own pointers are never
    // read, so one left behind by a missed change can only fail to match.
    GameObject& object = record.rect->GetGameObject();
    RectPlacement placement = cache.rootPlacement;
    CanvasGroup::Effect effect = cache.rootEffect;
    if (node != 0) {
        // The parent's record is up to date: had the parent moved as well, its own mark would have
        // come first and covered this node.
        const NodeRecord& parent = cache.nodes[record.parent];
        placement = PlacementIn(parent.placement, record.rect);
        effect = EffectIn(parent.effect, object);
    }
    // Masks above the node decide this clip, and the node's own move leaves them alone. It is
    // copied because the walk writes to the record.
    const std::optional<Rect> clip = record.clip;
    std::uint32_t cursor = node;
    return RewalkNode(index, cursor, object, placement, effect, clip);
}

// Follows the live tree and the records in step: the cursor moves one record on for each element
// visited, in the order AppendNode wrote them.
bool UiSystem::RewalkNode(std::size_t index, std::uint32_t& cursor, GameObject& object,
                          const RectPlacement& placement, const CanvasGroup::Effect& effect,
                          const std::optional<Rect>& clip) {
    CanvasCache& cache = m_Caches[index];
    if (cursor >= cache.nodes.size()) return false;
    const std::uint32_t node = cursor++;
    NodeRecord& record = cache.nodes[node];
    RectTransform* rect = object.GetComponent<RectTransform>();
    // Checked before anything is written, as the items can be replaced in place only if their
    // number is unchanged.
    if (record.object != &object || record.rect != rect || CountItems(object) != record.itemCount) return false;
    record.placement = placement;
    record.effect = effect;
    record.clip = clip;
    WriteItems(index, node, object);

    const std::optional<Rect> childClip = ClipBelow(object, placement, clip);
    for (Transform* childTransform : object.GetTransform().Children()) {
        GameObject& child = childTransform->GetGameObject();
        if (!IsWalked(child)) continue;
        RectTransform* childRect = child.GetComponent<RectTransform>();
        const NodeRecord& current = cache.nodes[node];
        if (!RewalkNode(index, cursor, child, PlacementIn(current.placement, childRect), EffectIn(current.effect, child),
                        childClip)) {
            return false;
        }
    }
    // Catches records left over: if the node's end is 4 but a child is gone and the cursor stopped
    // at 3, the walk fails.
    return cursor == cache.nodes[node].end;
}

// Makes the element's items again with the placement, effect and clip already on record, leaving
// its children alone.
bool UiSystem::RefreshItems(std::size_t index, std::uint32_t node) {
    const NodeRecord& record = m_Caches[index].nodes[node];
    if (!record.rect) return false;
    GameObject& object = record.rect->GetGameObject();
    if (CountItems(object) != record.itemCount) return false;
    WriteItems(index, node, object);
    return true;
}

// Must count by the same test that AppendNode and WriteItems use, or items would spill into a
// neighbour's slots.
std::uint32_t UiSystem::CountItems(const GameObject& object) const {
    std::uint32_t count = 0;
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) { count += graphic.IsEnabled() ? 1 : 0; });
    return count;
}

// Overwrites the element's run of items in place. There is no bounds check here: callers compare
// CountItems with the record first.
void UiSystem::WriteItems(std::size_t index, std::uint32_t node, GameObject& object) {
    const CanvasCache& cache = m_Caches[index];
    const NodeRecord& record = cache.nodes[node];
    std::vector<UiDrawItem>& items = m_DrawLists[index].items;
    std::uint32_t slot = record.firstItem;
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        if (graphic.IsEnabled()) items[slot++] = ItemFor(graphic, record.placement, record.effect, record.clip, cache.unitsToScreen);
    });
    m_Work.drawItems += record.itemCount;
}

}  // namespace engine
