/*
 * Chooses a batch of pickups at once and then spawns it over time. SpawnItems checks the cooldown,
 * builds the list in order or at random, and passes it to SpawnRoutine, which plays the sounds,
 * places each pickup at a point from RandomPointInVolume and arranges its removal. Start has to
 * run first, as it supplies the volume, the audio source and the wait between pickups.
 */
#include "level/ItemSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "items/interaction/ItemPickup.h"

namespace Kestrel {

void ItemSpawner::Start() {
    m_Volume = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    m_AudioSource = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    // Built once here: changing m_DelayBetweenItemSpawns later has no effect on the wait.
    m_SpawnWait = engine::WaitForSeconds{m_DelayBetweenItemSpawns};
    if (!m_Volume) {
        engine::Log::Warning("Item spawner on '{}' has no box volume; pickups appear at its origin",
                             GetGameObject().Name());
    }
}

void ItemSpawner::SpawnItems(int maxSpawnCount) {
    const float now = engine::Time::Now();
    // A refused call leaves the cooldown as it is. The comparison is strict, so a call exactly at
    // the allowed time is refused too.
    if (!m_CanSpawn || !(now > m_NextAllowedTime)) return;
    m_NextAllowedTime = now + m_CanSpawnDelay;
    const int entries = static_cast<int>(m_ItemsToSpawn.size());
    // The cap is the number of entries, not the sum of their Amounts.
    const int n = std::clamp(maxSpawnCount, 0, entries);

    std::vector<engine::TemplateRef> batch;
    if (m_SpawnType == SpawnType::InOrder) {
        // Counted per batch: a batch asked for while the last one still spawns starts from 0 too.
        int spawned = 0;
        for (const ItemToSpawn& entry : m_ItemsToSpawn) {
            // With amounts 2, 1 and 4 and n = 3, the batch is two of the first entry and one of
            // the second.
            for (int i = 0; i < entry.Amount && spawned < n; ++i) {
                batch.push_back(entry.ItemPickup);
                ++spawned;
            }
            if (spawned >= n) break;
        }
    } else {
        for (int k = 0; k < n; ++k) {
            // A partial shuffle: position k gets an entry from k onwards, so no entry is used
            // twice. It reorders m_ItemsToSpawn itself, and Amount plays no part.
            const int j = engine::Random::Range(k, entries);
            auto& a = m_ItemsToSpawn[static_cast<size_t>(k)];
            auto& b = m_ItemsToSpawn[static_cast<size_t>(j)];
            if (a.ItemPickup != b.ItemPickup) std::swap(a, b);
            batch.push_back(m_ItemsToSpawn[static_cast<size_t>(k)].ItemPickup);
        }
    }
    StartRoutine(SpawnRoutine(std::move(batch)));
}

// Draws from the world-axis bounds of the box's eight corners, so with a rotated box the point may
// lie outside the box itself.
engine::Vector3 ItemSpawner::RandomPointInVolume() const {
    const engine::BoxCollider* box = m_Volume.Get();
    if (box == nullptr) return GetTransform().Position();
    engine::Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
    engine::Vector3 hi = -lo;
    const engine::Vector3 half = box->Size() * 0.5f;
    // Bits 0, 1 and 2 of the counter pick the sign on x, y and z: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local{box->Center().x + ((corner & 1) ? half.x : -half.x),
                                    box->Center().y + ((corner & 2) ? half.y : -half.y),
                                    box->Center().z + ((corner & 4) ? half.z : -half.z)};
        const engine::Vector3 world = GetTransform().TransformPoint(local);
        lo = engine::Vector3::Min(lo, world);
        hi = engine::Vector3::Max(hi, world);
    }
    return {engine::Random::Range(lo.x, hi.x), engine::Random::Range(lo.y, hi.y), engine::Random::Range(lo.z, hi.z)};
}

engine::Routine ItemSpawner::SpawnRoutine(std::vector<engine::TemplateRef> batch) {
    co_await engine::WaitForSeconds{m_InitialItemSpawnDelay};
    m_StartSpawnAudio.Play(SelectionMethod::RandomExcludeLast, m_AudioSource.Get(), 1.0f);
    for (const engine::TemplateRef& pickup : batch) {
        if (!pickup) continue;
        // Made positive so that a setting of -30 still gives an ordered range, -30 to 30.
        const engine::Vector3 r{std::fabs(m_RandomRotation.x), std::fabs(m_RandomRotation.y),
                                std::fabs(m_RandomRotation.z)};
        const engine::Quaternion rotation = engine::Quaternion::Euler(
            engine::Random::Range(-r.x, r.x), engine::Random::Range(-r.y, r.y), engine::Random::Range(-r.z, r.z));
        const engine::Vector3 position = RandomPointInVolume();
        engine::GameObject& made = engine::Instantiate(*pickup, position, rotation);
        ++m_SpawnedTotal;
        if (auto* item = made.GetComponent<ItemPickup>()) {
            item->StartRoutine(item->StartDestroyAfter(m_ItemDestroyDelay));
        } else {
            engine::Destroy(made, m_ItemDestroyDelay);
        }
        if (m_ParticleEffects) engine::Instantiate(*m_ParticleEffects, position, rotation);
        co_await m_SpawnWait;
    }
    // Closed only when the batch ends; until then the cooldown alone holds back another call.
    if (OneTimeSpawn) m_CanSpawn = false;
    m_EndSpawnAudio.Play(SelectionMethod::RandomExcludeLast, m_AudioSource.Get(), 1.0f);
}

}  // namespace Kestrel
