/*
 * Turns the progress document into JSON text and back. Writing lays the fields out in a fixed
 * order, with null for a missing text or list. Reading starts from a default document and passes
 * the stored fields through Reader, which replaces a text, number or flag list only once its value
 * has proved good and notes a value of the wrong kind. The gun list may come out shorter than the
 * default one, so the caller has to run DataManager::Upgrade on the result.
 */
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
    // Null and an empty list stay distinct: null reads back as no list, [] as a list without
    // flags.
    entry["skinStatus"] = gun.skinStatus ? Json(*gun.skinStatus) : Json(nullptr);
    entry["currentSkinEquipped"] = gun.currentSkinEquipped;
    return entry;
}

// A short, printable part of a stored value, for a warning line.
std::string Shown(const std::string& text) {
    // The limit counts bytes, not characters, and each byte outside printable ASCII becomes one
    // question mark, so a two-byte UTF-8 letter shows as two. A text of exactly 24 bytes is shown
    // whole; from 25 on it is cut and ends in dots.
    constexpr std::size_t Longest = 24;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    return "'" + shown + (text.size() > Longest ? "...'" : "'");
}

// Reads the document's fields one by one; a field that cannot be read is
// left as it was and noted.
class Reader {
public:
    // The list is borrowed, not copied, so it must outlive the reader.
    explicit Reader(std::vector<std::string>& unread) : m_Unread(unread) {}

    // A count or balance: a text of a 32-bit whole number. A null keeps the
    // fresh value (every reader parses these as numbers).
    void Count(const Json& object, const char* key, std::string& field) {
        // The text lands in a local first, so a bad value never reaches the field. A bare JSON
        // number such as 12 is noted as not a text, since counts are stored as "12".
        std::optional<std::string> text;
        OptionalText(object, key, key, text);
        if (!text) return;
        if (!DataManager::ParseNumber(*text)) {
            Note(key, "holds " + Shown(*text) + ", not a 32-bit whole number");
            return;
        }
        field = std::move(*text);
    }

    // The key is what gets looked up, while the name is what a note shows: for the third gun they
    // are gunStatus and gunInfo[2].gunStatus. An absent or null value leaves the field alone
    // without a note.
    void OptionalText(const Json& object, const char* key, const std::string& name,
                      std::optional<std::string>& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        if (!found->is_string()) return Note(name, "is not a text");
        field = found->get<std::string>();
    }

    void Flags(const Json& object, const char* key, const std::string& name, std::optional<std::vector<bool>>& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        if (!found->is_array()) return Note(name, "is not a list of flags");
        // Flags gather in a local list so that one bad entry drops the whole list: [true, 1]
        // leaves the field as it was instead of half filled.
        std::vector<bool> flags;
        for (const Json& flag : *found) {
            if (!flag.is_boolean()) return Note(name, "is not a list of flags");
            flags.push_back(flag.get<bool>());
        }
        field = std::move(flags);
    }

    void Integer(const Json& object, const char* key, const std::string& name, std::int32_t& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        const std::optional<std::int32_t> value = AsInt32(*found);
        if (!value) return Note(name, "is not a 32-bit whole number");
        field = *value;
    }

    void Guns(const Json& object, std::vector<GunInfo>& guns) {
        const auto found = object.find("gunInfo");
        if (found == object.end()) return;
        // Not a list at all: the fresh guns stay.
        if (!found->is_null() && !found->is_array()) return Note("gunInfo", "is not a list of guns");
        // A stored gunInfo replaces the fresh guns even when it is null or
        // short; the document is completed afterwards (DataManager::Upgrade).
        guns.clear();
        // A null list ends here with no guns and no note, unlike a value of another type, which
        // returned above with the fresh guns intact.
        if (found->is_null()) return;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Json& entry = (*found)[i];
            const std::string name = "gunInfo[" + std::to_string(i) + "]";
            GunInfo gun;  // fields the entry lacks stay empty: no text, no list, 0
            if (entry.is_object()) {
                OptionalText(entry, "gunName", name + ".gunName", gun.gunName);
                OptionalText(entry, "gunStatus", name + ".gunStatus", gun.gunStatus);
                Flags(entry, "skinStatus", name + ".skinStatus", gun.skinStatus);
                Integer(entry, "currentSkinEquipped", name + ".currentSkinEquipped", gun.currentSkinEquipped);
            } else if (!entry.is_null()) {
                Note(name, "is not a gun");
            }
            // An entry that is null or not an object still adds an empty gun, because guns are
            // told apart by position: in [null, {...}] the second gun must stay at index 1.
            guns.push_back(std::move(gun));
        }
    }

private:
    void Note(const std::string& name, const std::string& why) { m_Unread.push_back("'" + name + "' " + why); }

    std::vector<std::string>& m_Unread;
};

}  // namespace

std::string ProgressJson::Write(const DataManager& document) {
    Json root = Json::object();
    root["TotalLevelsUnlockedChapter1"] = document.TotalLevelsUnlockedChapter1;
    // The key's spelling is part of the stored format and must match the one in Read. Changed on
    // one side only, it would leave this count at its fresh value without a note, as absent keys
    // are not reported.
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

Outcome<DataManager> ProgressJson::Read(std::string_view text, std::vector<std::string>* unread) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return Outcome<DataManager>::Failure("the text is not JSON");
    if (!root.is_object()) return Outcome<DataManager>::Failure("the JSON is not an object");

    DataManager document;
    std::vector<std::string> notes;
    Reader reader(notes);
    reader.Count(root, "TotalLevelsUnlockedChapter1", document.TotalLevelsUnlockedChapter1);
    reader.Count(root, "TotalLevelsUnlocedChapter2", document.TotalLevelsUnlocedChapter2);
    reader.Count(root, "TotalLevelsUnlockedChapter3", document.TotalLevelsUnlockedChapter3);
    reader.Count(root, "TotalLevelsUnlockedChapter4", document.TotalLevelsUnlockedChapter4);
    reader.Count(root, "UserCurrentCoins", document.UserCurrentCoins);
    reader.Count(root, "UserCurrentGems", document.UserCurrentGems);
    reader.Guns(root, document.gunInfo);
    // The notes move out only after the last read, since the reader writes into them until then.
    // This replaces whatever the caller's list held; on the two failures above that list is left
    // untouched.
    if (unread) *unread = std::move(notes);
    return Outcome<DataManager>::Success(std::move(document));
}

}  // namespace Kestrel
