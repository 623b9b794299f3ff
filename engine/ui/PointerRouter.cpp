/*
 * Turns pointer positions into enter, exit, press, click and drag calls on scene objects. Down and
 * Move, and Up when the position changed, go through Track, which raycasts and lets Hover work out
 * enters and exits; the other events then go to the nearest object, from the target upwards, that
 * handles them. State between calls lives in m_Pointers under the pointer id, and a press ends in
 * Release whether it is finished, cancelled or cut short by another Down.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Every enabled component of `object` implementing I gets the call.
template <typename I, typename Call>
bool Deliver(GameObject* object, Call&& call) {
    // A null or inactive object takes nothing, so callers can pass the result of FindHandler or of
    // a handle unchecked.
    if (!object || !object->ActiveInHierarchy()) return false;
    bool delivered = false;
    for (I* handler : object->GetComponents<I>()) {
        // A handler earlier in the list may have switched this one off.
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && !component->IsActiveAndEnabled()) continue;
        call(*handler);
        delivered = true;
    }
    return delivered;
}

// Only an enabled component counts, so FindHandler passes over an object whose handlers are all
// switched off and goes on to its parent.
template <typename I>
bool HasHandler(const GameObject& object) {
    for (I* handler : object.GetComponents<I>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The target itself or its nearest ancestor with an enabled handler for I.
template <typename I>
GameObject* FindHandler(GameObject* target) {
    for (GameObject* object = target; object != nullptr;) {
        if (HasHandler<I>(*object)) return object;
        Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// The target comes first and the root last; a null target gives an empty chain, which Hover takes
// as leaving everything.
std::vector<GameObject*> ChainOf(GameObject* target) {
    std::vector<GameObject*> chain;
    for (GameObject* object = target; object != nullptr;) {
        chain.push_back(object);
        Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetGameObject() : nullptr;
    }
    return chain;
}

}  // namespace

PointerRouter::Pointer& PointerRouter::At(int pointerId, Vector2 position) {
    auto [it, inserted] = m_Pointers.try_emplace(pointerId);
    // Starting at the given position makes the first delta zero instead of a jump from the origin.
    if (inserted) {
        it->second.data.pointerId = pointerId;
        it->second.data.position = position;
    }
    return it->second;
}

GameObject* PointerRouter::Current(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : it->second.data.current.Get();
}

void PointerRouter::Track(UiSystem& ui, Pointer& pointer, Vector2 position) {
    // The delta needs the old position, so it is taken before the overwrite. `current` is set
    // before Hover so that enter and exit handlers see the new target.
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    GameObject* target = ui.Raycast(position);
    pointer.data.current = target;
    Hover(pointer, target);
}

// Compares the old and new chains and calls only on the difference: moving from one button to
// another in the same panel exits the first and enters the second, and the panel hears nothing.
// Exits go out before enters.
void PointerRouter::Hover(Pointer& pointer, GameObject* target) {
    const std::vector<GameObject*> chain = ChainOf(target);
    auto inChain = [&chain](GameObject* object) { return std::find(chain.begin(), chain.end(), object) != chain.end(); };
    for (const Handle<GameObject>& old : pointer.hovered) {
        GameObject* object = old.Get();
        if (object && !inChain(object)) {
            Deliver<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
        }
    }
    std::vector<Handle<GameObject>> hovered;
    for (GameObject* object : chain) {
        const bool wasHovered = std::any_of(pointer.hovered.begin(), pointer.hovered.end(),
                                            [object](const Handle<GameObject>& h) { return h.Get() == object; });
        if (!wasHovered) {
            Deliver<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
        }
        hovered.emplace_back(object);
    }
    pointer.hovered = std::move(hovered);
}

void PointerRouter::Down(UiSystem& ui, int pointerId, Vector2 position) {
    Pointer& pointer = At(pointerId, position);
    // A second down without an up (a lost release): finish the first press.
    if (pointer.pressed) Release(pointerId, true);
    // A cancelled Release erases the entry, which leaves the first reference dangling, so the
    // pointer is looked up or created again.
    Pointer& p = At(pointerId, position);
    Track(ui, p, position);
    PointerEventData& data = p.data;
    data.pressPosition = position;
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    p.pressed = true;

    GameObject* target = data.current.Get();
    GameObject* selectable = FindHandler<Selectable>(target);
    ui.SetSelectedObject(selectable);

    GameObject* pressed = FindHandler<IPointerDownHandler>(target);
    data.pressed = pressed;
    if (pressed) {
        Deliver<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // No down is delivered in this case; remembering the control lets Release match it for a
        // click.
        data.pressed = FindHandler<IPointerClickHandler>(target);
    }
    GameObject* dragged = FindHandler<IDragHandler>(target);
    data.dragged = dragged;
    Deliver<IInitializeDragHandler>(dragged, [&](IInitializeDragHandler& h) { h.OnInitializeDrag(data); });
}

void PointerRouter::Move(UiSystem& ui, int pointerId, Vector2 position) {
    Pointer& pointer = At(pointerId, position);
    Track(ui, pointer, position);
    if (!pointer.pressed) return;
    PointerEventData& data = pointer.data;
    GameObject* dragged = data.dragged.Get();
    if (!dragged) return;
    if (!data.dragging) {
        const bool past = !data.useDragThreshold ||
                          Vector2::Distance(position, data.pressPosition) >= ui.DragThreshold();
        if (!past) return;
        data.dragging = true;
        Deliver<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Dragging something else than the pressed control (a scroll view
        // under a button) takes the press away from the control.
        GameObject* pressed = data.pressed.Get();
        if (pressed && pressed != dragged) {
            Deliver<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // The up has already gone out: clearing the handle keeps Release from sending a second
            // one, and the flag rules out a click.
            data.eligibleForClick = false;
            data.pressed.Reset();
        }
    }
    // The movement that begins a drag also delivers its first drag. The handle is read again
    // because other handlers may have run since.
    Deliver<IDragHandler>(data.dragged.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::Up(UiSystem& ui, int pointerId, Vector2 position) {
    Pointer& pointer = At(pointerId, position);
    // Brings `current` to the release point, since Release picks the click and drop targets from
    // it.
    if (position != pointer.data.position) Move(ui, pointerId, position);
    Release(pointerId, false);
}

void PointerRouter::Cancel(int pointerId) {
    // For an unknown id, m_Pointers.at in Release would throw.
    if (!m_Pointers.count(pointerId)) return;
    Release(pointerId, true);
}

void PointerRouter::Release(int pointerId, bool cancelled) {
    Pointer& pointer = m_Pointers.at(pointerId);
    PointerEventData& data = pointer.data;
    if (pointer.pressed) {
        GameObject* target = data.current.Get();
        GameObject* pressed = data.pressed.Get();
        Deliver<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The click handler nearest the release target must be the pressed control itself, so
        // releasing on a button's label, with no click handler of its own, still counts. Dragging
        // the pressed control itself doesn't rule out the click.
        if (!cancelled && pressed && data.eligibleForClick && FindHandler<IPointerClickHandler>(target) == pressed) {
            Deliver<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        if (data.dragging) {
            if (!cancelled) {
                GameObject* drop = FindHandler<IDropHandler>(target);
                Deliver<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(data); });
            }
            // Sent on cancel too; only the drop is withheld then.
            Deliver<IEndDragHandler>(data.dragged.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        // Cleared after the calls above, so their handlers can still read the press and drag from
        // the event data.
        pointer.pressed = false;
        data.dragging = false;
        data.eligibleForClick = false;
        data.pressed.Reset();
        data.dragged.Reset();
    }
    // A finger leaves when it lifts; the mouse keeps hovering.
    if (pointerId != UiSystem::MousePointerId || cancelled) {
        // The exits read the pointer's entry, so it is erased only afterwards.
        Hover(pointer, nullptr);
        m_Pointers.erase(pointerId);
    }
}

}  // namespace engine

