/*
 * Keeps named documents as encrypted files under one base folder, with the folder, resource reader
 * and step hook held in a single shared state. SetFolder has to run first: until then PathOf
 * yields no path, so loads give their fallback and saves return false. A load reads the file,
 * trims it and decrypts it, and a failure in reading or decrypting sends the file through
 * KeepUnreadable before the fallback is returned. A save encrypts first and touches the disk only
 * when that worked.
 */
#include "progress/SaveFileStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "progress/AtomicFile.h"
#include "progress/SaveCipher.h"
#include "progress/StoreSettings.h"

namespace Kestrel {
namespace {

namespace fs = std::filesystem;

// The game's text resources, through the current runtime's registry.
std::optional<std::string> ReadTextResource(const std::string& path) {
    // Without a current runtime there is no registry to ask; this counts as a missing resource, so
    // Load goes on to its fallback.
    if (!engine::Runtime::HasCurrent()) return std::nullopt;
    engine::Resources& resources = engine::Runtime::Current().Module<engine::Resources>();
    if (!resources.Contains(path)) return std::nullopt;
    auto asset = resources.Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text;
}

// The initial values here are also what Reset restores, so after a Reset the reader is
// ReadTextResource again, not an empty function.
struct StoreState {
    std::optional<std::string> baseFolder;
    SaveFileStore::ResourceReader resourceReader = ReadTextResource;
    SaveFileStore::StepHook stepHook;
};

// Built on first use, so it does not depend on the order in which other files' static objects are
// initialized.
StoreState& State() {
    static StoreState state;
    return state;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The length is compared first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The file of `name`, or none (with an error line) while no folder is set.
std::optional<std::string> PathOf(const std::string& name) {
    const std::optional<std::string>& folder = State().baseFolder;
    if (!folder) {
        engine::Log::Error("The save file store was used for '{}' before its folder was set", name);
        return std::nullopt;
    }
    // Plain joining works because SetFolder makes the folder end with the suffix and its slash:
    // "/data" and "progress.dat" give "/data/KestrelSaves/progress.dat".
    return *folder + name;
}

bool CreateParentFolders(const std::string& path, std::string& error) {
    const std::size_t slash = path.rfind('/');
    // With no slash the file lies in the current folder, and a slash at index 0 means the root;
    // neither needs creating. A name such as "a/b.dat" does need its subfolder "a".
    if (slash == std::string::npos || slash == 0) return true;
    std::error_code code;
    fs::create_directories(path.substr(0, slash), code);
    if (code) {
        error = "cannot create the folder " + path.substr(0, slash) + ": " + code.message();
        return false;
    }
    return true;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    // Only the file's own bad bit counts as a failure. An empty file sets the fail bit on the
    // output stream instead and comes back as an empty string, not as none.
    if (file.bad()) return std::nullopt;
    return content.str();
}

std::string_view TrimmedLine(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    // For "  abc\r\n" the first kept index is 2 and the last is 4, so the length is 4 - 2 + 1 = 3.
    // The result points into the given text, which must outlive it.
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

// The first of path.unreadable, path.unreadable-2, ... that is not taken, so
// an older backup is never overwritten by a newer one.
std::string FreeBackupPath(const std::string& path) {
    const std::string base = path + ".unreadable";
    std::error_code code;
    if (!fs::exists(base, code)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!fs::exists(candidate, code)) return candidate;
    }
}

}  // namespace

void SaveFileStore::SetFolder(const std::string& folder) {
    std::string base = folder;
    if (!EndsWith(base, StoreSettings::FolderSuffix)) base += StoreSettings::FolderSuffix;
    std::error_code code;
    fs::create_directories(base, code);
    // The folder is set even when it could not be created; each Save tries again through
    // CreateParentFolders.
    if (code) engine::Log::Error("Cannot create the save folder {}: {}", base, code.message());
    State().baseFolder = std::move(base);
}

const std::optional<std::string>& SaveFileStore::GetFolder() { return State().baseFolder; }

std::optional<std::string> SaveFileStore::DefaultFolder() {
    const std::string& data = engine::Application::PersistentDataPath();
    if (data.empty()) return std::nullopt;
    return data + StoreSettings::FolderSuffix;
}

std::string SaveFileStore::ResourcePathOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot counts only after the last slash: "progress.dat" becomes "Saves/progress", while
    // "v1.2/notes" keeps its full name and becomes "Saves/v1.2/notes".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return StoreSettings::ResourcePrefix + (hasExtension ? name.substr(0, dot) : name);
}

std::optional<std::string> SaveFileStore::Load(const std::string& name, std::optional<std::string> fallback,
                                               std::optional<std::string_view> password, std::optional<Bytes> salt) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) return fallback;

    std::error_code code;
    if (!fs::exists(*path, code)) {
        // An empty reader function skips the lookup. Resource text is returned as it is, without
        // decryption, unlike the text of a stored file.
        if (const ResourceReader& reader = State().resourceReader) {
            if (std::optional<std::string> resource = reader(ResourcePathOf(name))) return resource;
        }
        return fallback;
    }

    const std::optional<std::string> stored = ReadWhole(*path);
    if (!stored) {
        // The file exists but gave no content; moving it aside stops the next Save of this name
        // from replacing it.
        KeepUnreadable(name, "the file cannot be read");
        return fallback;
    }
    // Writing stays one bare line; reading forgives what surrounds it.
    Outcome<std::string> text = SaveCipher::DecryptString(TrimmedLine(*stored), password, std::move(salt));
    if (!text) {
        KeepUnreadable(name, text.Error());
        return fallback;
    }
    return std::move(text).Value();
}

