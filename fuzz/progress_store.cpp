// The progress store from raw bytes: whatever a file holds, decrypting and
// reading it never crashes, and a document read, written and read again is
// the same document.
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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Kestrel::Outcome<std::string> text = Kestrel::SaveCipher::DecryptString(bytes);
    if (!text) return 0;
    const Kestrel::Outcome<Kestrel::DataManager> first = Kestrel::ProgressJson::Read(text.Value());
    if (!first) return 0;
    const Kestrel::Outcome<Kestrel::DataManager> second =
        Kestrel::ProgressJson::Read(Kestrel::ProgressJson::Write(first.Value()));
    if (!second || !(second.Value() == first.Value())) std::abort();
    return 0;
}
