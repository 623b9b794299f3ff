/*
 * Both directions share one start, update and finish sequence in Run, and a flag picks between
 * them. Run reports each failure as an Outcome, and the smart pointer frees the OpenSSL context on
 * every return path.
 */
#include "progress/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace Kestrel {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Outcome<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    // OpenSSL gets bare pointers below and reads 32 and 16 bytes from them, so a shorter vector
    // would be read past its end.
    if (key.size() != Aes256Cbc::KeyLength || iv.size() != Aes256Cbc::BlockLength) {
        return Outcome<Bytes>::Failure("the key or vector has the wrong length");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return Outcome<Bytes>::Failure("no cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return Outcome<Bytes>::Failure("the cipher did not start");
    }

    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32, so one
    // extra block is always enough.
    Bytes output(input.size() + Aes256Cbc::BlockLength);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Outcome<Bytes>::Failure("the cipher refused the data");
    }
    int last = 0;
    // The last block is written behind what the update produced. When decrypting, the padding is
    // checked and dropped here, so 32 bytes of cipher text yield 16 to 31.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return Outcome<Bytes>::Failure(encrypt ? "the cipher could not finish" : "the padding is wrong");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return Outcome<Bytes>::Success(std::move(output));
}

}  // namespace

Outcome<Bytes> Aes256Cbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return Run(true, key, iv, plain);
}

Outcome<Bytes> Aes256Cbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % BlockLength != 0) {
        return Outcome<Bytes>::Failure("the cipher text is not whole blocks");
    }
    return Run(false, key, iv, cipher);
}

}  // namespace Kestrel
