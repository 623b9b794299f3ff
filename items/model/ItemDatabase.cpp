/*
 * Answers item, category and property queries over the definitions, and fetches the current
 * runtime's default database. Construction fills an index from item name to a category and item
 * position; item lookups go through it, while category and property lookups scan their lists in
 * order. The default database sits in a module of the runtime, so the first successful request
 * loads it and later ones share it.
 */
#include "items/model/ItemDatabase.h"

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"

namespace Kestrel {
namespace {

// The default database of one runtime: each runtime (the game's, or a
// test's) loads its own, so one run's content never leaks into the next.
class ItemDatabaseCache final : public engine::RuntimeModule {
public:
    std::shared_ptr<const ItemDatabase> database;
};

}  // namespace

ItemDatabase::ItemDatabase(std::vector<ItemCategory> categories, std::vector<ItemProperty::Definition> properties)
    : m_Categories(std::move(categories)), m_ItemProperties(std::move(properties)) {
    BuildLookup();
}

std::shared_ptr<const ItemDatabase> ItemDatabase::GetDefault() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::Current();
    ItemDatabaseCache& cache = runtime.Module<ItemDatabaseCache>();
    if (!cache.database) {
        auto found = runtime.Module<engine::Resources>().LoadAll<ItemDatabase>(DefaultFolder);
        if (!found.empty()) cache.database = found.front();
    }
    return cache.database;
}

void ItemDatabase::BuildLookup() {
    // A repeated call must start empty: try_emplace below would otherwise keep old positions for
    // names already indexed.
    m_Items.clear();
    for (std::size_t c = 0; c < m_Categories.size(); ++c) {
        const auto& items = m_Categories[c].Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An existing entry is left alone, which is what makes the first definition win: a
            // name at category 0, item 2 and again at category 1, item 0 keeps {0, 2}.
            m_Items.try_emplace(items[i].Name(), Location{c, i});
        }
    }
}

bool ItemDatabase::TryGetItem(std::string_view name, const ItemData*& data) const {
    data = GetItem(name);
    return data != nullptr;
}

const ItemData* ItemDatabase::GetItem(std::string_view name) const {
    const auto found = m_Items.find(std::string(name));
    if (found == m_Items.end()) return nullptr;
    // Points into this database's own storage, so the result is good only while the database lives
    // and its categories stay unchanged.
    return &m_Categories[found->second.category].Items()[found->second.item];
}

const ItemCategory* ItemDatabase::GetCategory(std::string_view name) const {
    for (const ItemCategory& category : m_Categories) {
        if (category.Name() == name) return &category;
    }
    return nullptr;
}

const ItemCategory* ItemDatabase::GetRandomCategory() const {
    if (m_Categories.empty()) return nullptr;
    // With 3 categories only 0 to 2 are valid indices, so this relies on Range excluding its upper
    // bound.
    const int index = engine::Random::Range(0, static_cast<int>(m_Categories.size()));
    return &m_Categories[static_cast<std::size_t>(index)];
}

std::vector<std::string> ItemDatabase::GetCategoryNames() const {
    std::vector<std::string> names;
    names.reserve(m_Categories.size());
    for (const ItemCategory& category : m_Categories) names.push_back(category.Name());
    return names;
}

int ItemDatabase::GetItemCount() const {
    int count = 0;
    for (const ItemCategory& category : m_Categories) count += static_cast<int>(category.Items().size());
    return count;
}

ItemProperty::Definition ItemDatabase::GetPropertyDefinition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ItemProperties.size()) return {};
    return m_ItemProperties[static_cast<std::size_t>(index)];
}

ItemProperty::Definition ItemDatabase::FindPropertyDefinition(std::string_view name) const {
    for (const ItemProperty::Definition& definition : m_ItemProperties) {
        if (definition.Name == name) return definition;
    }
    return {};
}

std::vector<std::string> ItemDatabase::GetPropertyNames() const {
    std::vector<std::string> names;
    names.reserve(m_ItemProperties.size());
    for (const ItemProperty::Definition& definition : m_ItemProperties) names.push_back(definition.Name);
    return names;
}

}  // namespace Kestrel
