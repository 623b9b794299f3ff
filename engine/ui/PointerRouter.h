// The state machine of each pointer: what it hovers, what it pressed, what it
// drags; turns down / move / up into the events of PointerEvents.h.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class UiSystem;

class PointerRouter {
public:
    void Down(UiSystem& ui, int pointerId, Vector2 position);
    void Move(UiSystem& ui, int pointerId, Vector2 position);
    void Up(UiSystem& ui, int pointerId, Vector2 position);
    void Cancel(int pointerId);
    // The object under the pointer at its last event, or nullptr.
    GameObject* Current(int pointerId) const;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        // Every object the pointer is over: the target and its ancestors.
        std::vector<Handle<GameObject>> hovered;
    };

    Pointer& At(int pointerId, Vector2 position);
    void Track(UiSystem& ui, Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, GameObject* target);
    void Release(int pointerId, bool cancelled);

    std::map<int, Pointer> m_Pointers;
};

}  // namespace engine
