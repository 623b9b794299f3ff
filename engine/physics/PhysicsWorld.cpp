/*
 * Keeps a Bullet world in step with the scene's Transforms. Colliders that can join a Rigidbody
 * become children of its compound shape; the others get a collision object of their own that
 * follows the Transform. OnFixedStep copies moved Transforms into Bullet, applies drag and move
 * targets, steps once, writes dynamic poses back and then runs the contact tracker. Synced poses
 * and serials remember what both sides last agreed on, so a difference means something other than
 * the simulation moved the object. Structural changes take the Bullet object out of the world,
 * rebuild it and put it back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/BulletParts.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/internal/physics/CollisionFilter.h"
#include "engine/internal/physics/ContactTracker.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kFriction = 0.6f;

// Weight of a child shape when the centre of mass is found automatically.
float VolumeOf(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    // The box is measured in the shape's own axes. The floor of 1e-6 keeps the weight of a flat
    // shape above zero, so it still counts in the weighted average.
    return std::max(extent.x() * extent.y() * extent.z(), 1e-6f);
}

// Puts a body's Bullet pose at its Transform, the interpolation pose too, so
// Bullet sees no motion between the two.
void PlaceAtTransform(BodyState& state, const Transform& transform) {
    state.syncedPosition = transform.Position();
    state.syncedRotation = transform.Rotation();
    state.syncedPoseSerial = transform.PoseSerial();
    // Bullet places a body by its centre of mass, so the offset is rotated and added: position
    // (5,0,0), no rotation and a centre of (0,1,0) give a Bullet origin of (5,1,0).
    const btTransform pose = ToBullet(state.syncedPosition + state.syncedRotation * state.centerOfMass,
                                      state.syncedRotation);
    state.body->setWorldTransform(pose);
    state.body->setInterpolationWorldTransform(pose);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : m_Bullet(std::make_unique<BulletParts>()),
      m_Filter(std::make_unique<CollisionFilter>()),
      m_Tracker(std::make_unique<ContactTracker>()) {
    m_Bullet->world.setGravity(ToBullet(m_Gravity));
    // Static objects never move unless we move them, and then we update their
    // bounds ourselves; Bullet would otherwise refresh every one each step.
    m_Bullet->world.setForceUpdateAllAabbs(false);
    // With this callback set, Bullet asks the filter about each new pair in place of its own group
    // and mask test.
    m_Bullet->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(m_Filter.get());
}

PhysicsWorld::~PhysicsWorld() { OnShutdown(); }

void PhysicsWorld::OnShutdown() {
    // A second call, such as the one from the destructor, finds m_Bullet gone and returns.
    if (!m_Bullet) return;
    // Objects leave before the Bullet world goes; normally the runtime has
    // already disabled every component, so these lists are empty.
    while (!m_Colliders.empty()) RemoveCollider(*m_Colliders.back());
    while (!m_Bodies.empty()) RemoveBody(*m_Bodies.back());
    m_Tracker->Clear();
    m_Bullet->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
    m_Bullet.reset();
}

int PhysicsWorld::BulletObjectCount() const { return m_Bullet ? m_Bullet->world.getNumCollisionObjects() : 0; }

btCollisionWorld& PhysicsWorld::BulletWorld() { return m_Bullet->world; }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_Gravity = gravity;
    if (!m_Bullet) return;
    m_Bullet->world.setGravity(ToBullet(gravity));
    // Bullet only updates awake bodies; sleeping ones must get it too.
    for (Rigidbody* body : m_Bodies) ApplyBodySettings(*body);
}

// ---- layers and ignore pairs -------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Warning("Physics: layers {} and {} must lie in 0..31", layerA, layerB);
        return;
    }
    // Nothing to do when the pair already is as asked: ignore = true on layers that do not collide
    // compares false with false and returns.
    if (m_Filter->LayersCollide(layerA, layerB) == !ignore) return;
    m_Filter->SetLayersCollide(layerA, layerB, !ignore);
    if (!m_Bullet) return;
    btCollisionObjectArray& objects = m_Bullet->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) RefreshPairs(*objects[i]);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !m_Filter->LayersCollide(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (m_Filter->IsIgnored(a, b) == ignore) return;
    m_Filter->SetIgnored(a, b, ignore);
    for (Collider* c : {&a, &b}) {
        if (c->m_World != this || !c->m_State) continue;
        if (c->m_State->object) {
            RefreshPairs(*c->m_State->object);
        } else if (c->m_State->compoundBody != nullptr) {
            // A collider in a compound has no Bullet object of its own, so the pairs of the whole
            // body are renewed.
            RefreshPairs(*c->m_State->compoundBody->m_State->body);
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return m_Filter->IsIgnored(a, b); }

void PhysicsWorld::RefreshPairs(btCollisionObject& object) {
    if (object.getBroadphaseHandle() == nullptr) return;
    // Dropping the proxy's pairs and re-inserting it lets the broadphase ask
    // the filter again.
    m_Bullet->world.refreshBroadphaseProxy(&object);
    m_Bullet->world.updateSingleAabb(&object);
    // Wakes a sleeping dynamic body, which could otherwise stay asleep on something it no longer
    // collides with. Bullet ignores this unforced call for static and kinematic objects.
    object.activate();
}

// ---- colliders -----------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    // The search starts at the collider's own object and takes the nearest Rigidbody registered
    // here. One that is not in this world is passed over, so the collider can belong to a body
    // further up.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body != nullptr && body->m_World == this) return body;
    }
    return nullptr;
}

bool PhysicsWorld::BuildColliderShape(Collider& collider) {
    ColliderState& state = *collider.m_State;
    state.builtScale = collider.ShapeScale();
    // The old shape goes first: it may read data the new build replaces.
    state.shape.reset();
    state.shape = collider.BuildShape(state.builtScale);
    return state.shape != nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_World != nullptr || !m_Bullet) return;
    if (!collider.m_State) collider.m_State = std::make_unique<ColliderState>();
    // When no shape can be built, m_World stays null: the collider counts as not added, and a
    // later call can try again.
    if (!BuildColliderShape(collider)) return;
    collider.m_World = this;
    // Registration numbers only grow, so they give the order in which colliders joined. A rebuild
    // keeps the number.
    collider.m_State->registration = ++m_Registrations;
    m_Colliders.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    if (collider.m_World != this) return;
    // Detach comes first: the collision object or compound must let go of the shape before it is
    // destroyed.
    Detach(collider);
    collider.m_World = nullptr;
    m_Colliders.erase(std::find(m_Colliders.begin(), m_Colliders.end(), &collider));
    collider.m_State->shape.reset();
    m_Filter->Forget(collider);
    // Ending pairs through Forget can run callbacks, so m_World and m_Colliders are already up to
    // date by then.
    if (notify) {
        m_Tracker->Forget(collider);
    } else {
        m_Tracker->Drop(collider);
    }
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider.m_World != this) return;
    // Takes the old shape out of use before BuildColliderShape destroys it. The registration and
    // the place in m_Colliders stay as they were.
    Detach(collider);
    if (!BuildColliderShape(collider)) {
        // The new setup is unusable: leave the world (the collider logged why).
        collider.m_World = nullptr;
        m_Colliders.erase(std::find(m_Colliders.begin(), m_Colliders.end(), &collider));
        m_Tracker->Forget(collider);
        return;
    }
    Attach(collider);
}

void PhysicsWorld::Attach(Collider& collider) {
    // Its receivers may change with its body.
    collider.m_State->hearingSerial = 0;
    Rigidbody* body = BodyFor(collider);
    // The nearest body decides. A collider that may join it becomes part of its compound, which is
    // rebuilt; any other gets its own object and is told which body it rides on, null when there
    // is none.
    if (body != nullptr && collider.CanJoinBody()) {
        collider.m_State->compoundBody = body;
        body->m_State->colliders.push_back(&collider);
        RebuildBody(*body);
    } else {
        AddStandalone(collider, body);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& state = *collider.m_State;
    // The body comes from the state and is not searched for again, because the hierarchy may have
    // changed since Attach.
    if (Rigidbody* body = state.compoundBody) {
        auto& list = body->m_State->colliders;
        list.erase(std::find(list.begin(), list.end(), &collider));
        state.compoundBody = nullptr;
        RebuildBody(*body);
    } else {
        RemoveStandalone(collider);
    }
}

void PhysicsWorld::AddStandalone(Collider& collider, Rigidbody* followed) {
    ColliderState& state = *collider.m_State;
    const auto* controller = dynamic_cast<const CharacterController*>(&collider);
    PhysicsObject& record = state.record;
    // Reset first, as the record may still describe an earlier attachment. Bullet's user pointer
    // refers to it, so it lives in the collider's state and not in a local.
    record = PhysicsObject{};
    record.collider = &collider;
    record.controller = controller != nullptr;
    record.body = controller ? nullptr : followed;
    record.trigger = !controller && collider.IsTrigger();
    record.layer = collider.Layer();
    if (controller != nullptr) {
        record.motion = PhysicsObject::Motion::Kinematic;
    } else if (followed != nullptr) {
        record.motion = followed->IsKinematic() ? PhysicsObject::Motion::Kinematic : PhysicsObject::Motion::Dynamic;
    }

    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.shape.get());
    object->setUserPointer(&record);
    object->setFriction(kFriction);
    collider.ShapePose(state.syncedPosition, state.syncedRotation);
    state.syncedPoseSerial = collider.GetTransform().PoseSerial();
    object->setWorldTransform(ToBullet(state.syncedPosition, state.syncedRotation));
    // A collider riding on a dynamic body is still kinematic to Bullet, since our syncs move it
    // and not the solver; record.motion keeps the class of the body.
    int flags = record.motion == PhysicsObject::Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                               : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Static objects sleep so Bullet neither refreshes their bounds nor tests
    // them against sleeping bodies; moving ones are always awake.
    object->forceActivationState(record.motion == PhysicsObject::Motion::Static ? ISLAND_SLEEPING
                                                                                 : DISABLE_DEACTIVATION);
    const int group = record.motion == PhysicsObject::Motion::Static ? btBroadphaseProxy::StaticFilter
                                                                     : btBroadphaseProxy::KinematicFilter;
    m_Bullet->world.addCollisionObject(object.get(), group, btBroadphaseProxy::AllFilter);
    state.object = std::move(object);
    // Keeps m_Standalone sorted by registration, however often colliders are removed and added
    // again: with 1, 2 and 5 in the list, 3 goes in before 5.
    const auto at = std::upper_bound(m_Standalone.begin(), m_Standalone.end(), state.registration,
                                     [](std::uint64_t r, const Collider* c) { return r < c->m_State->registration; });
    m_Standalone.insert(at, &collider);
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    ColliderState& state = *collider.m_State;
    if (!state.object) return;
    m_Standalone.erase(std::find(m_Standalone.begin(), m_Standalone.end(), &collider));
    m_Bullet->world.removeCollisionObject(state.object.get());
    state.object.reset();
}

// ---- bodies --------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.m_World != nullptr || !m_Bullet) return;
    if (!body.m_State) body.m_State = std::make_unique<BodyState>();
    BodyState& state = *body.m_State;
    state.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.m_Mass, nullptr, state.compound.get());
    info.m_friction = kFriction;
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    state.body = std::make_unique<btRigidBody>(info);
    state.record = PhysicsObject{};
    state.record.body = &body;
    state.record.children = &state.colliders;
    state.body->setUserPointer(&state.record);
    state.body->setLinearVelocity(ToBullet(body.m_Velocity));
    state.body->setAngularVelocity(ToBullet(body.m_AngularVelocity));
    body.m_World = this;
    m_Bodies.push_back(&body);
    // The slot gathers the pointers the per-step loops need. It must have the same index as the
    // body in m_Bodies, because RemoveBody erases both by that index.
    m_BodySlots.push_back({&body, &state, state.body.get(), &body.GetGameObject(), &body.GetTransform()});

    // Colliders already in the world that now belong to this body move over.
    std::vector<Collider*> adopted;
    // BodyFor can find this body only because m_World was set above. The colliders may have been
    // standalone or part of a body further up.
    for (Collider* c : m_Colliders) {
        if (BodyFor(*c) == &body) adopted.push_back(c);
    }
    for (Collider* c : adopted) Detach(*c);
    AddBulletBody(body);
    for (Collider* c : adopted) Attach(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.m_World != this) return;
    BodyState& state = *body.m_State;
    // The velocities are saved on the component, so AddBody can give them to a new Bullet body
    // when the Rigidbody returns.
    body.m_Velocity = FromBullet(state.body->getLinearVelocity());
    body.m_AngularVelocity = FromBullet(state.body->getAngularVelocity());
    // A copy, because Detach shortens state.colliders as it goes. Standalone riders are added
    // below, so that they too lose their link to the body.
    std::vector<Collider*> released = state.colliders;
    for (Collider* c : m_Colliders) {
        if (c->m_State->object && c->m_State->record.body == &body) released.push_back(c);
    }
    for (Collider* c : released) Detach(*c);
    RemoveBulletBody(body);
    // Pairs of its colliders that go on without it must not read its record
    // once the body is gone.
    m_Tracker->Unbind(state.record);
    // Cleared before the colliders attach again, or BodyFor would find this body once more.
    body.m_World = nullptr;
    const auto at = std::find(m_Bodies.begin(), m_Bodies.end(), &body);
    m_BodySlots.erase(m_BodySlots.begin() + (at - m_Bodies.begin()));
    m_Bodies.erase(at);
    state.body.reset();
    state.compound.reset();
    state.colliders.clear();
    // Without the body they become static (or join a body further up).
    for (Collider* c : released) Attach(*c);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    if (body.m_World != this) return;
    // The body leaves the Bullet world while its compound changes. Its velocities are carried
    // over, so gaining or losing a collider in flight does not stop it.
    const btVector3 linear = body.m_State->body->getLinearVelocity();
    const btVector3 angular = body.m_State->body->getAngularVelocity();
    RemoveBulletBody(body);
    AddBulletBody(body);
    body.m_State->body->setLinearVelocity(linear);
    body.m_State->body->setAngularVelocity(angular);
}

void PhysicsWorld::RefreshBodyMotion(Rigidbody& body) {
    if (body.m_World != this) return;
    RebuildBody(body);
    // Standalone colliders riding on the body change their motion class too.
    std::vector<Collider*> riders;
    for (Collider* c : m_Colliders) {
        if (c->m_State->object && c->m_State->record.body == &body) riders.push_back(c);
    }
    for (Collider* c : riders) {
        // A plain remove and add is enough, as the rider keeps its body; AddStandalone reads
        // IsKinematic again and sets the record to match.
        RemoveStandalone(*c);
        AddStandalone(*c, &body);
    }
}

void PhysicsWorld::RemoveBulletBody(Rigidbody& body) {
    btRigidBody* rigid = body.m_State->body.get();
    if (rigid->isInWorld()) m_Bullet->world.removeRigidBody(rigid);
}

void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    BodyState& state = *body.m_State;
    btCompoundShape& compound = *state.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

    const Transform& frame = body.GetTransform();
    const Vector3 bodyPosition = frame.Position();
    // ShapePose gives world poses, while compound children need poses relative to the body; the
    // inverse rotation converts them.
    const Quaternion inverseRotation = Quaternion::Inverse(frame.Rotation());
    struct Child {
        Vector3 position;
        Quaternion rotation;
        btCollisionShape* shape;
    };
    std::vector<Child> children;
    Vector3 weighted;
    float totalWeight = 0.0f;
    for (Collider* c : state.colliders) {
        Vector3 p;
        Quaternion r;
        c->ShapePose(p, r);
        Child child{inverseRotation * (p - bodyPosition), inverseRotation * r, c->m_State->shape.get()};
        const float weight = VolumeOf(*child.shape);
        // Sums up an average of the child origins weighted by box volume: weights 3 and 1 at x = 0
        // and x = 4 give (0 * 3 + 4 * 1) / 4 = 1. The children then sit at x = -1 and x = 3 in the
        // compound.
        weighted += child.position * weight;
        totalWeight += weight;
        children.push_back(child);
    }
    // A centre set on the Rigidbody wins over the computed one; a body with no colliders uses its
    // own origin.
    state.centerOfMass = body.m_CenterOfMassSet ? body.m_CenterOfMass
                         : totalWeight > 0.0f    ? weighted / totalWeight
                                                 : Vector3::Zero();
    for (const Child& child : children) {
        compound.addChildShape(ToBullet(child.position - state.centerOfMass, child.rotation), child.shape);
    }
    compound.recalculateLocalAabb();
}

void PhysicsWorld::AddBulletBody(Rigidbody& body) {
    // The order matters: the compound yields the centre of mass PlaceAtTransform needs and the
    // shapes the inertia is computed from, and mass and flags must be set by the time addRigidBody
    // looks at them.
    RebuildCompound(body);
    ApplyBodySettings(body);
    BodyState& state = *body.m_State;
    state.record.layer = body.GetGameObject().Layer();
    state.record.motion = body.m_IsKinematic ? PhysicsObject::Motion::Kinematic : PhysicsObject::Motion::Dynamic;
    PlaceAtTransform(state, body.GetTransform());
    const int group = body.m_IsKinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    m_Bullet->world.addRigidBody(state.body.get(), group, btBroadphaseProxy::AllFilter);
    // addRigidBody hands out world gravity; a body without gravity gets none.
    ApplyBodySettings(body);
    // Forced awake, so a body whose shapes changed is simulated again and not left sleeping.
    state.body->activate(true);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    if (!body.m_State || !body.m_State->body) return;
    BodyState& state = *body.m_State;
    btRigidBody& rigid = *state.body;
    btCompoundShape& compound = *state.compound;
    if (body.m_IsKinematic) {
        // Zero mass makes Bullet mark the body static; the flags set next replace that mark with
        // kinematic.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags((rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                ~btCollisionObject::CF_STATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound.getNumChildShapes() == 1) {
            // Bullet's compound inertia is a box around the children; one
            // child's own shape is the better answer.
            compound.getChildShape(0)->calculateLocalInertia(body.m_Mass, inertia);
        } else if (compound.getNumChildShapes() > 1) {
            compound.calculateLocalInertia(body.m_Mass, inertia);
        } else {
            // Mass 10 gives 1 about each axis; with zero inertia Bullet would not let contacts or
            // torques turn the body.
            inertia = btVector3(1, 1, 1) * (0.1f * body.m_Mass);  // a body without colliders still turns
        }
        rigid.setMassProps(body.m_Mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // A body that was kinematic must be able to sleep again, and Bullet's plain setter cannot
        // leave DISABLE_DEACTIVATION, so the state is forced. Other states are kept, so new
        // settings alone do not wake a sleeping body.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
    }
    // Turns the local inertia into world axes for the current orientation. The second call in
    // AddBulletBody comes after PlaceAtTransform and so uses the new one.
    rigid.updateInertiaTensor();
    // Bullet's own damping stays off because SyncBody applies the drag; with both, bodies would be
    // slowed twice.
    rigid.setDamping(0.0f, 0.0f);
    if (body.m_UseGravity && !body.m_IsKinematic) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBullet(m_Gravity));
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::TeleportBody(Rigidbody& body) {
    if (body.m_World != this) return;
    BodyState& state = *body.m_State;
    // A teleport carries no velocity, kinematic or not.
    PlaceAtTransform(state, body.GetTransform());
    m_Bullet->world.updateSingleAabb(state.body.get());
    state.body->activate(true);
}

// ---- stepping ------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    if (!m_Bullet || fixedDeltaTime <= 0.0f) return;
    // While the layer serial stands still no object has changed layer, and the per-object layer
    // checks can be skipped.
    const bool layersHeld = GameObject::LayerSerial() == m_LayersSeen;
    SyncStandalone(layersHeld, false);
    // Each body's own pass (its Transform, then its velocities going in)
    // touches no other body, so one walk does both.
    for (const BodySlot& slot : m_BodySlots) {
        SyncBodyTransform(slot, layersHeld);
        SyncBody(slot, fixedDeltaTime);
    }
    m_LayersSeen = GameObject::LayerSerial();

    // Zero sub-steps tells Bullet to advance by exactly the given time in one step, without its
    // own accumulator or interpolation.
    m_Bullet->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    ++m_StepCount;

    for (const BodySlot& slot : m_BodySlots) WriteBack(slot);
    // Triggers and meshes riding on dynamic bodies follow them now, so
    // queries before the next step see them where their bodies are. One on
    // a body that did not move has nothing to follow.
    SyncStandalone(GameObject::LayerSerial() == m_LayersSeen, true);
    // Runs last, so the Transforms and the riders already hold the result of the step.
    m_Tracker->AfterStep(m_Bullet->dispatcher);
}

void PhysicsWorld::SyncTransforms() {
    if (!m_Bullet) return;
    const bool layersHeld = GameObject::LayerSerial() == m_LayersSeen;
    SyncStandalone(layersHeld, false);
    for (const BodySlot& slot : m_BodySlots) SyncBodyTransform(slot, layersHeld);
    m_LayersSeen = GameObject::LayerSerial();
}

void PhysicsWorld::SyncStandalone(bool layersHeld, bool ridersOnly) {
    // Colliders that did not move (the static level, resting props) are left
    // alone. A sync may rebuild a collider, which changes the list, so the
    // moved ones are found first; and a failed rebuild ends pairs, whose
    // callbacks may sync again, so they are walked from a list of this
    // call's own (the member only keeps its room from step to step).
    std::vector<Collider*> moved;
    moved.swap(m_Moved);
    moved.clear();
    for (Collider* c : m_Standalone) {
        const ColliderState& state = *c->m_State;
        if (ridersOnly && (state.record.body == nullptr || state.record.motion != PhysicsObject::Motion::Dynamic)) {
            continue;
        }
        // An equal serial means the Transform has not changed since the last sync, so no pose has
        // to be worked out.
        if (state.syncedPoseSerial == c->GetTransform().PoseSerial() &&
            (layersHeld || state.record.layer == c->Layer())) {
            continue;
        }
        moved.push_back(c);
    }
    for (Collider* c : moved) {
        if (c->m_World == this && c->m_State->object) SyncCollider(*c);
    }
    moved.swap(m_Moved);
}

void PhysicsWorld::SyncBodyTransform(const BodySlot& slot, bool layersHeld) {
    BodyState& state = *slot.state;
    if (!layersHeld && slot.object->Layer() != state.record.layer) {
        state.record.layer = slot.object->Layer();
        RefreshPairs(*slot.rigid);
    }
    if (state.record.motion == PhysicsObject::Motion::Kinematic) {
        // Kinematic bodies are compared by pose, not by serial, and pushed without a teleport, so
        // Bullet can still derive a velocity from the move.
        PushKinematic(*slot.body);
        return;
    }
    // A body the simulation alone moved (or that sleeps) is left alone.
    const Transform& t = *slot.transform;
    if (t.PoseSerial() == state.syncedPoseSerial) return;
    // A new serial can also mean that the same pose was set again; then only the serial is taken
    // over, and a sleeping body is not woken.
    if (t.Position() != state.syncedPosition || t.Rotation() != state.syncedRotation) {
        TeleportBody(*slot.body);
    } else {
        state.syncedPoseSerial = t.PoseSerial();
    }
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider.m_State;
    const int layer = collider.Layer();
    if (layer != state.record.layer) {
        state.record.layer = layer;
        RefreshPairs(*state.object);
    }
    // The scale is baked into the shape, so a change needs a new one. The rebuild also places the
    // collider at its current pose, which leaves nothing more to sync.
    if (collider.ShapeScale() != state.builtScale) {
        RebuildCollider(collider);
        return;
    }
    Vector3 position;
    Quaternion rotation;
    collider.ShapePose(position, rotation);
    // Taken even when the pose turns out equal, or the collider would be listed as moved at every
    // sync.
    state.syncedPoseSerial = collider.GetTransform().PoseSerial();
    if (position == state.syncedPosition && rotation == state.syncedRotation) return;
    state.syncedPosition = position;
    state.syncedRotation = rotation;
    state.object->setWorldTransform(ToBullet(position, rotation));
    m_Bullet->world.updateSingleAabb(state.object.get());
}

void PhysicsWorld::SyncBody(const BodySlot& slot, float dt) {
    Rigidbody& body = *slot.body;
    BodyState& state = *slot.state;
    btRigidBody& rigid = *slot.rigid;
    if (state.record.motion == PhysicsObject::Motion::Kinematic) {
        Transform& t = body.GetTransform();
        // Targets are used once: they go to the Transform first and from there to Bullet through
        // PushKinematic.
        if (state.hasMovePosition) t.SetPosition(state.movePosition);
        if (state.hasMoveRotation) t.SetRotation(state.moveRotation);
        state.hasMovePosition = state.hasMoveRotation = false;
        PushKinematic(body);
    } else if (rigid.isActive()) {
        // For drag of zero or more this factor stays above zero however large drag * dt gets, so
        // drag slows a body but never reverses it. Drag 2 at dt 0.02 gives 1 / 1.04, about 0.96 of
        // the speed.
        rigid.setLinearVelocity(rigid.getLinearVelocity() * (1.0f / (1.0f + body.m_Drag * dt)));
        btVector3 spin = rigid.getAngularVelocity() * (1.0f / (1.0f + body.m_AngularDrag * dt));
        const float maxSpin = body.m_MaxAngularVelocity;
        // Comparing squares avoids a root, and the length is above zero whenever the division
        // runs. A spin of 10 with a limit of 7 is scaled by 0.7.
        if (spin.length2() > maxSpin * maxSpin) spin *= maxSpin / spin.length();
        rigid.setAngularVelocity(spin);
    } else if (state.preStepAsleep) {
        // The body was already asleep at the last snapshot, so the stored values still hold.
        return;
    }
    state.preStepAsleep = state.record.motion != PhysicsObject::Motion::Kinematic && !rigid.isActive();
    state.preStepLinear = rigid.getLinearVelocity();
    state.preStepAngular = rigid.getAngularVelocity();
    state.preStepCenter = rigid.getCenterOfMassPosition();
}

void PhysicsWorld::PushKinematic(Rigidbody& body) {
    BodyState& state = *body.m_State;
    const Vector3 position = body.GetTransform().Position();
    const Quaternion rotation = body.GetTransform().Rotation();
    if (position == state.syncedPosition && rotation == state.syncedRotation) return;
    state.syncedPosition = position;
    state.syncedRotation = rotation;
    // Bullet derives the kinematic velocity from the previous step's pose to
    // this one, so the interpolation pose is left alone.
    state.body->setWorldTransform(ToBullet(position + rotation * state.centerOfMass, rotation));
    m_Bullet->world.updateSingleAabb(state.body.get());
}

void PhysicsWorld::WriteBack(const BodySlot& slot) {
    btRigidBody& rigid = *slot.rigid;
    // Bullet moves no sleeping body (kinematic ones never sleep).
    if (!rigid.isActive()) return;
    BodyState& state = *slot.state;
    if (state.record.motion == PhysicsObject::Motion::Kinematic) return;
    Rigidbody& body = *slot.body;
    const float maxSpin = body.m_MaxAngularVelocity;
    // The solver can add spin beyond the limit SyncBody applied, so it is limited again.
    if (rigid.getAngularVelocity().length2() > maxSpin * maxSpin) {
        rigid.setAngularVelocity(rigid.getAngularVelocity() * (maxSpin / rigid.getAngularVelocity().length()));
    }
    const btTransform& pose = rigid.getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation()).Normalized();
    // The reverse of PlaceAtTransform: a Bullet origin of (5,1,0) with a centre of (0,1,0) and no
    // rotation gives position (5,0,0).
    const Vector3 position = FromBullet(pose.getOrigin()) - rotation * state.centerOfMass;
    Transform& t = body.GetTransform();
    t.SetPositionAndRotation(position, rotation);
    // Read back: a parent's pose can round the values, and the next step must
    // not mistake that for a teleport.
    state.syncedPosition = t.Position();
    state.syncedRotation = t.Rotation();
    state.syncedPoseSerial = t.PoseSerial();
}

}  // namespace engine
