// The text of the game's item database (JSON, see items/model/ItemJson.h).
#pragma once

namespace Kestrel::Content {

const char* ItemDatabaseDocument();

}  // namespace Kestrel::Content
