#include "apps/kestrel/Program.h"

#include <csignal>
#include <ostream>

#include "content/input/KeyBindings.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolder.h"
#include "engine/app/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/window/Window.h"

namespace Kestrel::App {
namespace {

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
    if (auto index = scenes.IndexOf(*wanted)) return index;
    int parsed = 0;
    try {
        size_t used = 0;
        parsed = std::stoi(*wanted, &used);
        if (used != wanted->size()) return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    if (scenes.Has(parsed)) return parsed;
    return std::nullopt;
}

nlohmann::ordered_json BaseReport(engine::Runtime& runtime) {
    nlohmann::ordered_json report;
    report["scene"] = runtime.Scenes().ActiveSceneName();
    report["scene_index"] = runtime.Scenes().ActiveSceneIndex();
    report["frames"] = runtime.GetClock().frameCount;
    report["time"] = runtime.GetClock().time;
    report["unscaled_time"] = runtime.GetClock().unscaledTime;
    return report;
}

}  // namespace

int Run(const Options& options, std::ostream& out) {
    engine::Runtime runtime;
    engine::ApplicationState& app = runtime.App();
    app.headless = true;
    // Without a display TryOpen logs and answers null: the run stays headless.
    engine::Window* window = options.headless ? nullptr : engine::Window::TryOpen(runtime);
    if (options.screenshot) {
        if (window) {
            window->RequestScreenshot(*options.screenshot, options.screenshotAt);
        } else {
            engine::Log::Warning("--screenshot needs a window; this run is headless and draws nothing");
        }
    }
    app.persistentDataPath = engine::ResolveDataFolder(options.dataDir);
    if (app.persistentDataPath.empty()) {
        engine::Log::Error("No usable data folder; saved progress and settings will not persist");
    }

    Content::RegisterScenes(runtime.Scenes());
    Content::InstallKeyBindings(runtime);
    const std::optional<int> first = ResolveScene(runtime.Scenes(), options.scene);
    if (!first) {
        engine::Log::Error("Unknown scene '{}'", options.scene.value_or(""));
        return 2;
    }
    if (options.inputFile) {
        engine::ScriptedInputResult script = engine::LoadScriptedInput(*options.inputFile);
        if (!script) {
            engine::Log::Error("{}", script.error);
            return 2;
        }
        runtime.Module<engine::InputSystem>().PlayScript(std::move(script.script));
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    runtime.Scenes().LoadSceneImmediately(*first);
    // Headless runs advance by a fixed frame time as fast as they can, so the
    // same scene and input give the same run every time; a window follows the
    // real clock unless a frame time was given.
    const bool realTime = window && !options.frameTimeSet;
    while (!g_Interrupted && !engine::Application::IsQuitRequested()) {
        if (options.seconds && runtime.GetClock().unscaledTime + 1e-9 >= *options.seconds) break;
        runtime.Frame(realTime ? window->WaitForNextFrame() : options.frameTime);
    }
    if (window && window->IsScreenshotPending()) {
        engine::Log::Warning("The run ended before game time {} s: no screenshot was written", options.screenshotAt);
    }

    if (options.report) {
        nlohmann::ordered_json report = BaseReport(runtime);
        const nlohmann::ordered_json sections = runtime.Module<engine::RunReport>().Collect();
        for (const auto& [name, value] : sections.items()) report[name] = value;
        out << report.dump() << std::endl;
    }
    return 0;
}

}  // namespace Kestrel::App
