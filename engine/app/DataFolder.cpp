#include "engine/app/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An environment variable set to "" counts as unset, as the XDG rules ask.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<fs::path> ChooseFolder(const std::optional<std::string>& commandLineDir) {
    if (commandLineDir && !commandLineDir->empty()) return fs::path(*commandLineDir);
    if (auto dir = Environment("KESTREL_DATA_DIR")) return fs::path(*dir);
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / "kestrel";
    }
    if (auto home = Environment("HOME")) return fs::path(*home) / ".local" / "share" / "kestrel";
    return std::nullopt;
}

}  // namespace

std::string ResolveDataFolder(const std::optional<std::string>& commandLineDir) {
    std::optional<fs::path> chosen = ChooseFolder(commandLineDir);
    if (!chosen) {
        Log::Error("No data folder: none of --data-dir, KESTREL_DATA_DIR, XDG_DATA_HOME or HOME is set; "
                   "progress and settings are not saved this run");
        return "";
    }

    std::error_code error;
    fs::path folder = fs::absolute(*chosen, error).lexically_normal();
    if (!error) fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        Log::Error("Data folder '{}' cannot be used ({}); progress and settings are not saved this run",
                   chosen->string(), error.message());
        return "";
    }

    std::string path = folder.string();
    // lexically_normal keeps a trailing separator from "dir/"; callers join names onto it.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace engine
