#include "progress/GlobalManager.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PersistentInstance.h"
#include "progress/ProgressJson.h"
#include "progress/SaveFileStore.h"
#include "progress/StoreSettings.h"

namespace Kestrel {

GlobalManager* GlobalManager::Instance() { return PersistentInstance<GlobalManager>::Get(); }

void GlobalManager::Awake() { m_IsCopy = !PersistentInstance<GlobalManager>::Claim(*this); }

void GlobalManager::Start() {
    if (m_IsCopy) return;
    Invoke("LoadData", [this] { LoadData(); }, LoadDelay);
}

void GlobalManager::OnDestroy() { PersistentInstance<GlobalManager>::Release(*this); }

void GlobalManager::LoadData() {
    if (std::optional<std::string> folder = SaveFileStore::DefaultFolder()) {
        SaveFileStore::SetFolder(*folder);
    } else if (!SaveFileStore::GetFolder()) {
        // The data folder's resolution has said so already, once: play on with
        // a fresh document kept in memory.
        engine::Log::Info("{}: no data folder; progress is kept in memory only", Name());
        m_DataManager.emplace();
        m_DataManager->Upgrade();
        return;
    }

    bool save = false;
    m_DataManager = ReadStoredDocument(save);
    if (!m_DataManager) {
        m_DataManager.emplace();
        save = true;
    }
    if (m_DataManager->Upgrade()) save = true;
    if (save) SaveToFile();
}

std::optional<DataManager> GlobalManager::ReadStoredDocument(bool& save) {
    const std::optional<std::string> text = SaveFileStore::Load(StoreSettings::ProgressFile);
    if (!text) return std::nullopt;
    std::vector<std::string> unread;
    Outcome<DataManager> document = ProgressJson::Read(*text, &unread);
    if (!document) {
        // It decrypted, so the file is ours but damaged: keep it before the fresh
        // document is saved over it.
        SaveFileStore::KeepUnreadable(StoreSettings::ProgressFile, "not a progress document: " + document.Error());
        return std::nullopt;
    }
    if (!unread.empty()) {
        // One bad field must not cost the player the rest: keep what was read,
        // save it over the file, and keep the file as it was once beside it.
        std::string fields;
        for (const std::string& line : unread) fields += (fields.empty() ? "" : "; ") + line;
        const std::optional<std::string> backup = SaveFileStore::KeepCopy(StoreSettings::ProgressFile);
        engine::Log::Warning("'{}': {} - kept at the fresh value, the rest of the progress is kept{}",
                             StoreSettings::ProgressFile, fields,
                             backup ? "; the file as it was is kept as " + *backup : std::string());
        save = true;
    }
    return std::move(document).Value();
}

void GlobalManager::SaveToFile() {
    if (!m_DataManager) {
        engine::Log::Warning("{}: there is no progress document to save yet", Name());
        return;
    }
    // Every explicit save commits the settings too: a phone may kill the game
    // at any moment, and the launch count and settings must not lag behind.
    engine::PlayerPrefs::Save();
    if (!SaveFileStore::GetFolder()) return;  // in memory only, as said at load
    SaveFileStore::Save(StoreSettings::ProgressFile, ProgressJson::Write(*m_DataManager));
}

}  // namespace Kestrel
