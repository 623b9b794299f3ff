// Throwing items out of the inventory into the world.
#include <memory>

#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/SightLine.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

// Just behind the entity's origin: where an item goes when a wall is too close to throw it.
constexpr float DropBehindWall = -0.2f;

}  // namespace

bool Inventory::TryDropItem(const std::shared_ptr<SaveableItem>& offered, bool removeFromInventory) {
    // Our own reference: `offered` may be the very slot (or equipped value)
    // that the removal below empties, which would leave it reading none.
    const std::shared_ptr<SaveableItem> item = offered;
    if (!item) return false;
    const ItemData* data = item->GetItemData();
    if (data == nullptr || !data->WorldObject() || !data->WorldObject()->IsValid()) return false;
    if (removeFromInventory && !RemoveItem(item.get())) return false;
    Drop(item, 1.0f);
    return true;
}

void Inventory::DropAllItems() {
    if (!m_Settings.DropItemsOnDeath) return;
    for (const auto& container : Containers()) {
        for (const auto& slot : *container) {
            if (!slot->HasItem()) continue;
            TryDropItem(slot->Item(), false);
            slot->SetItem(nullptr);
        }
    }
}

void Inventory::Drop(const std::shared_ptr<SaveableItem>& item, float heightFactor) {
    LivingEntity* entity = Entity();
    const engine::Transform& frame = entity != nullptr ? entity->GetTransform() : GetTransform();
    const engine::Vector3 origin = frame.Position();
    engine::Vector3 look = entity != nullptr ? entity->LookDirection.Get() : engine::Vector3::Zero();
    // Before the view has turned once the look is still zero; the body's
    // facing is the sound stand-in (a zero look would throw nothing anywhere).
    if (look.SqrMagnitude() < 1e-10f) look = frame.Forward();

    engine::RaycastHit wall;
    const bool blocked = FirstHitExcept(origin, origin + frame.Forward() * m_Settings.DropOffset.z,
                                        m_Settings.WallsLayer, engine::QueryTriggerInteraction::Ignore, &frame, wall);
    const engine::Vector3 offset =
        blocked
            ? engine::Vector3{0.0f, m_Settings.DropOffset.y * heightFactor, DropBehindWall}
            : engine::Vector3{m_Settings.DropOffset.x, m_Settings.DropOffset.y * heightFactor, m_Settings.DropOffset.z};
    const engine::Vector3 position = origin + frame.TransformDirection(offset);
    const engine::Quaternion rotation = blocked ? engine::Quaternion::LookRotation(look) : engine::Random::Rotation();

    engine::GameObject& copy = engine::Instantiate(*item->GetItemData()->WorldObject(), position, rotation);

    if (auto* body = copy.GetComponent<engine::Rigidbody>()) {
        auto* own = entity != nullptr ? entity->GetComponent<engine::Collider>() : nullptr;
        auto* dropped = copy.GetComponentInChildren<engine::Collider>();
        if (own != nullptr && dropped != nullptr) engine::Physics::IgnoreCollision(*own, *dropped);
        body->SetIsKinematic(false);
        if (!blocked) {
            body->AddTorque(engine::Random::Rotation().EulerAngles() * m_Settings.DropAngularFactor);
            body->AddForce(look * m_Settings.DropSpeed, engine::ForceMode::VelocityChange);
        }
    }
    m_Settings.DropSounds.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
    if (auto* pickup = copy.GetComponent<ItemPickup>()) pickup->SetItem(item);
}

}  // namespace Kestrel
