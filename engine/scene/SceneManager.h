// Scenes by build index (0 splash, 1 menu, 2..5 chapters, further named test
// scenes after them). Loading is deferred to the end of the frame; the old
// scene's objects are destroyed except those kept across loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class GameObject;

struct SceneDefinition {
    int buildIndex = -1;
    std::string name;
    // Builds the scene's objects; runs inside one construction batch.
    std::function<void()> build;
};

// Progress of an asynchronous load: 0..1, done once the scene is built.
class AsyncOperation {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    void OnCompleted(std::function<void()> callback) { m_Completed.push_back(std::move(callback)); }

private:
    friend class SceneManager;
    float m_Progress = 0.0f;
    bool m_Done = false;
    std::vector<std::function<void()>> m_Completed;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : m_Runtime(runtime) {}

    void Register(SceneDefinition definition);
    bool Has(int buildIndex) const;
    std::optional<int> IndexOf(const std::string& name) const;
    const SceneDefinition* Definition(int buildIndex) const;
    std::vector<int> Indexes() const;

    // Loads at the end of the current frame. Unknown indexes are logged and ignored.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Loads over a few frames, reporting progress, then swaps at a frame's end.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    int ActiveSceneIndex() const { return m_ActiveIndex; }
    const std::string& ActiveSceneName() const { return m_ActiveName; }

    // Called after a scene is built (after Awake/OnEnable, before Start).
    // Returns an id for RemoveSceneLoaded.
    int AddSceneLoaded(std::function<void(int buildIndex)> listener);
    void RemoveSceneLoaded(int id);

    // Kept across scene loads: a root object (a child's root is kept instead).
    void DontDestroyOnLoad(GameObject& object);

    // Runtime hooks.
    void AdvanceAsync();
    bool HasPendingLoad() const { return m_Pending.has_value(); }
    void PerformPendingLoad();
    // Builds a scene now (start-up, tests). Destroys the current scene's objects first.
    void LoadSceneImmediately(int buildIndex);

private:
    Runtime& m_Runtime;
    std::map<int, SceneDefinition> m_Scenes;
    int m_ActiveIndex = -1;
    std::string m_ActiveName;
    std::optional<int> m_Pending;
    std::shared_ptr<AsyncOperation> m_PendingAsync;
    int m_AsyncIndex = -1;
    int m_NextListenerId = 1;
    std::vector<std::pair<int, std::function<void(int)>>> m_SceneLoaded;
};

}  // namespace engine
