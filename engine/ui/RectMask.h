// A rect mask clips everything below it to its rectangle, for drawing and for
// pointers alike: the rows of a scroll view outside its viewport are neither
// seen nor pressed.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Behaviour {
public:
    RectMask() = default;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
