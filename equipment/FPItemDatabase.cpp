/*
 * Finds entries by name through a map of indexes that the constructor fills, and shares one loaded
 * database per runtime through a runtime module. GetItem returns a reference into the database
 * itself, so the caller must keep the database alive while using it.
 */
#include "equipment/FPItemDatabase.h"

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/resources/Resources.h"

namespace Kestrel {
namespace {

// Each runtime (the game's, or a test's) loads its own.
class FPItemDatabaseCache final : public engine::RuntimeModule {
public:
    std::shared_ptr<const FPItemDatabase> database;
};

}  // namespace

FPItemDatabase::FPItemDatabase(FPItem unarmed, std::vector<FPItem> items)
    : m_FPUnarmed(std::move(unarmed)), m_FPItems(std::move(items)) {
    BuildLookup();
}

std::shared_ptr<const FPItemDatabase> FPItemDatabase::GetDefault() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::Current();
    FPItemDatabaseCache& cache = runtime.Module<FPItemDatabaseCache>();
    if (!cache.database) {
        auto found = runtime.Module<engine::Resources>().LoadAll<FPItemDatabase>(DefaultFolder);
        if (!found.empty()) cache.database = found.front();
    }
    return cache.database;
}

const FPItem& FPItemDatabase::GetItem(std::string_view name) const {
    if (name.empty()) return m_FPUnarmed;
    const auto found = m_Items.find(std::string(name));
    return found == m_Items.end() ? m_FPUnarmed : m_FPItems[found->second];
}

void FPItemDatabase::BuildLookup() {
    m_Items.clear();
    // try_emplace leaves an existing key alone: for names A, B, A the map holds A at 0 and B at 1,
    // and the third entry is reachable only through Items().
    for (std::size_t i = 0; i < m_FPItems.size(); ++i) m_Items.try_emplace(m_FPItems[i].m_Name, i);
}

}  // namespace Kestrel
