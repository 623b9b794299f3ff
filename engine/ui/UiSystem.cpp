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
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

void FitPass(GameObject& object) {
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetGameObject().ActiveInHierarchy()) FitPass(child->GetGameObject());
    }
    object.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) {
        if (fitter.IsEnabled()) fitter.Apply();
    });
}

void ArrangePass(GameObject& object) {
    object.ForEachComponent<LayoutGroup>([](LayoutGroup& group) {
        if (group.IsEnabled()) group.Arrange();
    });
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetGameObject().ActiveInHierarchy()) ArrangePass(child->GetGameObject());
    }
}

bool ClipContains(const Rect& clip, Vector2 p) {
    return p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height;
}

UiDrawItem ItemFor(const Graphic& graphic, const UiWalkNode& node, float unitsToScreen) {
    UiDrawItem item;
    item.source = Handle<Graphic>(const_cast<Graphic*>(&graphic));
    item.corners = RectTransform::CornersOf(node.placement);
    item.bounds = RectTransform::BoundsOf(item.corners);
    const Color tinted = graphic.GetColor() * graphic.Tint();
    item.color = tinted.WithAlpha(tinted.a * node.effect.alpha);
    item.clip = node.clip;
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
        item.fontSize = text->FontSize() * unitsToScreen;
        item.alignment = text->Alignment();
    }
    return item;
}

}  // namespace

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() = default;

void UiSystem::RegisterCanvas(Canvas& canvas) {
    for (const Registered& r : m_Canvases) {
        if (r.canvas.Get() == &canvas) return;
    }
    canvas.m_Serial = m_NextSerial++;
    m_Canvases.push_back({Handle<Canvas>(&canvas), canvas.m_Serial});
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase_if(m_Canvases, [&canvas](const Registered& r) { return r.canvas.Get() == &canvas || !r.canvas; });
}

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

void UiSystem::RefreshLayout() {
    for (Canvas* canvas : Canvases()) {
        FitPass(canvas->GetGameObject());
        ArrangePass(canvas->GetGameObject());
    }
}

void UiSystem::RebuildLayout(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    FitPass(object);
    ArrangePass(object);
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) const {
    GameObject* hit = nullptr;
    for (Canvas* canvas : Canvases()) {
        if (canvas->RenderMode() != CanvasRenderMode::ScreenOverlay) continue;
        // Painter's order: the last target containing the point is on top.
        WalkCanvas(*canvas, [&](const UiWalkNode& node) {
            if (!node.effect.blocksRaycasts) return;
            if (node.clip && !ClipContains(*node.clip, screenPoint)) return;
            bool target = false;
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

void UiSystem::BuildDrawLists() {
    // Each canvas's list is emptied, not freed, so it keeps its room from frame to frame.
    const std::vector<Canvas*> canvases = Canvases();
    m_DrawLists.resize(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        UiCanvasDraw& draw = m_DrawLists[i];
        draw.items.clear();
        draw.canvas = canvas;
        draw.worldSpace = canvas->RenderMode() == CanvasRenderMode::WorldSpace;
        draw.sortOrder = canvas->SortOrder();
        draw.worldMatrix = canvas->GetTransform().LocalToWorldMatrix();
        const float unitsToScreen = draw.worldSpace ? 1.0f : canvas->ScaleFactor();
        WalkCanvas(*canvas, [&](const UiWalkNode& node) {
            node.object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
                if (graphic.IsEnabled()) draw.items.push_back(ItemFor(graphic, node, unitsToScreen));
            });
        });
    }
}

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
    RefreshLayout();
    BuildDrawLists();
}

void UiSystem::OnFrameEnd() {
    std::erase_if(m_Canvases, [](const Registered& r) { return !r.canvas; });
}

}  // namespace engine
