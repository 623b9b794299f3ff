/*
 * Converts the level table between JSON text and a list of rows, and finds a row by its 1-based
 * level number. Parsing is all or nothing: rows gather in a local list that is handed over only
 * once every row has been read, so a caller gets a whole table or a reason.
 */
#include "progress/LevelList.h"

#include <nlohmann/json.hpp>

#include "progress/JsonInt32.h"

namespace Kestrel {
namespace {

using Json = nlohmann::ordered_json;

// False means the key is there but its value is no whole number in 32-bit range, null included; an
// absent key succeeds and leaves the field alone.
bool ReadInt(const Json& row, const char* key, std::int32_t& field) {
    const auto found = row.find(key);
    if (found == row.end()) return true;
    const std::optional<std::int32_t> value = AsInt32(*found);
    if (!value) return false;
    field = *value;
    return true;
}

}  // namespace

const LevelSettings* LevelList::Row(int levelNumber) const {
    // With three rows, 1 to 3 give indexes 0 to 2, while 0 and 4 give nullptr. The pointer refers
    // into levels, so changing the list can invalidate it.
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(levelNumber - 1)];
}

Outcome<LevelList> LevelList::Parse(std::string_view json) {
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Outcome<LevelList>::Failure("the level table is not a JSON object");
    const auto rows = root.find("levels");
    if (rows == root.end() || !rows->is_array()) return Outcome<LevelList>::Failure("the level table has no 'levels' list");

    LevelList list;
    for (const Json& row : *rows) {
        LevelSettings settings;
        if (!row.is_object() || !ReadInt(row, "level_number", settings.level_number) ||
            !ReadInt(row, "no_of_waves", settings.no_of_waves) ||
            !ReadInt(row, "enemies_each_wave", settings.enemies_each_wave)) {
            return Outcome<LevelList>::Failure("a row of the level table is not three whole numbers");
        }
        list.levels.push_back(settings);
    }
    return Outcome<LevelList>::Success(std::move(list));
}

std::string LevelList::ToJson() const {
    Json rows = Json::array();
    for (const LevelSettings& row : levels) {
        rows.push_back(Json{{"level_number", row.level_number},
                            {"no_of_waves", row.no_of_waves},
                            {"enemies_each_wave", row.enemies_each_wave}});
    }
    return Json{{"levels", std::move(rows)}}.dump();
}

}  // namespace Kestrel
