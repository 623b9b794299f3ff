/*
 * Sizes the buffers for OpenSSL's block functions and trims them to the real length afterwards.
 * Decode calls PaddingOf first, since its result both refuses malformed text and says how many
 * bytes to drop at the end.
 */
#include "progress/Base64.h"

#include <openssl/evp.h>

namespace Kestrel {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// How many '=' end the text, or -1 when the text is not whole padded groups.
int PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0) return -1;
    int padding = 0;
    // At most two '=' are counted, so a third one falls to the alphabet check below and is
    // refused.
    while (padding < 2 && padding < static_cast<int>(text.size()) && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return -1;
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(const Bytes& bytes) {
    // Each started group of 3 bytes takes 4 characters: 5 bytes give 4 * 2 + 1 = 9, of which 8
    // remain after the resize.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // + the terminator OpenSSL writes
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Outcome<Bytes> Base64::Decode(std::string_view text) {
    const int padding = PaddingOf(text);
    if (padding < 0) return Outcome<Bytes>::Failure("the text is not Base64");
    // This is what Encode gives for no bytes, so an empty run survives the round trip.
    if (text.empty()) return Outcome<Bytes>::Success({});

    // "TQ==" gets 3 bytes here, and its padding of 2 leaves 1 after the trim below.
    Bytes bytes(3 * (text.size() / 4));
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return Outcome<Bytes>::Failure("the text is not Base64");
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(decoded - padding));
    return Outcome<Bytes>::Success(std::move(bytes));
}

}  // namespace Kestrel
