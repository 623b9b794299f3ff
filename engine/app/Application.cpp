/*
 * Static access to the ApplicationState of the current Runtime. Nothing is cached here, so the
 * values a call reads or changes depend on which runtime is current at that moment. Setters and
 * requests only record what was asked; acting on it is left to whoever reads the state.
 */
#include "engine/app/Application.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {

ApplicationState& Application::State() { return Runtime::Current().App(); }
// Only raises a flag and returns, so the caller's code carries on after it.
void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::OpenURL(const std::string& url) {
    Log::Info("Open URL: {}", url);
    State().openedUrls.push_back(url);
}
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::SleepTimeout() { return State().sleepTimeout; }
void Application::SetSleepTimeout(int value) { State().sleepTimeout = value; }
int Application::ScreenWidth() { return State().screenWidth; }
int Application::ScreenHeight() { return State().screenHeight; }
int Application::SystemMemoryMB() { return State().systemMemoryMB; }
std::optional<RefreshRate> Application::DisplayRefreshRate() { return State().refreshRate; }
void Application::Vibrate() { ++State().vibrations; }
bool Application::IsHeadless() { return State().headless; }
const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }

}  // namespace engine
