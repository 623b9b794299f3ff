// The configuration of the progress store: the default password and salt,
// the store folder, the resource prefix and the progress document's name.
//
// The password and salt are build settings (KESTREL_STORE_PASSWORD_DEFAULT and
// KESTREL_STORE_SALT_DEFAULT, defined at compile time) that the environment can
// override (KESTREL_STORE_PASSWORD, KESTREL_STORE_SALT as 16 hex digits), read
// once at first use. Every build that must read existing files needs the same
// pair. They are secrets: never log or show them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "progress/Bytes.h"

namespace Kestrel {

struct StoreSecrets {
    std::string password;
    Bytes salt;
};

class StoreSettings {
public:
    // Appended to a folder to form the store's folder; document names follow it directly.
    static constexpr const char* FolderSuffix = "/KestrelSaves/";
    // Put before a document name to form the path of its fallback text resource.
    static constexpr const char* ResourcePrefix = "Saves/";
    // The name the progress document is stored under.
    static constexpr const char* ProgressFile = "progress.dat";
    static constexpr std::size_t SaltLength = 8;

    static const std::string& DefaultPassword();
    static const Bytes& DefaultSalt();

    // The pair in force given the two environment values (null when unset): a
    // value that is set replaces the build's default; a malformed salt is
    // refused with a log line that names the variable, not its value.
    static StoreSecrets Resolve(const char* passwordOverride, const char* saltOverride);

    // 16 hex digits to 8 bytes; none for anything else.
    static std::optional<Bytes> ParseSalt(const std::string& hex);
};

}  // namespace Kestrel
