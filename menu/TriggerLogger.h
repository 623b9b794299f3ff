// A level-building aid: logs whatever enters its trigger, by name and tag.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class TriggerLogger final : public engine::Behaviour {
public:
    static constexpr const char* LogPrefix = "Trigger entered by";

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestrel
