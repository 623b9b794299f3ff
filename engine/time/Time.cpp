/*
 * Every query reads the Clock of the runtime that is current at the moment of the call, so no time
 * is kept here and results follow a change of runtime. SetTimeScale is the one writer.
 */
#include "engine/time/Time.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
Clock& CurrentClock() { return Runtime::Current().GetClock(); }
}  // namespace

float Time::Now() { return static_cast<float>(CurrentClock().time); }
double Time::NowPrecise() { return CurrentClock().time; }
float Time::DeltaTime() {
    const Clock& clock = CurrentClock();
    // Inside a fixed step a 0.033 s frame still reads as 0.02; the clock's own deltaTime is
    // untouched.
    return clock.inFixedStep ? FixedDeltaTime : clock.deltaTime;
}
float Time::UnscaledTime() { return static_cast<float>(CurrentClock().unscaledTime); }
float Time::UnscaledDeltaTime() { return CurrentClock().unscaledDeltaTime; }
float Time::FixedTime() { return static_cast<float>(CurrentClock().fixedTime); }
float Time::TimeScale() { return CurrentClock().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, is caught along with negatives.
    if (!(scale >= 0.0f)) {
        Log::Warning("Time scale {} refused; using 0", scale);
        scale = 0.0f;
    }
    CurrentClock().timeScale = scale;
}
long long Time::FrameCount() { return CurrentClock().frameCount; }
bool Time::InFixedStep() { return CurrentClock().inFixedStep; }

}  // namespace engine
