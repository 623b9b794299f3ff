// Drops a batch of item pickups at random points inside its box volume, in
// the order of its list or in a random selection, with a sound at the start
// and end of the batch, an optional effect at each pickup, and the pickups'
// removal after a while. Scene bindings call SpawnItems.
#pragma once

#include <vector>

#include "core/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

namespace engine {
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace Kestrel {

class ItemSpawner final : public engine::Behaviour {
public:
    enum class SpawnType { InOrder = 0, Random = 1 };

    struct ItemToSpawn {
        // A template whose root carries an ItemPickup.
        engine::TemplateRef ItemPickup;
        int Amount = 1;
    };

    bool OneTimeSpawn = false;
    SpawnType m_SpawnType = SpawnType::InOrder;
    std::vector<ItemToSpawn> m_ItemsToSpawn;
    engine::Vector3 m_RandomRotation;
    engine::TemplateRef m_ParticleEffects;
    float m_CanSpawnDelay = 10.0f;
    float m_InitialItemSpawnDelay = 0.5f;
    float m_DelayBetweenItemSpawns = 0.1f;
    float m_ItemDestroyDelay = 15.0f;
    SoundPlayer m_StartSpawnAudio;
    SoundPlayer m_EndSpawnAudio;

    void SpawnItems(int maxSpawnCount);
    bool CanSpawn() const { return m_CanSpawn; }
    // Pickups made so far, in spawn order (for the scene's report and tests).
    int SpawnedTotal() const { return m_SpawnedTotal; }

protected:
    void Start() override;

private:
    engine::Routine SpawnRoutine(std::vector<engine::TemplateRef> batch);
    engine::Vector3 RandomPointInVolume() const;

    engine::Handle<engine::BoxCollider> m_Volume;
    engine::Handle<engine::AudioSource> m_AudioSource;
    float m_NextAllowedTime = 0.0f;
    bool m_CanSpawn = true;
    int m_SpawnedTotal = 0;
    engine::WaitForSeconds m_SpawnWait;
};

}  // namespace Kestrel
