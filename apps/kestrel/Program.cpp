/*
 * Plays the game once from a set of options. Run registers the modules and scenes, picks the first
 * scene, opens a window if it can, and steps frames until a signal, a quit request or the time
 * limit ends the loop. Whatever makes it return 2 is checked before the scene loads. Frame lengths
 * come from the window or from the fixed frame time, and a headless run without an end is also
 * held back by FramePacer. Signals only raise a flag that the loop reads between frames, so the
 * screenshot check and the report still happen after an interrupt.
 */
#include "apps/kestrel/Program.h"

#include <csignal>
#include <ostream>

#include "apps/kestrel/FramePacer.h"
#include "content/input/KeyBindings.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolder.h"
#include "engine/app/EngineModules.h"
#include "engine/app/RunReport.h"
#include "engine/app/SystemMemory.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/RenderWorld.h"
#include "engine/window/Window.h"

namespace Kestrel::App {
namespace {

// The type the language lets a signal handler write. Once raised it stays 1 for the rest of the
// process.
volatile std::sig_atomic_t g_Interrupted = 0;

void OnInterrupt(int) { g_Interrupted = 1; }

// A build index, or the index of a scene name; nullopt when neither is known.
std::optional<int> ResolveScene(const engine::SceneManager& scenes, const std::optional<std::string>& wanted) {
    if (!wanted) {
        // The game starts at the splash scene; until it exists, the first registered scene.
        if (scenes.Has(0)) return 0;
        auto indexes = scenes.Indexes();
        if (indexes.empty()) return std::nullopt;
        return indexes.front();
    }
    // Names go before numbers, so a scene named "3" wins over build index 3.
    if (auto index = scenes.IndexOf(*wanted)) return index;
    int parsed = 0;
    try {
        size_t used = 0;
        parsed = std::stoi(*wanted, &used);
        // stoi stops at the first character that is not part of the number: "2nd" parses as 2 with
        // one of three characters used, and is refused here.
        if (used != wanted->size()) return std::nullopt;
    } catch (...) {
        // stoi throws both for text that is no number and for one too large for an int; either way
        // the scene is unknown.
        return std::nullopt;
    }
    if (scenes.Has(parsed)) return parsed;
    return std::nullopt;
}

std::string SceneNames(const engine::SceneManager& scenes) {
    std::string names;
    for (const auto& [index, name] : SceneList(scenes)) {
        names += (names.empty() ? "" : ", ") + name + " (" + std::to_string(index) + ")";
    }
    return names;
}

// The ordered json keeps insertion order, so these fields lead the report line and the modules'
// sections follow.
nlohmann::ordered_json BaseReport(engine::Runtime& runtime) {
    nlohmann::ordered_json report;
    report["scene"] = runtime.Scenes().ActiveSceneName();
    report["scene_index"] = runtime.Scenes().ActiveSceneIndex();
    report["frames"] = runtime.GetClock().frameCount;
    report["time"] = runtime.GetClock().time;
    report["unscaled_time"] = runtime.GetClock().unscaledTime;
    return report;
}

// Nothing looks at a headless run's frames: build none.
void KeepNoFrames(engine::Runtime& runtime) {
    auto* headless = dynamic_cast<engine::RenderBackendHeadless*>(&runtime.Module<engine::RenderWorld>().Backend());
    if (headless) headless->SetKeepsFrames(false);
}

}  // namespace

std::vector<std::pair<int, std::string>> SceneList(const engine::SceneManager& scenes) {
    std::vector<std::pair<int, std::string>> list;
    // The definition is used without a null check, since the indexes come from the same manager.
    for (int index : scenes.Indexes()) list.emplace_back(index, scenes.Definition(index)->name);
    return list;
}

// Registers the scenes in a short-lived runtime, without engine modules or a window, so that the
// help text can name them. The list holds its own strings and outlives that runtime.
std::vector<std::pair<int, std::string>> GameScenes() {
    engine::Runtime runtime;
    Content::RegisterScenes(runtime.Scenes());
    return SceneList(runtime.Scenes());
}

int Run(const Options& options, std::ostream& out) { return Run(options, out, {}); }

int Run(const Options& options, std::ostream& out, const BeforeFrame& beforeFrame) {
    engine::Runtime runtime;
    engine::RegisterEngineModules(runtime);
    engine::ApplicationState& app = runtime.App();
    app.headless = true;
    if (const std::optional<int> memory = engine::ReadSystemMemoryMB()) app.systemMemoryMB = *memory;
    Content::RegisterScenes(runtime.Scenes());
    const std::optional<int> first = ResolveScene(runtime.Scenes(), options.scene);
    if (!first) {
        engine::Log::Error("Unknown scene '{}'; the scenes are {}", engine::ShortPrintable(options.scene.value_or("")),
                           SceneNames(runtime.Scenes()));
        return 2;
    }
    std::optional<engine::ScriptedInputScript> script;
    if (options.inputFile) {
        engine::ScriptedInputResult loaded = engine::LoadScriptedInput(*options.inputFile);
        if (!loaded) {
            engine::Log::Error("{}", loaded.error);
            return 2;
        }
        script = std::move(loaded.script);
    }

    // The backends are chosen by name here, once. Without a display TryOpen
    // logs and answers null: the run stays headless.
    engine::WindowSettings windowSettings;
    windowSettings.backends = options.headless ? engine::WindowBackends::Headless() : engine::WindowBackends{};
    windowSettings.multisamples = 4;  // smooth edges where the driver offers it
    engine::Window* shown = engine::Window::TryOpen(runtime, windowSettings);
    // From here on a null window means that nothing is shown, whether opening failed or gave a
    // headless one. The code below tests only this pointer.
    engine::Window* window = shown && !shown->IsHeadless() ? shown : nullptr;
    if (!window) KeepNoFrames(runtime);
    if (options.screenshot) {
        if (!window) {
            engine::Log::Error("--screenshot needs a window; this run is headless and draws nothing");
            return 2;
        }
        window->RequestScreenshot(*options.screenshot, options.screenshotAt);
    }
    app.persistentDataPath = engine::ResolveDataFolder(options.dataDir);
    Content::InstallKeyBindings(runtime);
    if (script) runtime.Module<engine::InputSystem>().PlayScript(std::move(*script));

    // Installed before the scene loads, so a Ctrl+C during loading skips the main loop but still
    // reaches the report.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    runtime.Scenes().LoadSceneImmediately(*first);
    Content::EnsurePerformanceManager();
    // Fixed frames keep a run the same every time for the same scene and
    // input; a window follows the real clock unless a frame time was given.
    // A headless run with no end is paced to the real clock, so it plays
    // rather than racing through hours of game time.
    const bool realTime = window && !options.frameTimeSet;
    const bool paced = !window && !options.seconds;
    if (paced) {
        engine::Log::Info("Headless with no --seconds: the run follows the real clock until interrupted (Ctrl+C)");
    }
    FramePacer pacer(options.frameTime);
    while (!g_Interrupted && !engine::Application::IsQuitRequested()) {
        // The tolerance absorbs rounding in the summed frame times: with --seconds 1, a clock at
        // 0.9999999999 ends the run instead of stepping one more frame.
        if (options.seconds && runtime.GetClock().unscaledTime + 1e-9 >= *options.seconds) break;
        if (paced) pacer.WaitForNextFrame();
        // Called after the end check and the wait, so input fed here is followed directly by its
        // frame.
        if (beforeFrame) beforeFrame(runtime);
        runtime.Frame(realTime ? window->WaitForNextFrame() : options.frameTime);
    }
    int status = 0;
    if (window && options.screenshot && window->ScreenshotsWritten() == 0) {
        if (window->IsScreenshotPending()) {
            engine::Log::Error("The run ended before game time {} s: no screenshot was written", options.screenshotAt);
        } else {
            engine::Log::Error("The screenshot '{}' could not be written", *options.screenshot);
        }
        // Only the exit status changes; a requested report is still written.
        status = 1;
    }

    if (options.report) {
        nlohmann::ordered_json report = BaseReport(runtime);
        const nlohmann::ordered_json sections = runtime.Module<engine::RunReport>().Collect();
        // A section named like a base field, such as "time", replaces that field's value.
        for (const auto& [name, value] : sections.items()) report[name] = value;
        out << report.dump() << std::endl;
    }
    return status;
}

}  // namespace Kestrel::App
