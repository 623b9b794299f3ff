// The item JSON reader: any text gives a database or an error, never a
// throw or undefined behaviour; a saved item read back saves the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "items/model/ItemJson.h"
#include "items/model/SaveableItem.h"

// The reader never reaches the runtime (only the scene-wide default database
// does), so the engine kernel is not linked: these stand in for the few of its
// functions the item model's other code names, and stop the run if called.
namespace engine {
bool Runtime::HasCurrent() { return false; }
Runtime& Runtime::Current() { std::abort(); }
std::uint32_t detail::NextModuleTypeIndex() { std::abort(); }
void Runtime::AddModule(std::uint32_t, std::type_index, std::unique_ptr<RuntimeModule>) { std::abort(); }
std::vector<std::shared_ptr<const void>> Resources::LoadAllErased(std::string_view, std::type_index) { std::abort(); }
RandomSource& Random::Current() { std::abort(); }
}  // namespace engine

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Kestrel::ItemDatabaseReadResult database = Kestrel::ReadItemDatabase(text, {});
    if (!database && database.error.empty()) std::abort();
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return 0;
    const Kestrel::SaveableItemReadResult item = Kestrel::SaveableItemFromJson(document);
    if (!item) return 0;
    const nlohmann::json saved = Kestrel::SaveableItemToJson(*item.item);
    const Kestrel::SaveableItemReadResult again = Kestrel::SaveableItemFromJson(saved);
    if (!again || Kestrel::SaveableItemToJson(*again.item) != saved) std::abort();
    return 0;
}
