/*
 * Encrypts and decrypts the store's text with a key and vector taken from a password and salt. The
 * string calls wrap the byte calls: writing encrypts and then encodes to Base64, reading decodes
 * and then decrypts. Both byte calls first go through Derive, which fills in the store's defaults
 * and asks one process-wide cache, guarded by a mutex, for the key material. A failure at any
 * stage is passed up as an Outcome with its message.
 */
#include "progress/SaveCipher.h"

#include <openssl/crypto.h>

#include <mutex>
#include <string>

#include "progress/Aes256Cbc.h"
#include "progress/Base64.h"
#include "progress/Pbkdf2.h"
#include "progress/StoreSettings.h"

namespace Kestrel {
namespace {

// The derived key and vector, wiped when they go out of scope.
struct KeyMaterial {
    Bytes key;
    Bytes iv;

    ~KeyMaterial() {
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(iv.data(), iv.size());
    }
};

// The last derived stream and what it was derived from. The store uses one
// password and salt for the whole run, so PBKDF2 runs once instead of on
// every save and load. Kept in memory only, never logged or reported, and
// wiped when replaced and at exit.
class DerivedCache {
public:
    ~DerivedCache() { Wipe(); }

    // False when OpenSSL refuses.
    bool Get(std::string_view password, const Bytes& salt, KeyMaterial& material) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // There is one entry, so a different password or salt replaces it. The m_Valid test
        // matters at the start, when the empty members would otherwise match an empty password and
        // salt.
        if (!m_Valid || password != m_Password || salt != m_Salt) {
            Bytes derived = Pbkdf2::DeriveHmacSha1(password, salt, SaveCipher::Iterations,
                                                   Aes256Cbc::KeyLength + Aes256Cbc::BlockLength);
            // Returning before Wipe keeps the earlier entry usable when a new derivation fails.
            if (derived.empty()) return false;
            Wipe();
            m_Password.assign(password.begin(), password.end());
            m_Salt = salt;
            m_Derived = std::move(derived);
            m_Valid = true;
        }
        // The 32 + 16 = 48 derived bytes are split at offset 32. The caller gets copies, so its
        // material stays intact if another thread replaces the entry once the lock is released.
        material.key.assign(m_Derived.begin(), m_Derived.begin() + Aes256Cbc::KeyLength);
        material.iv.assign(m_Derived.begin() + Aes256Cbc::KeyLength, m_Derived.end());
        return true;
    }

private:
    void Wipe() {
        // The bytes are overwritten before clear, because clear only resets the size and leaves
        // the old contents in the buffer.
        OPENSSL_cleanse(m_Password.data(), m_Password.size());
        OPENSSL_cleanse(m_Derived.data(), m_Derived.size());
        m_Password.clear();
        m_Salt.clear();
        m_Derived.clear();
        m_Valid = false;
    }

    std::mutex m_Mutex;
    bool m_Valid = false;
    std::string m_Password;
    Bytes m_Salt;
    Bytes m_Derived;
};

bool Derive(std::optional<std::string_view> password, const std::optional<Bytes>& salt, KeyMaterial& material) {
    static DerivedCache cache;
    // The view borrows either the caller's text or the string StoreSettings keeps for the whole
    // run; the cache makes its own copy when it stores a new entry.
    const std::string_view pass = password ? *password : std::string_view(StoreSettings::DefaultPassword());
    const Bytes& saltBytes = salt ? *salt : StoreSettings::DefaultSalt();
    return cache.Get(pass, saltBytes, material);
}

}  // namespace

Outcome<Bytes> SaveCipher::EncryptBytes(const Bytes& plain, std::optional<std::string_view> password,
                                        std::optional<Bytes> salt) {
    KeyMaterial material;
    if (!Derive(password, salt, material)) return Outcome<Bytes>::Failure("the key could not be derived");
    return Aes256Cbc::Encrypt(material.key, material.iv, plain);
}

Outcome<Bytes> SaveCipher::DecryptBytes(const Bytes& cipher, std::optional<std::string_view> password,
                                        std::optional<Bytes> salt) {
    KeyMaterial material;
    if (!Derive(password, salt, material)) return Outcome<Bytes>::Failure("the key could not be derived");
    return Aes256Cbc::Decrypt(material.key, material.iv, cipher);
}

Outcome<std::string> SaveCipher::EncryptString(std::string_view text, std::optional<std::string_view> password,
                                               std::optional<Bytes> salt) {
    Outcome<Bytes> cipher = EncryptBytes(Bytes(text.begin(), text.end()), password, std::move(salt));
    if (!cipher) return Outcome<std::string>::Failure(cipher.Error());
    return Outcome<std::string>::Success(Base64::Encode(cipher.Value()));
}

Outcome<std::string> SaveCipher::DecryptString(std::string_view base64, std::optional<std::string_view> password,
                                               std::optional<Bytes> salt) {
    // Decoding comes first, so text that is not Base64 fails without deriving a key.
    Outcome<Bytes> cipher = Base64::Decode(base64);
    if (!cipher) return Outcome<std::string>::Failure(cipher.Error());
    Outcome<Bytes> plain = DecryptBytes(cipher.Value(), password, std::move(salt));
    if (!plain) return Outcome<std::string>::Failure(plain.Error());
    const Bytes& bytes = plain.Value();
    return Outcome<std::string>::Success(std::string(bytes.begin(), bytes.end()));
}

}  // namespace Kestrel
