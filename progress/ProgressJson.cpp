#include "progress/ProgressJson.h"

#include <nlohmann/json.hpp>

#include "progress/JsonInt32.h"

namespace Kestrel {
namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json WriteGun(const GunInfo& gun) {
    Json entry = Json::object();
    entry["gunName"] = TextOrNull(gun.gunName);
    entry["gunStatus"] = TextOrNull(gun.gunStatus);
    entry["skinStatus"] = gun.skinStatus ? Json(*gun.skinStatus) : Json(nullptr);
    entry["currentSkinEquipped"] = gun.currentSkinEquipped;
    return entry;
}

// Reads one document field; false (with `error` set) when it has the wrong type.
class Reader {
public:
    explicit Reader(std::string& error) : m_Error(error) {}

    // A null count keeps its fresh value: every reader parses these as numbers.
    bool Text(const Json& object, const char* key, std::string& field) {
        std::optional<std::string> text;
        if (!OptionalText(object, key, text)) return false;
        if (text) field = std::move(*text);
        return true;
    }

    bool OptionalText(const Json& object, const char* key, std::optional<std::string>& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_string()) return Fail(key, "a text");
        field = found->get<std::string>();
        return true;
    }

    bool Flags(const Json& object, const char* key, std::optional<std::vector<bool>>& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_array()) return Fail(key, "a list of flags");
        std::vector<bool> flags;
        for (const Json& flag : *found) {
            if (!flag.is_boolean()) return Fail(key, "a list of flags");
            flags.push_back(flag.get<bool>());
        }
        field = std::move(flags);
        return true;
    }

    bool Integer(const Json& object, const char* key, std::int32_t& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        const std::optional<std::int32_t> value = AsInt32(*found);
        if (!value) return Fail(key, "a 32-bit whole number");
        field = *value;
        return true;
    }

    bool Guns(const Json& object, std::vector<GunInfo>& guns) {
        const auto found = object.find("gunInfo");
        if (found == object.end()) return true;
        // A stored gunInfo replaces the fresh guns even when it is null or
        // short; the document is completed afterwards (DataManager::Upgrade).
        guns.clear();
        if (found->is_null()) return true;
        if (!found->is_array()) return Fail("gunInfo", "a list of guns");
        for (const Json& entry : *found) {
            GunInfo gun;  // fields the entry lacks stay empty: no text, no list, 0
            if (entry.is_object()) {
                if (!OptionalText(entry, "gunName", gun.gunName) || !OptionalText(entry, "gunStatus", gun.gunStatus) ||
                    !Flags(entry, "skinStatus", gun.skinStatus) ||
                    !Integer(entry, "currentSkinEquipped", gun.currentSkinEquipped)) {
                    return false;
                }
            } else if (!entry.is_null()) {
                return Fail("gunInfo", "a list of guns");
            }
            guns.push_back(std::move(gun));
        }
        return true;
    }

private:
    bool Fail(const char* key, const char* expected) {
        m_Error = std::string("'") + key + "' is not " + expected;
        return false;
    }

    std::string& m_Error;
};

}  // namespace

std::string ProgressJson::Write(const DataManager& document) {
    Json root = Json::object();
    root["TotalLevelsUnlockedChapter1"] = document.TotalLevelsUnlockedChapter1;
    root["TotalLevelsUnlocedChapter2"] = document.TotalLevelsUnlocedChapter2;
    root["TotalLevelsUnlockedChapter3"] = document.TotalLevelsUnlockedChapter3;
    root["TotalLevelsUnlockedChapter4"] = document.TotalLevelsUnlockedChapter4;
    root["UserCurrentCoins"] = document.UserCurrentCoins;
    root["UserCurrentGems"] = document.UserCurrentGems;
    Json guns = Json::array();
    for (const GunInfo& gun : document.gunInfo) guns.push_back(WriteGun(gun));
    root["gunInfo"] = std::move(guns);
    // Replace, not throw, should a text ever hold bytes that are not UTF-8.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Outcome<DataManager> ProgressJson::Read(std::string_view text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return Outcome<DataManager>::Failure("the text is not JSON");
    if (!root.is_object()) return Outcome<DataManager>::Failure("the JSON is not an object");

    DataManager document;
    std::string error;
    Reader reader(error);
    const bool ok = reader.Text(root, "TotalLevelsUnlockedChapter1", document.TotalLevelsUnlockedChapter1) &&
                    reader.Text(root, "TotalLevelsUnlocedChapter2", document.TotalLevelsUnlocedChapter2) &&
                    reader.Text(root, "TotalLevelsUnlockedChapter3", document.TotalLevelsUnlockedChapter3) &&
                    reader.Text(root, "TotalLevelsUnlockedChapter4", document.TotalLevelsUnlockedChapter4) &&
                    reader.Text(root, "UserCurrentCoins", document.UserCurrentCoins) &&
                    reader.Text(root, "UserCurrentGems", document.UserCurrentGems) &&
                    reader.Guns(root, document.gunInfo);
    if (!ok) return Outcome<DataManager>::Failure(error);
    return Outcome<DataManager>::Success(std::move(document));
}

}  // namespace Kestrel
