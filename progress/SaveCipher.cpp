#include "progress/SaveCipher.h"

#include <openssl/crypto.h>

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

bool Derive(std::optional<std::string_view> password, const std::optional<Bytes>& salt, KeyMaterial& material) {
    const std::string_view pass = password ? *password : std::string_view(StoreSettings::DefaultPassword());
    const Bytes& saltBytes = salt ? *salt : StoreSettings::DefaultSalt();
    Bytes derived = Pbkdf2::DeriveHmacSha1(pass, saltBytes, SaveCipher::Iterations,
                                           Aes256Cbc::KeyLength + Aes256Cbc::BlockLength);
    if (derived.empty()) return false;
    material.key.assign(derived.begin(), derived.begin() + Aes256Cbc::KeyLength);
    material.iv.assign(derived.begin() + Aes256Cbc::KeyLength, derived.end());
    OPENSSL_cleanse(derived.data(), derived.size());
    return true;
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
    Outcome<Bytes> cipher = Base64::Decode(base64);
    if (!cipher) return Outcome<std::string>::Failure(cipher.Error());
    Outcome<Bytes> plain = DecryptBytes(cipher.Value(), password, std::move(salt));
    if (!plain) return Outcome<std::string>::Failure(plain.Error());
    const Bytes& bytes = plain.Value();
    return Outcome<std::string>::Success(std::string(bytes.begin(), bytes.end()));
}

}  // namespace Kestrel
