// The hub of the controllable first-person character: a living entity with
// the channels that its input, movement, camera, vitals, equipment, inventory
// and interface use to cooperate without calling each other. All of them
// exist from construction on.
#pragma once

#include <memory>

#include "core/entity/LivingEntity.h"
#include "core/events/Activity.h"
#include "engine/math/Vector.h"

namespace Kestrel {

class SaveableItem;
class EquipmentItem;
class FirstPersonCamera;
struct RaycastData;

class Player : public LivingEntity {
public:
    Player() = default;

    // Multiplies every ground speed; the equipment sets it.
    Value<float> MovementSpeedFactor{1.0f};
    // Fraction of the current step, 0 to 1.
    Value<float> MoveCycle{0.0f};
    // Sent once per completed step.
    Message<> MoveCycleEnded;
    // What the view points at, or none.
    Value<std::shared_ptr<Kestrel::RaycastData>> RaycastData;
    // A rise starts an interaction, a fall ends it.
    Value<bool> WantsToInteract{false};
    Value<bool> ObjectInProximity{false};
    // Nothing starts it; the pause menu force-stops it on resume.
    Activity Pause{"Pause"};
    // Set while the item wheel is open.
    Value<bool> ViewLocked{false};
    Value<float> Stamina{100.0f};
    Value<engine::Vector2> MoveInput;
    Value<engine::Vector2> LookInput;
    Value<float> ScrollValue{0.0f};
    Value<std::shared_ptr<SaveableItem>> EquippedItem;
    // The item model being wielded, or none.
    Value<engine::Handle<EquipmentItem>> ActiveEquipmentItem;
    Attempt<std::shared_ptr<SaveableItem>, bool> EquipItem;
    // Delay in seconds, 0 for now.
    Attempt<float> DestroyEquippedItem;
    Attempt<std::shared_ptr<SaveableItem>> SwapItems;
    Attempt<std::shared_ptr<SaveableItem>> ItemIsSwappable;
    // Their last execution times tell the equipment and the vitals when the item was last used.
    Attempt<> UseOnce;
    Attempt<> UseContinuously;
    Attempt<> ChangeFireMode;
    Attempt<> ChangeArms;
    // Movement force-starts and force-stops it.
    Activity Walk{"Walk"};
    // Movement and the player vitals both set a start tryer and the one set
    // last is in force. The rig adds the movement before the vitals, and
    // components start in creation order, so the vitals' tryer (stamina above
    // 0, pausing stamina regeneration) is the one asked.
    Activity Run{"Run"};
    Activity Crouch{"Crouch"};
    Activity Jump{"Jump"};
    Activity Aim{"Aim"};
    Activity Reload{"Reload"};
    Activity Healing{"Healing"};

    const engine::Handle<FirstPersonCamera>& Camera() const { return m_Camera; }
    // Wired by the player's template.
    void SetCamera(engine::Handle<FirstPersonCamera> camera) { m_Camera = std::move(camera); }

private:
    engine::Handle<FirstPersonCamera> m_Camera;
};

}  // namespace Kestrel
