#include <gtest/gtest.h>

#include <string>

#include "progress/Aes256Cbc.h"
#include "progress/Pbkdf2.h"
#include "progress/SaveCipher.h"

namespace Kestrel {
namespace {

// The key is derived once per password and salt and kept; switching between
// pairs must never encrypt with the other pair's key.
TEST(CipherKeyCache, AlternatingPasswordsAndSaltsEachUseTheirOwnKey) {
    const Bytes saltA{1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes saltB{8, 7, 6, 5, 4, 3, 2, 1};
    struct Pair {
        const char* why;
        std::string password;
        Bytes salt;
    };
    const Pair pairs[] = {
        {"first pair", "alpha", saltA},
        {"another password, same salt", "beta", saltA},
        {"the first password again", "alpha", saltA},
        {"the first password, another salt", "alpha", saltB},
        {"the first pair once more", "alpha", saltA},
    };
    const Bytes plain{'s', 'a', 'v', 'e', 'd'};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.why);
        const Outcome<Bytes> cipher = SaveCipher::EncryptBytes(plain, pair.password, pair.salt);
        ASSERT_TRUE(cipher);
        // Worked out afresh, with no cache, from the same pair.
        const Bytes derived = Pbkdf2::DeriveHmacSha1(pair.password, pair.salt, SaveCipher::Iterations,
                                                     Aes256Cbc::KeyLength + Aes256Cbc::BlockLength);
        const Bytes key(derived.begin(), derived.begin() + Aes256Cbc::KeyLength);
        const Bytes iv(derived.begin() + Aes256Cbc::KeyLength, derived.end());
        const Outcome<Bytes> expected = Aes256Cbc::Encrypt(key, iv, plain);
        ASSERT_TRUE(expected);
        EXPECT_EQ(cipher.Value(), expected.Value());
        const Outcome<Bytes> back = SaveCipher::DecryptBytes(cipher.Value(), pair.password, pair.salt);
        ASSERT_TRUE(back);
        EXPECT_EQ(back.Value(), plain);
    }
}

}  // namespace
}  // namespace Kestrel
