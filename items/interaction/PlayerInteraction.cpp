/*
 * Each update finds the camera, picks the best visible object, publishes a change of target
 * through the player's RaycastData, and then feeds the running interaction. Presses arrive
 * separately through the WantsToInteract listener, which reads the published data instead of
 * searching again. The look target and the object being interacted with are kept apart, so a held
 * interaction stays with the object it began on even if the view moves away.
 */
#include "items/interaction/PlayerInteraction.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "items/interaction/InteractiveObject.h"
#include "items/interaction/RaycastData.h"
#include "items/interaction/SightLine.h"

namespace Kestrel {
namespace {

// Worse than any real angle: what the search starts from.
constexpr float NoCandidateAngle = 1000.0f;
// How far past the object's origin the sight line reaches, so it ends inside the object.
constexpr float SightLineOvershoot = 0.05f;

// Result in degrees, 0 to 180. A zero-length vector has no direction and counts as 0. The clamp
// matters because rounding can push the cosine slightly past 1, where acos returns NaN.
float AngleBetween(engine::Vector3 from, engine::Vector3 to) {
    const float lengths = from.Magnitude() * to.Magnitude();
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp(engine::Vector3::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

void PlayerInteraction::Awake() {
    Kestrel::Player* player = Player();
    if (player == nullptr) {
        engine::Log::Error("PlayerInteraction on '{}' has no player above it; it is disabled", Name());
        SetEnabled(false);
        return;
    }
    player->WantsToInteract.AddChangeListener(Callback<bool>::Bind(this, &PlayerInteraction::OnWantsToInteractChanged));
}

bool PlayerInteraction::FindCamera() {
    // The camera found is kept, so the search below the player runs again only if the handle has
    // become empty.
    if (m_Settings.WorldCamera) return true;
    if (Kestrel::Player* player = Player()) {
        m_Settings.WorldCamera = engine::Handle<engine::Camera>(player->GetComponentInChildren<engine::Camera>());
    }
    return static_cast<bool>(m_Settings.WorldCamera);
}

void PlayerInteraction::Update() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    if (!FindCamera()) {
        engine::Log::Error("PlayerInteraction on '{}' has no world camera; it is disabled", Name());
        SetEnabled(false);
        return;
    }
    SelectLookTarget(*player, m_Settings.WorldCamera->GetTransform());
    // Runs after the selection and uses the object stored at the press, not the current look
    // target.
    if (InteractiveObject* current = m_CurrentInteractable.Get()) current->OnInteractionUpdate(*player);
}

// Gathers colliders around the eye, triggers included, and keeps those whose sight line reaches
// them first. The angle is measured to the object's origin, not to the collider's surface. On
// equal angles the earlier one wins.
engine::Collider* PlayerInteraction::FindBestCandidate(const engine::Transform& view, float& bestAngle) const {
    const engine::Vector3 eye = view.Position();
    // Passed to the sight test as the transform to leave out, so the player's own body does not
    // hide what is in front of it.
    const engine::Transform* self = Player() != nullptr ? &Player()->GetTransform() : nullptr;
    engine::Collider* best = nullptr;
    bestAngle = NoCandidateAngle;
    const auto nearby = engine::Physics::OverlapSphere(eye, m_Settings.InteractionDistance, m_Settings.LayerMask,
                                                       engine::QueryTriggerInteraction::Collide);
    for (engine::Collider* collider : nearby) {
        auto* object = collider->GetComponent<InteractiveObject>();
        if (object == nullptr) continue;
        const engine::Vector3 target = object->GetTransform().Position();
        const engine::Vector3 toTarget = target - eye;
        const float distance = toTarget.Magnitude();
        // An object right at the eye has no usable direction; zero avoids dividing by a vanishing
        // distance.
        const engine::Vector3 direction = distance > 1e-5f ? toTarget / distance : engine::Vector3::Zero();
        engine::RaycastHit hit;
        if (!FirstHitExcept(eye, target + direction * SightLineOvershoot, m_Settings.LayerMask,
                            engine::QueryTriggerInteraction::UseGlobal, self, hit)) {
            continue;
        }
        // Something else was hit first, so this candidate is hidden.
        if (hit.collider != collider) continue;
        const float angle = AngleBetween(view.Forward(), toTarget);
        if (angle < bestAngle) {
            bestAngle = angle;
            best = collider;
        }
    }
    return best;
}

void PlayerInteraction::SelectLookTarget(Kestrel::Player& player, const engine::Transform& view) {
    const std::shared_ptr<RaycastData> previous = player.RaycastData.Get();
    InteractiveObject* previousObject = previous ? previous->InteractiveObject() : nullptr;
    float bestAngle = NoCandidateAngle;
    engine::Collider* best = FindBestCandidate(view, bestAngle);

    // With the default limit of 30, a candidate at 12 degrees is selected. No candidate leaves the
    // angle at 1000, which leads to the clearing branch below.
    if (best != nullptr && bestAngle < m_Settings.MaxInteractionAngle) {
        // While the view stays on one collider the same RaycastData is kept, including its
        // interactable flag; enabling or disabling the object shows up once a new one is made.
        if (previous && previous->Collider() == best) return;
        auto* object = best->GetComponent<InteractiveObject>();
        auto data = std::make_shared<RaycastData>(best, object);
        // Published before the hooks run, so a hook that reads the player's RaycastData sees the
        // new target.
        player.RaycastData.Set(data);
        if (!data->IsInteractable()) {
            if (previousObject != nullptr) previousObject->OnRaycastEnd(player);
        } else if (!previous || object == previousObject) {
            object->OnRaycastUpdate(player);
        } else {
            object->OnRaycastStart(player);
        }
    } else if (bestAngle > m_Settings.MaxInteractionAngle) {
        player.RaycastData.Set(nullptr);
        if (previous && previous->IsInteractable() && previousObject != nullptr) previousObject->OnRaycastEnd(player);
    }
}

void PlayerInteraction::OnWantsToInteractChanged(bool wants) {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    const std::shared_ptr<RaycastData> data = player->RaycastData.Get();
    // Compared with the new value to tell a press from a release; a press without an interactable
    // target starts nothing.
    const bool was = player->WantsToInteract.GetPrevious();

    if (data && !was && wants && data->IsInteractable()) {
        if (InteractiveObject* object = data->InteractiveObject()) {
            object->OnInteractionStart(*player);
            // Held as a handle because starting can already destroy the object, as a pickup taken
            // at once does; updates and the release then find none.
            m_CurrentInteractable = engine::Handle<InteractiveObject>(object);
        }
    }
    if (was && !wants) {
        if (InteractiveObject* current = m_CurrentInteractable.Get()) current->OnInteractionEnd(*player);
        m_CurrentInteractable.Reset();
    }
}

}  // namespace Kestrel