bool SaveFileStore::Save(const std::string& name, std::string_view text, std::optional<std::string_view> password,
                         std::optional<Bytes> salt) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) return false;

    Outcome<std::string> cipher = SaveCipher::EncryptString(text, password, std::move(salt));
    std::string error;
    // The steps run in order and stop at the first failure: encrypt, create the folders, replace
    // the file. Each puts its reason in the same error text, which the logging below relies on.
    if (!cipher) {
        error = cipher.Error();
    } else if (CreateParentFolders(*path, error) && AtomicFile::Replace(*path, cipher.Value(), State().stepHook, error)) {
        return true;
    }
    // An empty error means the test hook stopped the save, as a crash would.
    if (error.empty()) {
        engine::Log::Warning("Saving '{}' stopped before it finished", name);
    } else {
        std::error_code code;
        // This check only chooses the message, so that a kept file is mentioned only when there is
        // one.
        if (fs::exists(*path, code)) {
            engine::Log::Error("Could not save '{}' ({}); the previous file is kept", name, error);
        } else {
            engine::Log::Error("Could not save '{}' ({})", name, error);
        }
    }
    return false;
}

std::optional<std::string> SaveFileStore::KeepUnreadable(const std::string& name, std::string_view reason) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) return std::nullopt;
    std::error_code code;
    if (!fs::exists(*path, code)) {
        engine::Log::Error("'{}' is unreadable ({})", name, reason);
        return std::nullopt;
    }

    const std::string backup = FreeBackupPath(*path);
    // The backup lies in the same folder, so this is a plain rename. It frees the original name,
    // and the next Load finds no file and turns to the resource or the fallback.
    fs::rename(*path, backup, code);
    if (code) {
        engine::Log::Error("'{}' is unreadable ({}) and could not be kept as {}: {}", name, reason, backup,
                           code.message());
        return std::nullopt;
    }
    engine::Log::Error("'{}' is unreadable ({}); it was kept as {}", name, reason, backup);
    return backup;
}

std::optional<std::string> SaveFileStore::KeepCopy(const std::string& name) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) return std::nullopt;
    const std::string backup = FreeBackupPath(*path);
    std::error_code code;
    // With the none option an existing target is an error, so a backup name taken since
    // FreeBackupPath looked is not overwritten. A missing source is reported through the same
    // code.
    fs::copy_file(*path, backup, fs::copy_options::none, code);
    if (code) {
        engine::Log::Error("'{}' could not be kept as {}: {}", name, backup, code.message());
        return std::nullopt;
    }
    return backup;
}

void SaveFileStore::SetResourceReader(ResourceReader reader) { State().resourceReader = std::move(reader); }

void SaveFileStore::SetStepHook(StepHook hook) { State().stepHook = std::move(hook); }

void SaveFileStore::Reset() { State() = StoreState{}; }

}  // namespace Kestrel
