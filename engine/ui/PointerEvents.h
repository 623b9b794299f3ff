// Pointer events and the interfaces controls implement to receive them.
//
// A pointer is the mouse, a finger or a scripted finger; the UiSystem routes
// each one to the top-most raycast target under it and delivers, walking up
// from that target to the first object with a handler for the event:
//   enter / exit   as the pointer comes over or leaves an object (every object
//                  on the way up from the target gets them; a finger leaves
//                  when it lifts),
//   down           on press, to the first down handler (if there is none, the
//                  first click handler becomes the pressed control),
//   initialize drag, on press, to the first drag handler (it may switch off
//                  the movement threshold),
//   begin drag / drag, once the pointer has moved past the threshold; if the
//                  drag handler is another control than the pressed one, the
//                  pressed one gets its up at once and no click,
//   up             on release, to the pressed control wherever the pointer is,
//   click          on release over the pressed control,
//   drop           on release after a drag, to the drop handler under the pointer,
//   end drag       after the drop; the event names the object under the pointer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    // Set false in OnInitializeDrag to receive drag events from the first movement.
    bool useDragThreshold = true;
    // The raycast target under the pointer now (on release: the drop target's object).
    Handle<GameObject> current;
    // The control that received the down, the one being dragged.
    Handle<GameObject> pressed;
    Handle<GameObject> dragged;
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IInitializeDragHandler {
public:
    virtual void OnInitializeDrag(PointerEventData& data) = 0;

protected:
    ~IInitializeDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};

class IDropHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;

protected:
    ~IDropHandler() = default;
};

}  // namespace engine
