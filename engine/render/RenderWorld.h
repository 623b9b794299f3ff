// The drawing state of a runtime: every enabled camera, renderer, light,
// particle system, trail and line registers here (in OnEnable, and leaves in
// OnDisable). Once a frame, after LateUpdate, the world advances particles
// and trails, marks which renderers a camera sees, and hands the backend one
// RenderFrame. All of that happens headless too; only the backend differs,
// except that a backend that wants no frames is handed none and none is built.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Runtime;
class Camera;
class Renderer;
class Light;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;

class RenderWorld final : public RuntimeModule {
public:
    explicit RenderWorld(Runtime& runtime);
    ~RenderWorld() override;

    // Starts with the headless backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *m_Backend; }
    RenderSettings& Settings() { return m_Settings; }

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(TrailRenderer& trail);
    void Remove(TrailRenderer& trail);
    void Add(LineRenderer& line);
    void Remove(LineRenderer& line);

    // The first registered camera tagged "MainCamera", or null.
    Camera* MainCamera() const;
    // Lowest depth first; ties keep the order they registered in.
    std::vector<Camera*> CamerasInDepthOrder() const;
    std::vector<Renderer*> Renderers() const;
    std::vector<Light*> Lights() const;
    std::vector<ParticleSystem*> ParticleSystems() const;

    // The frame most recently handed to the backend.
    const RenderFrame& LastFrame() const { return m_Frame; }

    void OnDraw() override;
    void OnShutdown() override;

private:
    template <typename T>
    static void Insert(std::vector<Handle<T>>& list, T& item) {
        for (const auto& h : list) {
            if (h.Get() == &item) return;
        }
        list.emplace_back(&item);
    }
    template <typename T>
    static void Erase(std::vector<Handle<T>>& list, T& item) {
        std::erase_if(list, [&](const Handle<T>& h) { return !h || h.Get() == &item; });
    }
    template <typename T>
    static std::vector<T*> Live(const std::vector<Handle<T>>& list) {
        std::vector<T*> live;
        for (const auto& h : list) {
            if (T* item = h.Get()) live.push_back(item);
        }
        return live;
    }

    void Simulate();
    void BuildFrame();
    // Only what renderers answer about visibility, for frames nobody draws.
    void MarkVisibility();

    Runtime& m_Runtime;
    std::unique_ptr<RenderBackend> m_Backend;
    RenderSettings m_Settings;
    RenderFrame m_Frame;
    std::vector<Handle<Camera>> m_Cameras;
    std::vector<Handle<Renderer>> m_Renderers;
    std::vector<Handle<Light>> m_Lights;
    std::vector<Handle<ParticleSystem>> m_ParticleSystems;
    std::vector<Handle<TrailRenderer>> m_Trails;
    std::vector<Handle<LineRenderer>> m_Lines;
};

}  // namespace engine
