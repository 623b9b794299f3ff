// The scene-spanning owner of the progress document and the level table.
//
// The first GlobalManager becomes the instance and is kept across scene loads;
// any later one (a copy in another scene) destroys its own object at once.
// 0.1 s of game clock after it starts it loads the stored document, or makes
// and saves a fresh one, and brings an older document up to date.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "progress/DataManager.h"
#include "progress/LevelList.h"

namespace Kestrel {

class GlobalManager final : public engine::Behaviour {
public:
    static constexpr float LoadDelay = 0.1f;

    // The live instance, or nullptr: callers skip their work when it is empty.
    static GlobalManager* Instance();

    // None until the delayed load has run.
    DataManager* GetDataManager() { return m_DataManager ? &*m_DataManager : nullptr; }
    void SetDataManager(std::optional<DataManager> document) { m_DataManager = std::move(document); }
    // None until the remote configuration delivers a table.
    const LevelList* GetLevelList() const { return m_LevelList ? &*m_LevelList : nullptr; }
    void SetLevelList(std::optional<LevelList> levels) { m_LevelList = std::move(levels); }

    // Stores the document now; every writer of the document calls this after a
    // change. A failed save is logged and the document stays in memory.
    void Save() { SaveToFile(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadData();
    void SaveToFile();
    // `save` is set when what was read must be written back (fields were lost).
    static std::optional<DataManager> ReadStoredDocument(bool& save);

    bool m_IsCopy = false;
    std::optional<DataManager> m_DataManager;
    std::optional<LevelList> m_LevelList;
};

}  // namespace Kestrel
