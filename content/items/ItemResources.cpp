/*
 * Offers the item database to a resource registry through a provider, which registers the JSON
 * text and then the database parsed from it, handing the parser the functions that make icons and
 * world objects.
 */
#include "content/items/ItemResources.h"

#include <memory>

#include "content/items/ItemDatabaseDocument.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemWorldObjects.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemJson.h"

namespace Kestrel::Content {
namespace {

void ProvideItemDatabase(engine::Resources& resources) {
    auto document = std::make_shared<engine::TextAsset>(engine::TextAsset{"ItemDatabase", ItemDatabaseDocument()});
    resources.Register<engine::TextAsset>(ItemDatabaseDocumentPath, document);

    ItemAssetLinks links;
    links.Icon = MakeItemIcon;
    links.WorldObject = MakeWorldObject;
    ItemDatabaseReadResult read = ReadItemDatabase(document->text, links);
    if (!read) {
        // The text asset stays registered after a failure, but no database is added under
        // ItemDatabasePath.
        engine::Log::Error("The game's item database could not be read: {}", read.error);
        return;
    }
    resources.Register<ItemDatabase>(ItemDatabasePath, std::shared_ptr<const ItemDatabase>(std::move(read.database)));
}

}  // namespace

void RegisterItemResources(engine::Resources& resources) {
    // The document path serves as the mark, since it is registered even when parsing fails.
    if (resources.Contains(ItemDatabaseDocumentPath)) return;
    resources.AddProvider(ProvideItemDatabase);
}

}  // namespace Kestrel::Content
