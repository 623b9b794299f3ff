// When and how fast a stat (health, stamina) grows back on its own. Every
// pause pushes the next regeneration time out again, so a steady stream of
// damage or effort keeps regeneration off.
#pragma once

namespace Kestrel {

class StatRegenData {
public:
    bool Enabled = true;
    // Seconds regeneration waits after each pause.
    float PauseDuration = 2.0f;
    // Units per second of game clock.
    float Speed = 10.0f;

    // Enabled, and the game clock is at or past the next regeneration time.
    bool CanRegenerate() const;
    // Speed times the game clock's frame time.
    float RegenDelta() const;
    // Regeneration waits PauseDuration seconds from now.
    void Pause();
    // True while a pause holds regeneration off (the game clock is before the next time).
    bool IsPaused() const;
    float NextRegenTime() const { return m_NextRegenTime; }

private:
    // Game-clock seconds.
    float m_NextRegenTime = 0.0f;
};

}  // namespace Kestrel
