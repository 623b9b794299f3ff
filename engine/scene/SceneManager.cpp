/*
 * Holds the scene definitions by build index and swaps the active scene when the runtime asks for
 * it. LoadScene only records an index in m_Pending, and AdvanceAsync sets the same field once an
 * asynchronous load has climbed far enough. PerformPendingLoad then carries out the swap through
 * LoadSceneImmediately, which destroys, builds and notifies in that order, and finally completes
 * the matching AsyncOperation.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {

void SceneManager::Register(SceneDefinition definition) {
    const int index = definition.buildIndex;
    // Registering an index again replaces its definition.
    m_Scenes[index] = std::move(definition);
}

bool SceneManager::Has(int buildIndex) const { return m_Scenes.count(buildIndex) > 0; }

std::optional<int> SceneManager::IndexOf(const std::string& name) const {
    for (const auto& [index, definition] : m_Scenes) {
        // The map is ordered by index, so of two scenes with the same name the lower index is
        // found.
        if (definition.name == name) return index;
    }
    return std::nullopt;
}

const SceneDefinition* SceneManager::Definition(int buildIndex) const {
    auto it = m_Scenes.find(buildIndex);
    return it == m_Scenes.end() ? nullptr : &it->second;
}

std::vector<int> SceneManager::Indexes() const {
    std::vector<int> indexes;
    for (const auto& entry : m_Scenes) indexes.push_back(entry.first);
    return indexes;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Has(buildIndex)) {
        Log::Error("No scene with build index {}", buildIndex);
        return;
    }
    // Of several requests before the swap, the last one wins.
    m_Pending = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    if (auto index = IndexOf(name)) {
        LoadScene(*index);
    } else {
        Log::Error("No scene named '{}'", name);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!Has(buildIndex)) {
        Log::Error("No scene with build index {}", buildIndex);
        // Returned already done, so a caller that waits for IsDone does not wait forever on an
        // unknown scene.
        operation->m_Done = true;
        operation->m_Progress = 1.0f;
        return operation;
    }
    m_PendingAsync = operation;
    m_AsyncIndex = buildIndex;
    return operation;
}

void SceneManager::AdvanceAsync() {
    // A load that is already pending goes first and is not overwritten.
    if (!m_PendingAsync || m_Pending) return;
    // Loading is instant here; progress still climbs over a few frames so
    // loading screens behave as they would with a real load. It stops at 0.9
    // until the swap, as activation is the last step.
    m_PendingAsync->m_Progress = std::min(0.9f, m_PendingAsync->m_Progress + 0.3f);
    // Progress reads 0.3, 0.6, then 0.9, so the third call requests the swap.
    if (m_PendingAsync->m_Progress >= 0.9f) m_Pending = m_AsyncIndex;
}

void SceneManager::PerformPendingLoad() {
    if (!m_Pending) return;
    const int index = *m_Pending;
    // Cleared before the load, so a scene change requested by the build, a listener or a callback
    // survives for the next call.
    m_Pending.reset();
    std::shared_ptr<AsyncOperation> operation;
    // Matched by index: a direct load of the same scene completes the operation early, while a
    // load of another scene drops it.
    if (m_PendingAsync && m_AsyncIndex == index) operation = std::move(m_PendingAsync);
    m_PendingAsync.reset();
    LoadSceneImmediately(index);
    if (operation) {
        operation->m_Progress = 1.0f;
        operation->m_Done = true;
        // Moved out first, so a callback that calls OnCompleted does not grow the vector being
        // walked.
        auto callbacks = std::move(operation->m_Completed);
        for (auto& callback : callbacks) callback();
    }
}

void SceneManager::LoadSceneImmediately(int buildIndex) {
    const SceneDefinition* definition = Definition(buildIndex);
    if (!definition) {
        Log::Error("No scene with build index {}", buildIndex);
        return;
    }
    m_Runtime.DestroySceneObjects();
    m_ActiveIndex = buildIndex;
    m_ActiveName = definition->name;
    Log::Info("Loading scene {} '{}'", buildIndex, m_ActiveName);
    if (definition->build) {
        // The batch closes with this block, before the listeners below are told of the scene.
        Runtime::Batch batch(m_Runtime);
        definition->build();
    }
    // Listeners may add or remove others while they run. The copy keeps the loop valid and leaves
    // new ones for the next load; the check below skips those removed meanwhile.
    auto listeners = m_SceneLoaded;
    for (auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_SceneLoaded.begin(), m_SceneLoaded.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener(buildIndex);
    }
}

int SceneManager::AddSceneLoaded(std::function<void(int)> listener) {
    const int id = m_NextListenerId++;
    m_SceneLoaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(m_SceneLoaded, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::DontDestroyOnLoad(GameObject& object) { m_Runtime.SetPersistent(object); }

}  // namespace engine
