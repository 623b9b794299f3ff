/*
 * Settles which password and salt the store uses and keeps that pair for the rest of the run.
 * Resolve starts from the build's defaults and lets each environment value replace its own half,
 * so one may be overridden without the other.
 */
#include "progress/StoreSettings.h"

#include <cstdlib>

#include "engine/log/Log.h"

// The build's defaults; a build may define its own with -D. Changing them makes
// every existing progress file unreadable.
#ifndef KESTREL_STORE_PASSWORD_DEFAULT
#define KESTREL_STORE_PASSWORD_DEFAULT "Kestrel-Progress-Store-7f3a91"
#endif
#ifndef KESTREL_STORE_SALT_DEFAULT
#define KESTREL_STORE_SALT_DEFAULT "4b3e72a95d11c06f"
#endif

namespace Kestrel {
namespace {

// Gives -1 for anything that is not a hex digit. Being constexpr, it serves both the compile-time
// check of the default salt and ParseSalt at run time.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool IsSaltHex(const char* text) {
    std::size_t length = 0;
    for (; text[length] != '\0'; ++length) {
        if (HexDigit(text[length]) < 0) return false;
    }
    return length == StoreSettings::SaltLength * 2;
}
static_assert(IsSaltHex(KESTREL_STORE_SALT_DEFAULT), "KESTREL_STORE_SALT_DEFAULT must be 16 hex digits");

const StoreSecrets& Secrets() {
    // The first caller resolves the pair, and changes to the environment after that have no
    // effect.
    static const StoreSecrets secrets =
        StoreSettings::Resolve(std::getenv("KESTREL_STORE_PASSWORD"), std::getenv("KESTREL_STORE_SALT"));
    return secrets;
}

}  // namespace

std::optional<Bytes> StoreSettings::ParseSalt(const std::string& hex) {
    if (hex.size() != SaltLength * 2) return std::nullopt;
    Bytes salt;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte, the high one first: "a0" gives 10 * 16 + 0 = 160.
        salt.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return salt;
}

StoreSecrets StoreSettings::Resolve(const char* passwordOverride, const char* saltOverride) {
    StoreSecrets secrets;
    secrets.password = KESTREL_STORE_PASSWORD_DEFAULT;
    if (passwordOverride != nullptr) {
        // A variable that is set but empty is treated as a mistake and logged, whereas an unset
        // one keeps the default silently.
        if (*passwordOverride != '\0') {
            secrets.password = passwordOverride;
        } else {
            engine::Log::Error("KESTREL_STORE_PASSWORD is empty; the build's default store password is used");
        }
    }

    std::optional<Bytes> salt = ParseSalt(KESTREL_STORE_SALT_DEFAULT);
    if (saltOverride != nullptr) {
        if (std::optional<Bytes> parsed = ParseSalt(saltOverride)) {
            salt = parsed;
        } else {
            engine::Log::Error("KESTREL_STORE_SALT is not 16 hex digits; the build's default store salt is used");
        }
    }
    // The default salt always parses, because the static_assert above stops a build whose default
    // is malformed; a refused override leaves that default in place.
    secrets.salt = *salt;
    return secrets;
}

const std::string& StoreSettings::DefaultPassword() { return Secrets().password; }

const Bytes& StoreSettings::DefaultSalt() { return Secrets().salt; }

}  // namespace Kestrel
