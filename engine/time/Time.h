// The clocks, read through the current runtime.
//
// The game clock advances by the frame's real time (capped at MaximumDeltaTime)
// times the time scale; the unscaled clock by the real time alone. Physics runs
// in fixed steps of 0.02 s of game clock, zero or more per frame; while a fixed
// step runs, DeltaTime() reads the fixed step.
#pragma once

namespace engine {

struct Clock {
    double time = 0.0;
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    // The real length of the frame being started, known before the clocks
    // advance so that input can be fed at the frame whose time it is due in.
    float upcomingRealDeltaTime = 0.0f;
    bool inFixedStep = false;
};

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    // How far apart two readings of a clock may be and still be the same
    // moment: frame times summed in floats drift, and a wait, a fixed step or
    // a delayed call due "now" must not slip to the next frame for it.
    static constexpr double ClockTolerance = 1e-7;

    static float Now();                 // game clock, seconds
    static double NowPrecise();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float FixedTime();
    static float TimeScale();
    // Negative scales are refused (kept at 0).
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
