// Valid encryptions of mutated progress documents: the fuzzer mutates the
// JSON text, which is encrypted as the store would write it, so every input
// reaches the document reader. A document read, written and read again is
// the same; the text written once more is the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "progress/ProgressJson.h"
#include "progress/SaveCipher.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const Kestrel::Outcome<std::string> stored = Kestrel::SaveCipher::EncryptString(document);
    if (!stored) std::abort();
    const Kestrel::Outcome<std::string> text = Kestrel::SaveCipher::DecryptString(stored.Value());
    if (!text || text.Value() != document) std::abort();
    const Kestrel::Outcome<Kestrel::DataManager> first = Kestrel::ProgressJson::Read(text.Value());
    if (!first) return 0;
    const std::string written = Kestrel::ProgressJson::Write(first.Value());
    const Kestrel::Outcome<Kestrel::DataManager> second = Kestrel::ProgressJson::Read(written);
    if (!second || !(second.Value() == first.Value())) std::abort();
    if (Kestrel::ProgressJson::Write(second.Value()) != written) std::abort();
    return 0;
}
