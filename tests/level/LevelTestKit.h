// A runtime with a data folder of its own, a loaded progress document and
// the preference store, for the level and in-level flow tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "progress/DataManager.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressJson.h"
#include "progress/SaveFileStore.h"
#include "progress/StoreSettings.h"

namespace Kestrel::Testing {

class LevelWorld {
public:
    LevelWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-level-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        runtime.App().persistentDataPath = folder.string();
        engine::GameObject& keeper = engine::GameObject::Create("GlobalManager");
        manager = &keeper.AddComponent<GlobalManager>();
        // Past the delayed load: a fresh document exists and is saved.
        runtime.AdvanceSeconds(0.2f);
    }
    ~LevelWorld() {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    engine::Preferences& Prefs() { return runtime.Module<engine::Preferences>(); }
    DataManager& Document() { return *manager->GetDataManager(); }
    // Frames of 1/60 s covering `seconds` of real time (the game clock may stand still).
    void Advance(float seconds) { runtime.Advance(static_cast<int>(seconds * 60.0f) + 1); }
    void Frames(int count) { runtime.Advance(count); }

    // The saved document as a later run would read it: from the file, through the store.
    DataManager Stored() const {
        const auto text = SaveFileStore::Load(StoreSettings::ProgressFile);
        if (!text) return {};
        auto document = ProgressJson::Read(*text);
        return document ? std::move(document).Value() : DataManager{};
    }

    engine::LogCapture log;
    std::filesystem::path folder;
    engine::Runtime runtime;
    GlobalManager* manager = nullptr;
};

}  // namespace Kestrel::Testing
