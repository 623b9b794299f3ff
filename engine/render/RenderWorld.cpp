/*
 * Holds lists of handles to the registered drawing components and works through them once per
 * OnDraw. Simulation comes first; then, depending on the backend's WantsFrames, the world either
 * only marks renderer visibility or builds m_Frame and submits it. Both paths set each live
 * renderer's m_Visible by the same layer and view test, so a change to one belongs in the other.
 * Handles whose object is gone are passed over while walking and dropped by the next Remove on
 * that list.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderWorld::RenderWorld(Runtime& runtime)
    : m_Runtime(runtime), m_Backend(std::make_unique<RenderBackendHeadless>()) {}

RenderWorld::~RenderWorld() = default;

// A null argument becomes the headless backend, so m_Backend is never empty and Backend() can
// dereference it. The old backend shuts down before it is replaced.
void RenderWorld::SetBackend(std::unique_ptr<RenderBackend> backend) {
    if (!backend) backend = std::make_unique<RenderBackendHeadless>();
    if (m_Backend) m_Backend->Shutdown();
    m_Backend = std::move(backend);
}

// Adding a camera twice keeps one entry, and removing one that is not listed does no harm. The
// pairs below work the same way.
void RenderWorld::Add(Camera& camera) { Insert(m_Cameras, camera); }
void RenderWorld::Remove(Camera& camera) { Erase(m_Cameras, camera); }

void RenderWorld::Add(Renderer& renderer) { Insert(m_Renderers, renderer); }
void RenderWorld::Remove(Renderer& renderer) { Erase(m_Renderers, renderer); }

void RenderWorld::Add(Light& light) { Insert(m_Lights, light); }
void RenderWorld::Remove(Light& light) { Erase(m_Lights, light); }

void RenderWorld::Add(ParticleSystem& system) { Insert(m_ParticleSystems, system); }
void RenderWorld::Remove(ParticleSystem& system) { Erase(m_ParticleSystems, system); }

void RenderWorld::Add(TrailRenderer& trail) { Insert(m_Trails, trail); }
void RenderWorld::Remove(TrailRenderer& trail) { Erase(m_Trails, trail); }

void RenderWorld::Add(LineRenderer& line) { Insert(m_Lines, line); }
void RenderWorld::Remove(LineRenderer& line) { Erase(m_Lines, line); }

// These build a new list on each call. The pointers are plain ones, so use them at once and do not
// store them.
std::vector<Renderer*> RenderWorld::Renderers() const { return Live(m_Renderers); }
std::vector<Light*> RenderWorld::Lights() const { return Live(m_Lights); }
std::vector<ParticleSystem*> RenderWorld::ParticleSystems() const { return Live(m_ParticleSystems); }

Camera* RenderWorld::MainCamera() const {
    for (const auto& h : m_Cameras) {
        Camera* camera = h.Get();
        if (camera && camera->CompareTag(Camera::MainCameraTag)) return camera;
    }
    return nullptr;
}

std::vector<Camera*> RenderWorld::CamerasInDepthOrder() const {
    std::vector<Camera*> cameras = Live(m_Cameras);
    // The sort must be stable to keep ties in registration order: depths 0, -1, 0 come out as the
    // second, first and third camera.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

// Simulating first lets the bounds and points read afterwards include this frame's movement. When
// no frame is wanted, m_Frame keeps what was last built.
void RenderWorld::OnDraw() {
    Simulate();
    if (!m_Backend->WantsFrames()) {
        MarkVisibility();
        return;
    }
    BuildFrame();
    m_Backend->Submit(m_Frame);
}

// One camera is enough to settle the answer, so the inner loop stops at the first that sees the
// renderer. A renderer without a mesh is marked unseen.
void RenderWorld::MarkVisibility() {
    const std::vector<Camera*> cameras = CamerasInDepthOrder();
    for (const auto& handle : m_Renderers) {
        Renderer* renderer = handle.Get();
        if (!renderer) continue;
        bool seen = false;
        if (renderer->DrawnMesh()) {
            const Bounds bounds = renderer->WorldBounds();
            const int layer = renderer->GetGameObject().Layer();
            for (const Camera* camera : cameras) {
                if (camera->SeesLayer(layer) && camera->IsInView(bounds)) {
                    seen = true;
                    break;
                }
            }
        }
        renderer->m_Visible = seen;
    }
}

void RenderWorld::Simulate() {
    const Clock& clock = m_Runtime.GetClock();
    // Copies: a finished system may disable or destroy its object mid-walk.
    for (ParticleSystem* system : Live(m_ParticleSystems)) {
        system->Simulate(system->UsesUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    // Trails take the clock's time itself, where particle systems take the step since the last
    // frame.
    for (TrailRenderer* trail : Live(m_Trails)) trail->Step(clock.time);
}

// Fills a local frame and moves it into m_Frame at the end, so LastFrame() shows the previous
// frame until the new one is complete.
void RenderWorld::BuildFrame() {
    RenderFrame frame;
    frame.frameNumber = m_Runtime.GetClock().frameCount;
    frame.screenWidth = Application::ScreenWidth();
    frame.screenHeight = Application::ScreenHeight();
    frame.settings = m_Settings;

    const std::vector<Camera*> cameras = CamerasInDepthOrder();
    // No camera is skipped here, so an index into `cameras` is also the index into frame.cameras
    // that visibleTo relies on.
    for (const Camera* camera : cameras) frame.cameras.push_back(camera->MakeView());

    // Lists the indices of the cameras that see a box: if the first and third of three do, the
    // result is {0, 2}.
    auto viewers = [&](const Bounds& bounds, int layer) {
        std::vector<int> seenBy;
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (cameras[i]->SeesLayer(layer) && cameras[i]->IsInView(bounds)) seenBy.push_back(static_cast<int>(i));
        }
        return seenBy;
    };

    for (Renderer* renderer : Live(m_Renderers)) {
        MeshDraw draw;
        draw.id = renderer->InstanceId();
        draw.mesh = renderer->DrawnMesh();
        for (const auto& material : renderer->SharedMaterials()) draw.materials.push_back(material);
        draw.localToWorld = renderer->DrawTransform().LocalToWorldMatrix();
        draw.worldBounds = renderer->WorldBounds();
        draw.layer = renderer->GetGameObject().Layer();
        draw.skinned = renderer->IsSkinned();
        // A renderer without a mesh still gets an entry, with a null mesh and no viewers, so a
        // backend must expect one.
        draw.visibleTo = draw.mesh ? viewers(draw.worldBounds, draw.layer) : std::vector<int>{};
        renderer->m_Visible = !draw.visibleTo.empty();
        frame.meshes.push_back(std::move(draw));
    }

    for (const Light* light : Live(m_Lights)) frame.lights.push_back(light->MakeData());

    for (const ParticleSystem* system : Live(m_ParticleSystems)) {
        if (system->ParticleCount() == 0) continue;
        ParticleDraw draw;
        draw.id = system->InstanceId();
        draw.material = system->GetMaterial();
        draw.layer = system->GetGameObject().Layer();
        Bounds bounds;
        bool first = true;
        for (const auto& p : system->Particles()) {
            const Vector3 world = system->WorldPosition(p);
            draw.particles.push_back({world, p.size, p.color});
            // The box starts as a point at the first particle, so that nothing but particles
            // shapes it: particles at x 10 and 12 give a box from 10 to 12. Empty systems were
            // skipped above, so there is a first one.
            if (first) bounds = Bounds(world, Vector3::Zero());
            bounds.Encapsulate(world);
            first = false;
        }
        draw.visibleTo = viewers(bounds, draw.layer);
        frame.particles.push_back(std::move(draw));
    }

    // Trails and lines are handed over without a view test; their draws have no visibleTo list,
    // only a layer.
    for (const TrailRenderer* trail : Live(m_Trails)) frame.trails.push_back(trail->MakeDraw());
    for (const LineRenderer* line : Live(m_Lines)) frame.lines.push_back(line->MakeDraw());

    m_Frame = std::move(frame);
}

void RenderWorld::OnShutdown() {
    if (m_Backend) m_Backend->Shutdown();
}

}  // namespace engine
