/*
 * Compares the game clock with one stored time; each Pause sets it afresh from now, so repeated
 * pauses restart the wait instead of adding up.
 */
#include "core/vitals/StatRegenData.h"

#include "engine/time/Time.h"

namespace Kestrel {

bool StatRegenData::CanRegenerate() const { return Enabled && engine::Time::Now() >= m_NextRegenTime; }

float StatRegenData::RegenDelta() const { return Speed * engine::Time::DeltaTime(); }

void StatRegenData::Pause() { m_NextRegenTime = engine::Time::Now() + PauseDuration; }

bool StatRegenData::IsPaused() const { return engine::Time::Now() < m_NextRegenTime; }

}  // namespace Kestrel
