/*
 * Draws the starting content of one slot. The static functions only fill in a recipe; Generate
 * later resolves it against the default item database, choosing a definition first and a count
 * second. A recipe stores names rather than definitions, so a wrong name is noticed only at
 * generation, where it yields no item.
 */
#include "items/inventory/ItemGenerator.h"

#include "engine/math/Random.h"
#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

const ItemData* PickFrom(const ItemCategory* category) {
    // An empty category has no index to draw, so it must be turned away before the random pick.
    if (category == nullptr || category->Items().empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(category->Items().size()));
    // Points into the category's own list, so the caller must keep the database alive while using
    // the result.
    return &category->Items()[static_cast<std::size_t>(index)];
}

}  // namespace

ItemGenerator ItemGenerator::Custom(std::string item, int countMin, int countMax) {
    ItemGenerator generator;
    generator.Method = GenerateMethod::CustomItem;
    generator.Item = std::move(item);
    generator.CountMin = countMin;
    // A negative maximum, which is the default, means a fixed count: a minimum of 5 alone gives
    // the range 5 to 5.
    generator.CountMax = countMax < 0 ? countMin : countMax;
    return generator;
}

ItemGenerator ItemGenerator::FromCategory(std::string category, int countMin, int countMax) {
    ItemGenerator generator;
    generator.Method = GenerateMethod::RandomItemFromCategory;
    generator.Category = std::move(category);
    generator.CountMin = countMin;
    generator.CountMax = countMax < 0 ? countMin : countMax;
    return generator;
}

ItemGenerator ItemGenerator::Nothing() {
    ItemGenerator generator;
    generator.Method = GenerateMethod::Empty;
    return generator;
}

std::shared_ptr<SaveableItem> ItemGenerator::Generate() const {
    if (Method == GenerateMethod::Empty) return nullptr;
    // Held until the function returns, because `definition` points into the database and the new
    // item is made from it.
    const std::shared_ptr<const ItemDatabase> database = ItemDatabase::GetDefault();
    if (!database) return nullptr;

    const ItemData* definition = nullptr;
    switch (Method) {
        case GenerateMethod::CustomItem: definition = database->GetItem(Item); break;
        case GenerateMethod::RandomItemFromCategory: definition = PickFrom(database->GetCategory(Category)); break;
        case GenerateMethod::RandomItem: definition = PickFrom(database->GetRandomCategory()); break;
        case GenerateMethod::Empty: break;
    }
    if (definition == nullptr) return nullptr;
    // Range excludes its top; the recipe's maximum is inclusive.
    const int count = engine::Random::Range(CountMin, CountMax + 1);
    return std::make_shared<SaveableItem>(*definition, count);
}

}  // namespace Kestrel
