/*
 * Checks the layers of the save format against published vectors and command line output, so that
 * files stay readable outside this code too. Key derivation, block cipher and Base64 are tested on
 * their own first, then SaveCipher, which joins them: password and salt give key and vector, the
 * text is encrypted and the result is written as Base64. Failures come back as an Outcome without
 * a value, and the refusal tests look only at that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/Aes256Cbc.h"
#include "progress/Base64.h"
#include "progress/Pbkdf2.h"
#include "progress/SaveCipher.h"

namespace Kestrel {
namespace {

// Reads two digits per byte, so "0a1f" gives 10 and 31. The test i + 1 < size ends the loop before
// an unpaired last digit and copes with an empty string, where size - 1 would wrap around. A pair
// that does not start with a hex digit makes std::stoi throw.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Copies bytes as they are, so NUL and UTF-8 sequences pass through unchanged.
Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Pbkdf2Test, MatchesTheRfc6070Vectors) {
    struct Vector {
        const char* why;
        std::string password;
        std::string salt;
        int iterations;
        std::string expected;
    };
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal: "pass\0word"s has 9 bytes, while a plain
    // literal would end at the NUL when turned into a std::string.
    const Vector vectors[] = {
        {"a single iteration is plain HMAC", "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"the second iteration chains the first", "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"many iterations", "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"output longer than one SHA-1 block, long salt", "passwordPASSWORDpassword",
         "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"NUL bytes inside password and salt are data", "pass\0word"s, "sa\0lt"s, 4096,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        const Bytes expected = FromHex(v.expected);
        // The length asked for comes from the expected value. The long case wants 25 bytes, more
        // than the 20 of one SHA-1 result, so a second block is derived and its first 5 bytes are
        // used.
        EXPECT_EQ(Pbkdf2::DeriveHmacSha1(v.password, FromText(v.salt), v.iterations, expected.size()), expected)
            << v.why;
    }
}

// Expected bytes from: printf '%s' 'Kestrel saves: zombies 12, coins 340.' |
//   openssl enc -aes-256-cbc -K 000102..1f -iv f0e0d0c0b0a090807060504030201000
TEST(Aes256CbcTest, MatchesTheOpensslCommandLineTool) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes iv = FromHex("f0e0d0c0b0a090807060504030201000");
    const Bytes plain = FromText("Kestrel saves: zombies 12, coins 340.");
    // The text has 37 bytes, so 11 bytes of padding fill it up to 48, three blocks.
    const Bytes expected = FromHex(
        "e8d0881304619dfb06c5d5cda3b58662639d9ea2ed2f9b3a3da543d47948bafe"
        "2618433c0e48758f4e307920146ff88a");

    const Outcome<Bytes> cipher = Aes256Cbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher.Ok()) << cipher.Error();
    EXPECT_EQ(cipher.Value(), expected);

    // Decrypts the tool's bytes and not the output from above, so a mistake shared by both
    // directions cannot cancel itself out.
    const Outcome<Bytes> back = Aes256Cbc::Decrypt(key, iv, expected);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), plain);
}

TEST(Aes256CbcTest, RefusesWhatCannotBeCipherText) {
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    const Bytes whole = Aes256Cbc::Encrypt(key, iv, FromText("sixteen bytes!!!")).Value();
    ASSERT_EQ(whole.size(), 32u);  // a full block of padding follows a full block of text

    // Each call changes one argument of an otherwise valid call, so a refusal can only be due to
    // that argument. Here 31 bytes remain, which is not a multiple of 16.
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, Bytes(whole.begin(), whole.end() - 1)).Ok()) << "not whole blocks";
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, {}).Ok()) << "nothing at all";
    EXPECT_FALSE(Aes256Cbc::Decrypt(Bytes(31, 7), iv, whole).Ok()) << "short key";
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, Bytes(15, 9), whole).Ok()) << "short vector";
}

TEST(Base64Test, RoundTripsEveryPaddingLength) {
    // Lengths 0 to 4 end in 0, 2, 1, 0 and 2 padding characters.
    for (const std::string text : {"", "f", "fo", "foo", "foob"}) {
        const Outcome<Bytes> back = Base64::Decode(Base64::Encode(FromText(text)));
        ASSERT_TRUE(back.Ok()) << text;
        EXPECT_EQ(back.Value(), FromText(text));
    }
    EXPECT_EQ(Base64::Encode(FromText("foob")), "Zm9vYg==");
    // Covers the last two characters of the alphabet: the bits of fb ff split into 111110, 111111
    // and 1111 filled up to 111100, which are 62, 63 and 60, or +, / and 8.
    EXPECT_EQ(Base64::Encode({0xfb, 0xff}), "+/8=");
}

TEST(Base64Test, RefusesDamagedText) {
    struct Case {
        const char* why;
        const char* text;
    };
    // The last entry spells the same bytes as "+/8=" with the two characters of the other
    // alphabet, so it must be refused for its characters and not for its shape.
    const Case cases[] = {
        {"a group cut short", "Zm9vYg="},
        {"a character outside the alphabet", "Zm9v*g=="},
        {"padding in the middle", "Zm==Zm9v"},
        {"three padding characters", "Zm9vY==="},
        {"a line end, which the file format does not have", "Zm9v\n"},
        {"the URL-safe alphabet", "-_8="},
    };
    for (const Case& c : cases) EXPECT_FALSE(Base64::Decode(c.text).Ok()) << c.why;
}

// Key and vector from: openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:correct-horse
//   -kdfopt hexsalt:0102030405060708 -kdfopt iter:1000 PBKDF2; then openssl enc -aes-256-cbc
//   -K <first 32 bytes> -iv <next 16> | base64 over the UTF-8 text below.
TEST(SaveCipherTest, EncryptsTheWayTheCommandLineToolDoes) {
    // The accented letter is spelled as its two UTF-8 bytes, so the result does not depend on the
    // encoding of the source file. That makes 29 bytes, padded to 32 and written as 44 characters.
    const std::string text = "{\"coins\":\"120\",\"name\":\"Zo\xc3\xa9\"}";
    const Bytes salt = {1, 2, 3, 4, 5, 6, 7, 8};

    const Outcome<std::string> cipher = SaveCipher::EncryptString(text, "correct-horse", salt);
    ASSERT_TRUE(cipher.Ok()) << cipher.Error();
    EXPECT_EQ(cipher.Value(), "LM7qTWucMrHqsX0LuGpX/BegLg+LG7/hRDHCHEXCPPs=");
}

TEST(SaveCipherTest, RoundTripsTextWithTheDefaultsAndWithAGivenPair) {
    const std::string texts[] = {
        "",
        "plain ASCII",
        "Zo\xc3\xab \xe2\x80\x94 \xe4\xb8\xa7\xe5\xb0\xb8 \xf0\x9f\xa7\x9f",  // accents, CJK, an emoji
        std::string(1000, 'x'),
    };
    // The empty text still yields one block of padding, so its cipher is not empty and can be
    // decrypted like the others.
    for (const std::string& text : texts) {
        const Outcome<std::string> withDefaults = SaveCipher::EncryptString(text);
        ASSERT_TRUE(withDefaults.Ok());
        EXPECT_EQ(SaveCipher::DecryptString(withDefaults.Value()).Value(), text);

        const Outcome<std::string> withPair = SaveCipher::EncryptString(text, "other", Bytes{9, 9, 9, 9, 9, 9, 9, 9});
        ASSERT_TRUE(withPair.Ok());
        EXPECT_EQ(SaveCipher::DecryptString(withPair.Value(), "other", Bytes{9, 9, 9, 9, 9, 9, 9, 9}).Value(), text);
    }
}

TEST(SaveCipherTest, OnlyTheSamePasswordAndSaltReadWhatWasWritten) {
    const Bytes salt = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string cipher = SaveCipher::EncryptString("{\"UserCurrentCoins\":\"250\"}", "first", salt).Value();

    // Everything here is fixed, so whether a wrong key breaks the padding is
    // fixed too: these inputs break it.
    EXPECT_FALSE(SaveCipher::DecryptString(cipher, "second", salt).Ok());
    // Same password, other salt: the salt alone must be enough to change the derived key. When
    // changing these inputs, check that the padding still breaks, because about 1 wrong key in 256
    // leaves a last byte of 01, which counts as whole padding.
    EXPECT_FALSE(SaveCipher::DecryptString(cipher, "first", Bytes{8, 7, 6, 5, 4, 3, 2, 1}).Ok());
    EXPECT_NE(cipher, SaveCipher::EncryptString("{\"UserCurrentCoins\":\"250\"}", "second", salt).Value());
}

}  // namespace
}  // namespace Kestrel
