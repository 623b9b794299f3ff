// Plays a parsed script into the InputSystem: at the start of each frame,
// every line whose time the frame's game time has reached is turned into the
// events a player would make. Control lines (an on-screen control or an
// interface button, by name) put a finger on its screen centre, so the press
// goes through the same routing as a real touch
// (a control hidden under a blocking panel is not pressed; the panel is).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector.h"

namespace engine {

class InputSystem;

class ScriptedInputPlayer {
public:
    // Scripted fingers are numbered from here, one per control name, so that
    // they never meet a device's finger ids.
    static constexpr int FirstFingerId = 1000;

    explicit ScriptedInputPlayer(ScriptedInputScript script) : m_Script(std::move(script)) {}

    // Feeds the lines due at `frameTime` (on the script's clock) and this
    // frame's share of the axis holds.
    void Feed(InputSystem& input, double frameTime);
    bool IsFinished() const { return m_Next >= m_Script.lines.size() && m_Holds.empty(); }

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Vector2 position;
    };

    void Run(InputSystem& input, const ScriptedInputLine& line);
    void Press(InputSystem& input, const ScriptedInputLine& line, bool release);
    void Lift(InputSystem& input, const ScriptedInputLine& line);
    Finger& FingerFor(const std::string& control);

    struct Hold {
        std::string axis;
        float value = 0.0f;
        double until = 0.0;
    };

    ScriptedInputScript m_Script;
    size_t m_Next = 0;
    std::map<std::string, Finger> m_Fingers;
    std::vector<Hold> m_Holds;
    int m_NextFinger = FirstFingerId;
};

}  // namespace engine
