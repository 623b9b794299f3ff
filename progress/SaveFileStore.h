// The encrypted file store: text documents kept by name under one base folder
// of the persistent data folder, each file one line of SaveCipher text.
//
// Saving never leaves a half-written document: the text goes to a temporary
// file beside the target, is synced, then renamed over the old file. A file
// that cannot be read back is moved aside under a backup name before anything
// can overwrite it, so a damaged or foreign file never costs the player the
// only copy. Failures are logged; nothing here throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "progress/Bytes.h"

namespace Kestrel {

// The steps of an atomic save, in order.
enum class SaveStep { WriteTemporary, SyncTemporary, ReplaceOld };

class SaveFileStore {
public:
    // `folder`, with StoreSettings::FolderSuffix appended unless it already
    // ends with it, becomes the base folder; it is created if missing.
    static void SetFolder(const std::string& folder);
    // None until SetFolder ran.
    static const std::optional<std::string>& GetFolder();
    // The persistent data folder plus the suffix; none while the data folder is unset.
    static std::optional<std::string> DefaultFolder();

    // The stored text of `name` (spaces and line ends around the stored line,
    // as an editor or a copy by hand leaves them, are allowed). With no file: the text resource named after it
    // (prefix + name without its extension) if there is one, else `fallback`.
    // An unreadable file is kept aside (KeepUnreadable) and gives `fallback`.
    static std::optional<std::string> Load(const std::string& name, std::optional<std::string> fallback = {},
                                           std::optional<std::string_view> password = {},
                                           std::optional<Bytes> salt = {});
    // False (with a logged error) when the text could not be stored; the old
    // file is then untouched.
    static bool Save(const std::string& name, std::string_view text, std::optional<std::string_view> password = {},
                     std::optional<Bytes> salt = {});

    // Moves the file of `name` aside under a free backup name and writes one
    // error line with `reason`. Returns the backup's path, none when there was
    // no file or it could not be moved.
    static std::optional<std::string> KeepUnreadable(const std::string& name, std::string_view reason);
    // Copies the file of `name` to a free backup name, leaving it in place
    // (a document read only in part, about to be saved over). Returns the
    // backup's path; none, with an error line, when there is nothing to copy
    // or the copy failed. Logs nothing on success: the caller says why.
    static std::optional<std::string> KeepCopy(const std::string& name);

    // Where the fallback text of `name` is looked up: the prefix, then the name
    // without the extension of its last component.
    static std::string ResourcePathOf(const std::string& name);

    // Reads a text resource of the game by path; none when there is no such resource.
    using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;
    static void SetResourceReader(ResourceReader reader);

    // Asked before each step of a save; answering false stops the save right
    // there, the way a crash would (nothing is cleaned up). For tests.
    using StepHook = std::function<bool(SaveStep step)>;
    static void SetStepHook(StepHook hook);

    // Forgets the folder, the resource reader and the hook.
    static void Reset();
};

}  // namespace Kestrel
