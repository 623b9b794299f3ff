// The level table the remote configuration delivers: any text parses or is
// refused with a reason; a table parsed, written and parsed again is the
// same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/LevelList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Kestrel::Outcome<Kestrel::LevelList> first = Kestrel::LevelList::Parse(text);
    if (!first) {
        if (first.Error().empty()) std::abort();
        return 0;
    }
    const Kestrel::Outcome<Kestrel::LevelList> second = Kestrel::LevelList::Parse(first.Value().ToJson());
    if (!second || !(second.Value() == first.Value())) std::abort();
    return 0;
}
