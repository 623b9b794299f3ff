// The store's cipher: text to one line of Base64 over AES-256-CBC and back.
// Key and vector come from PBKDF2-HMAC-SHA1 (1000 iterations) over the
// password and salt: the first 32 derived bytes are the key, the next 16 the
// vector, so one pair always reads what it wrote and nothing else. A missing
// password or salt means the store's default (StoreSettings).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/Bytes.h"
#include "progress/Outcome.h"

namespace Kestrel {

class SaveCipher {
public:
    static constexpr int Iterations = 1000;

    static Outcome<std::string> EncryptString(std::string_view text, std::optional<std::string_view> password = {},
                                              std::optional<Bytes> salt = {});
    // The bytes come back as they were written; they are not checked to be UTF-8.
    static Outcome<std::string> DecryptString(std::string_view base64, std::optional<std::string_view> password = {},
                                              std::optional<Bytes> salt = {});

    static Outcome<Bytes> EncryptBytes(const Bytes& plain, std::optional<std::string_view> password = {},
                                       std::optional<Bytes> salt = {});
    static Outcome<Bytes> DecryptBytes(const Bytes& cipher, std::optional<std::string_view> password = {},
                                       std::optional<Bytes> salt = {});
};

}  // namespace Kestrel
