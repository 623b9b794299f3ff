// Puts the game's item database into a resource registry: the JSON document
// as a text asset and the database read from it, with its icons and world
// objects. Both are made when first asked for. Calling it again for the same
// registry adds nothing.
#pragma once

namespace engine {
class Resources;
}

namespace Kestrel::Content {

inline constexpr const char* ItemDatabaseDocumentPath = "Items/ItemDatabase.json";
// Under ItemDatabase::DefaultFolder.
inline constexpr const char* ItemDatabasePath = "Items/Databases/Default";

void RegisterItemResources(engine::Resources& resources);

}  // namespace Kestrel::Content
