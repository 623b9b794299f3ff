// The UiSystem's layout: only the subtrees in which something a fitter or a
// group reads changed are laid out again, each from the highest element its
// change can reach (up through the groups and fitters that size it).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void FitPass(GameObject& object, std::uint64_t& visited) {
    ++visited;
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetGameObject().ActiveInHierarchy()) FitPass(child->GetGameObject(), visited);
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

// Whether a change below `object` can change what its layout components do.
bool Lays(const GameObject& object) {
    bool lays = false;
    object.ForEachComponent<LayoutGroup>([&](const LayoutGroup& group) { lays = lays || group.IsEnabled(); });
    object.ForEachComponent<ContentSizeFitter>([&](const ContentSizeFitter& fitter) { lays = lays || fitter.IsEnabled(); });
    return lays;
}

}  // namespace

RectTransform* UiSystem::LayoutRootOf(RectTransform& rect) const {
    // A group places its children by their sizes and a fitter sizes its own
    // element by them, so a change climbs for as long as the parent has
    // either; above that nothing reads it.
    RectTransform* root = &rect;
    for (Transform* parent = root->GetTransform().Parent(); parent != nullptr; parent = parent->Parent()) {
        GameObject& above = parent->GetGameObject();
        RectTransform* aboveRect = above.GetComponent<RectTransform>();
        if (!aboveRect || !Lays(above)) break;
        root = aboveRect;
    }
    return root;
}

bool UiSystem::IsUnderRegisteredCanvas(const RectTransform& rect) const {
    for (const Transform* t = &rect.GetTransform(); t != nullptr; t = t->Parent()) {
        const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>();
        if (canvas && canvas->m_Registered && canvas->IsActiveAndEnabled()) return true;
    }
    return false;
}

void UiSystem::RefreshLayout() {
    SyncCanvases();
    if (m_LayoutQueue.empty()) return;
    std::vector<Handle<RectTransform>> queue;
    queue.swap(m_LayoutQueue);
    std::vector<RectTransform*> roots;
    for (const Handle<RectTransform>& handle : queue) {
        RectTransform* rect = handle.Get();
        if (!rect) continue;
        rect->m_LayoutQueued = false;
        RectTransform* root = LayoutRootOf(*rect);
        // What is hidden or on no canvas is not laid out; showing it or
        // giving it a canvas marks it again.
        if (root->m_LayoutRoot || !root->GetGameObject().ActiveInHierarchy() || !IsUnderRegisteredCanvas(*root)) {
            continue;
        }
        root->m_LayoutRoot = true;
        roots.push_back(root);
    }
    // A root inside another's subtree is laid out with it.
    std::vector<RectTransform*> outermost;
    for (RectTransform* root : roots) {
        bool inside = false;
        for (const Transform* t = root->GetTransform().Parent(); t != nullptr && !inside; t = t->Parent()) {
            const RectTransform* above = t->GetGameObject().GetComponent<RectTransform>();
            inside = above != nullptr && above->m_LayoutRoot;
        }
        if (!inside) outermost.push_back(root);
    }
    for (RectTransform* root : roots) root->m_LayoutRoot = false;
    for (RectTransform* root : outermost) RunLayout(*root);
}

void UiSystem::RebuildLayout(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) return;
    RunLayout(root);
}

void UiSystem::RunLayout(RectTransform& root) {
    BeginPass();
    ++m_Work.layoutPasses;
    FitPass(root.GetGameObject(), m_Work.layoutNodes);
    ArrangePass(root.GetGameObject());
    EndPass();
}

void UiSystem::EndPass() {
    if (--m_PassDepth > 0) return;
    std::vector<PassNote> notes;
    notes.swap(m_PassNotes);
    for (const PassNote& note : notes) {
        RectTransform& rect = *note.rect;
        rect.m_PassNoted = false;
        const bool same = SameBits(note.anchorMin, rect.m_AnchorMin) && SameBits(note.anchorMax, rect.m_AnchorMax) &&
                          SameBits(note.pivot, rect.m_Pivot) && SameBits(note.position, rect.m_AnchoredPosition) &&
                          SameBits(note.size, rect.m_SizeDelta);
        if (same) continue;
        // Drawn again; and laid out once more, as a pass run every frame
        // would: a layout whose result feeds its own input settles only then.
        QueueLayout(rect);
        QueueDraw(rect, UiDirty::Placement);
    }
}

}  // namespace engine
