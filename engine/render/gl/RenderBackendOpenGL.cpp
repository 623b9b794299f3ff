/*
 * Renders the last submitted frame with OpenGL: Submit stores a copy, and Draw clears the
 * framebuffer, goes through the cameras in list order and lays the overlay canvases on top. For a
 * camera, the view and lights go to the lit program first, opaque surfaces draw at once, and
 * transparent surfaces, particles, ribbons and world-space canvases are queued as closures, sorted
 * and drawn back to front. The closures hold GPU names and borrowed pointers, so Collect and
 * EndFrame run only after everything is drawn. Initialize has to succeed first, and the calls that
 * draw, read or free need the GL context to be current.
 */
#include "engine/render/gl/RenderBackendOpenGL.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/gl/GlFunctions.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/StripGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The world position is passed on because lights and fog are worked out per pixel in world space.
// Normals take their own matrix, since uModel would tilt them under uneven scaling.
constexpr const char* LitVertexSource = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Light kinds follow LightType: 0 directional, 1 point, 2 spot.
constexpr const char* LitFragmentSource = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uLit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];
uniform vec4 uLightDirection[8];
uniform vec4 uLightColor[8];
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec4 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            int kind = int(uLightPosition[i].w + 0.5);
            vec3 toLight;
            float reach = 1.0;
            if (kind == 0) {
                toLight = -uLightDirection[i].xyz;
            } else {
                vec3 offset = uLightPosition[i].xyz - vWorld;
                float distance = length(offset);
                toLight = offset / max(distance, 1e-4);
                float falloff = clamp(1.0 - distance / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
                reach = falloff * falloff;
                if (kind == 2) {
                    float cosine = dot(-toLight, uLightDirection[i].xyz);
                    float edge = uLightDirection[i].w;
                    reach *= smoothstep(edge, mix(edge, 1.0, 0.25), cosine);
                }
            }
            light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * reach;
        }
    }
    vec3 rgb = base.rgb * light + uEmission.rgb;
    if (uFog == 1) {
        float d = length(uCameraPosition - vWorld) * uFogDensity;
        rgb = mix(uFogColor.rgb, rgb, clamp(exp(-d * d), 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b) { return a * b; }

// Expands along the first row of the upper 3x3 part. Only the sign matters to DrawSurface: a scale
// of (-1, 1, 1) gives -1, a mirrored mesh.
float Determinant3(const Matrix4x4& m) {
    auto g = [&](int r, int c) { return m.Get(r, c); };
    return g(0, 0) * (g(1, 1) * g(2, 2) - g(1, 2) * g(2, 1)) - g(0, 1) * (g(1, 0) * g(2, 2) - g(1, 2) * g(2, 0)) +
           g(0, 2) * (g(1, 0) * g(2, 1) - g(1, 1) * g(2, 0));
}

// Vectors are columns, so the translation sits in the fourth column.
Vector3 Translation(const Matrix4x4& m) { return {m.Get(0, 3), m.Get(1, 3), m.Get(2, 3)}; }

// The camera is named by its index in the frame's camera list, so that list and the visibleTo
// lists have to come from the same frame.
bool SeenBy(const std::vector<int>& visibleTo, int camera) {
    return std::find(visibleTo.begin(), visibleTo.end(), camera) != visibleTo.end();
}

// Goes by the shader's name alone and minds the case: any name containing "Unlit" skips the
// lights.
bool IsLit(const Material& material) { return material.Shader().find("Unlit") == std::string::npos; }

void SetBlending(bool blended) {
    if (blended) {
        gl::Enable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives
        // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against depth but do not write it, so they cannot hide one
        // another. The mask has to be on again before the next depth clear, which obeys it too.
        gl::DepthMask(GL_FALSE);
    } else {
        gl::Disable(GL_BLEND);
        gl::DepthMask(GL_TRUE);
    }
}

}  // namespace

// One sub-mesh ready to draw. The pointers are borrowed from the resource cache and from m_Frame
// or the default material, so a Surface must not outlive the Draw call that made it.
struct RenderBackendOpenGL::Surface {
    const gl::GlMesh* gpu = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
};

// A queued draw with its sorting distance. Squared distances sort like true ones and save the
// root.
struct RenderBackendOpenGL::Blended {
    float distance = 0.0f;  // squared, from the camera
    std::function<void()> draw;
};

// The soft disc stands in for particles without a texture, the default material for meshes without
// one.
RenderBackendOpenGL::RenderBackendOpenGL()
    : m_ParticleTexture(Texture::Disc("Default-Particle", 64, Color::White(), 0.6f)),
      m_DefaultMaterial(std::make_shared<Material>("Default")) {}

RenderBackendOpenGL::~RenderBackendOpenGL() { Shutdown(); }

bool RenderBackendOpenGL::Initialize(const std::string& fontPath) {
    if (m_Initialized) return true;
    // Has to come first: the shader builds and buffers below call through the functions it loads.
    if (!gl::LoadFunctions()) return false;
    if (!m_Lit.Build("lit", LitVertexSource, LitFragmentSource, {"aPosition", "aNormal", "aUv"})) return false;
    if (!m_Sprites.Initialize()) return false;
    // The result is not needed, because a missing font only switches the text to the pixel font.
    m_Text.Open(fontPath);
    m_Initialized = true;
    Log::Info("Drawing with OpenGL {} on {}", reinterpret_cast<const char*>(gl::GetString(GL_VERSION)),
              reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
    return true;
}

void RenderBackendOpenGL::Submit(const RenderFrame& frame) {
    ++m_FramesSubmitted;
    // The frame is kept, so Draw can run again without a new Submit. Draw holds pointers into it,
    // so Submit must not be called while one is running.
    m_Frame = frame;
}

void RenderBackendOpenGL::Shutdown() {
    // Makes a second call, or the destructor after an explicit Shutdown, do nothing. The GL
    // objects below are freed while the context still exists.
    if (!m_Initialized) return;
    m_Resources.Release();
    m_Text.Release();
    m_Sprites.Release();
    m_Lit.Release();
    m_Initialized = false;
}

void RenderBackendOpenGL::Draw(const UiSystem* ui, int width, int height) {
    if (!m_Initialized || width <= 0 || height <= 0) return;
    const auto started = std::chrono::steady_clock::now();
    m_Stats = {};
    m_Sprites.ResetCounts();

    // Clearing obeys the scissor box and the depth mask, so both are reset first; otherwise only
    // part of the framebuffer, or no depth, might be cleared.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Viewport(0, 0, width, height);
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Camera rects were measured against the frame's screen size; a resize
    // since then stretches them to the framebuffer.
    const float scaleX = m_Frame.screenWidth > 0 ? static_cast<float>(width) / static_cast<float>(m_Frame.screenWidth) : 1.0f;
    // A frame without a screen size keeps the scale at 1 instead of dividing by zero.
    const float scaleY = m_Frame.screenHeight > 0 ? static_cast<float>(height) / static_cast<float>(m_Frame.screenHeight) : 1.0f;
    for (int i = 0; i < static_cast<int>(m_Frame.cameras.size()); ++i) DrawCamera(i, ui, scaleX, scaleY);

    gl::Disable(GL_SCISSOR_TEST);
    gl::Viewport(0, 0, width, height);
    // Overlays lie over the 3D view whatever its depth, and their order alone decides what covers
    // what. Culling is off so that the winding of the sprite triangles does not matter.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    SetBlending(true);
    const Matrix4x4 screen = Matrix4x4::Orthographic(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    if (ui) {
        gl::GlUiPass pass(m_Sprites, m_Resources, m_Text);
        for (const UiCanvasDraw& canvas : ui->DrawLists()) {
            if (!canvas.worldSpace) pass.DrawCanvas(canvas, screen);
        }
        pass.DrawOverlays(ui->Overlays(), screen);
    }
    SetBlending(false);

    // Runs after the last draw, because queued draws and batches refer to these textures and
    // buffers by name.
    m_Resources.Collect();
    m_Text.EndFrame();
    // The batch counts across all cameras and the overlays, so its totals are added once at the
    // end, beside those DrawSurface has counted.
    m_Stats.drawCalls += m_Sprites.DrawCalls();
    m_Stats.triangles += m_Sprites.Triangles();
    // Measures the time the CPU spends here; the GPU may still be working when it ends.
    m_Stats.drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void RenderBackendOpenGL::DrawCamera(int index, const UiSystem* ui, float scaleX, float scaleY) {
    const CameraView& camera = m_Frame.cameras[static_cast<size_t>(index)];
    // For a frame of 1280 pixels shown at 1920 the scale is 1.5, so a rect at x = 640 with width
    // 640 becomes 960 and 960.
    const int x = static_cast<int>(std::lround(camera.pixelRect.x * scaleX));
    const int y = static_cast<int>(std::lround(camera.pixelRect.y * scaleY));
    const int w = static_cast<int>(std::lround(camera.pixelRect.width * scaleX));
    const int h = static_cast<int>(std::lround(camera.pixelRect.height * scaleY));
    if (w <= 0 || h <= 0) return;
    gl::Viewport(x, y, w, h);
    // The viewport does not limit a clear, so the scissor box keeps this camera's clear inside its
    // own rect.
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(x, y, w, h);
    gl::DepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            gl::ClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours of earlier cameras but forgets their depth, so this camera draws over
        // them.
        case CameraClearFlags::Depth: gl::Clear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    gl::Enable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again over the same triangles still shows.
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    SetBlending(false);
    // Has to run before the first DrawSurface, which sets only the values that differ between
    // surfaces and relies on the view, lights and fog set here.
    SetLights(camera);

    std::vector<Blended> blended;
    for (const MeshDraw& draw : m_Frame.meshes) {
        if (!draw.mesh || !SeenBy(draw.visibleTo, index)) continue;
        const gl::GlMesh* gpu = m_Resources.MeshFor(draw.mesh);
        if (!gpu) continue;
        for (int s = 0; s < static_cast<int>(gpu->subMeshes.size()); ++s) {
            // A sub-mesh past the last material draws with the last one.
            const Material* material = m_DefaultMaterial.get();
            if (!draw.materials.empty()) {
                // Three sub-meshes with two materials use entries 0, 1 and 1. An empty entry keeps
                // the default material.
                const auto& chosen = draw.materials[std::min(static_cast<size_t>(s), draw.materials.size() - 1)];
                if (chosen) material = chosen.get();
            }
            Surface surface{gpu, s, material, draw.localToWorld};
            if (!material->IsTransparent()) {
                DrawSurface(surface);
                continue;
            }
            // Measured to the middle of the whole mesh, so its transparent sub-meshes share one
            // distance and keep their order.
            const float distance = (draw.worldBounds.center - camera.position).SqrMagnitude();
            // The surface is captured by value, since the local is gone when the closure runs
            // after the sort.
            blended.push_back({distance, [this, surface] { DrawSurface(surface); }});
        }
    }
    CollectBlended(index, ui, blended);
    // Back to front; ties keep their submission order.
    std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    SetBlending(true);
    for (const Blended& item : blended) item.draw();
    // Sprites still waiting have to be drawn before the blending and scissor box they need are
    // switched off.
    m_Sprites.Flush();
    SetBlending(false);
    gl::Disable(GL_SCISSOR_TEST);
}

void RenderBackendOpenGL::SetLights(const CameraView& camera) {
    std::vector<const LightData*> chosen;
    for (const LightData& light : m_Frame.lights) {
        if (light.intensity > 0.0f) chosen.push_back(&light);
    }
    // Suns first, then the lights whose reach comes nearest the camera.
    auto rank = [&](const LightData* light) {
        // Far below any real rank, so directional lights are the last to be dropped when there are
        // too many.
        if (light->type == LightType::Directional) return -1e30f;
        // Negative when the camera is within reach. A lamp 10 away with range 12 ranks -2 and goes
        // before one 5 away with range 2, which ranks 3.
        return (light->position - camera.position).Magnitude() - light->range;
    };
    std::stable_sort(chosen.begin(), chosen.end(), [&](const LightData* a, const LightData* b) { return rank(a) < rank(b); });
    // The arrays below have room for MaxLights entries, so the list is cut before they are filled.
    // The uniform arrays in the lit shader are declared with 8 elements, and the two sizes have to
    // be changed together.
    if (chosen.size() > MaxLights) chosen.resize(MaxLights);

    float positions[MaxLights * 4] = {};
    float directions[MaxLights * 4] = {};
    float colors[MaxLights * 4] = {};
    for (size_t i = 0; i < chosen.size(); ++i) {
        const LightData& light = *chosen[i];
        const Vector3 direction = light.direction.Normalized();
        // The shader compares cosines, so the cone is stored as that of its half angle: 60 degrees
        // gives cos 30 = 0.866. Light is zero at that edge and full from about 0.9, a quarter of
        // the way to 1.
        const float cosine = std::cos(light.spotAngle * 0.5f * Mathf::Deg2Rad);
        const float kind = static_cast<float>(static_cast<int>(light.type));
        std::copy_n(std::initializer_list<float>{light.position.x, light.position.y, light.position.z, kind}.begin(), 4, positions + i * 4);
        std::copy_n(std::initializer_list<float>{direction.x, direction.y, direction.z, cosine}.begin(), 4, directions + i * 4);
        // Intensity is multiplied in here, so the shader needs only colour and range. It squares
        // the linear falloff: at 5 units of a range of 10 a light keeps 0.5 * 0.5 = 0.25.
        std::copy_n(std::initializer_list<float>{light.color.r * light.intensity, light.color.g * light.intensity,
                                                 light.color.b * light.intensity, light.range}.begin(), 4, colors + i * 4);
    }
    const RenderSettings& settings = m_Frame.settings;
    m_Lit.Use();
    // The view applies first, then the projection, as vectors stand on the right.
    m_Lit.Set("uViewProjection", Multiply(camera.projection, camera.view));
    m_Lit.Set("uCameraPosition", camera.position);
    m_Lit.Set("uAmbient", Vector3{settings.ambientColor.r, settings.ambientColor.g, settings.ambientColor.b});
    m_Lit.Set("uLightCount", static_cast<int>(chosen.size()));
    m_Lit.SetArray("uLightPosition", positions, MaxLights);
    m_Lit.SetArray("uLightDirection", directions, MaxLights);
    m_Lit.SetArray("uLightColor", colors, MaxLights);
    m_Lit.Set("uFog", settings.fog ? 1 : 0);
    m_Lit.Set("uFogColor", settings.fogColor);
    m_Lit.Set("uFogDensity", settings.fogDensity);
    m_Lit.Set("uTexture", 0);
}

void RenderBackendOpenGL::DrawSurface(const Surface& surface) {
    // Sprites added earlier have to reach the screen before this surface, or the back-to-front
    // order breaks.
    m_Sprites.Flush();
    const Material& material = *surface.material;
    const Matrix4x4 inverse = surface.model.Inverse();
    float normalMatrix[9];
    for (int column = 0; column < 3; ++column) {
        // Swapping row and column while filling by columns gives the inverse transpose, which
        // keeps normals at right angles to the surface. With a scale of (2, 1, 1) the normal (1,
        // 1, 0) becomes (0.5, 1, 0); the shader normalizes it.
        for (int row = 0; row < 3; ++row) normalMatrix[column * 3 + row] = inverse.Get(column, row);
    }
    m_Lit.Use();
    m_Lit.Set("uModel", surface.model);
    m_Lit.SetMatrix3("uNormalMatrix", normalMatrix);
    m_Lit.Set("uColor", material.GetColor());
    m_Lit.Set("uEmission", material.GetColor("_EmissionColor", Color::Black()));
    m_Lit.Set("uLit", IsLit(material) ? 1 : 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, m_Resources.TextureFor(material.MainTexture()));
    // Set again for each surface, because sprites and canvases drawn between surfaces switch
    // culling off.
    gl::Enable(GL_CULL_FACE);
    // Triangles wind clockwise seen from the front; a mirroring transform turns that round.
    gl::FrontFace(Determinant3(surface.model) < 0.0f ? GL_CCW : GL_CW);
    const gl::GlMesh::Range& range = surface.gpu->subMeshes[static_cast<size_t>(surface.subMesh)];
    gl::BindVertexArray(surface.gpu->vao);
    gl::DrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
    gl::BindVertexArray(0);
    ++m_Stats.drawCalls;
    m_Stats.triangles += range.count / 3;
}

// Adds everything but meshes to the camera's queue. Geometry for particles and ribbons is built
// now, because it faces this camera, and is drawn only after the sort.
void RenderBackendOpenGL::CollectBlended(int index, const UiSystem* ui, std::vector<Blended>& out) {
    const CameraView& camera = m_Frame.cameras[static_cast<size_t>(index)];
    const Matrix4x4 viewProjection = Multiply(camera.projection, camera.view);
    // The first two rows of the view's rotation are the camera's right and up axes in world space,
    // along which the particle quads are spread.
    const Vector3 right{camera.view.Get(0, 0), camera.view.Get(0, 1), camera.view.Get(0, 2)};
    const Vector3 up{camera.view.Get(1, 0), camera.view.Get(1, 1), camera.view.Get(1, 2)};
    auto sprites = [this, viewProjection](gl::SpriteTriangles triangles, unsigned texture) {
        // The closure owns its triangles and matrix. It begins and flushes its own batch, so the
        // next queued surface cannot be drawn ahead of it.
        return [this, viewProjection, triangles = std::move(triangles), texture] {
            gl::Disable(GL_CULL_FACE);
            m_Sprites.Begin(viewProjection);
            m_Sprites.Add(triangles, texture);
            m_Sprites.Flush();
        };
    };

    for (const ParticleDraw& draw : m_Frame.particles) {
        // Leaving out empty systems also keeps the average below from dividing by zero.
        if (draw.particles.empty() || !SeenBy(draw.visibleTo, index)) continue;
        const Color tint = draw.material ? draw.material->GetColor() : Color::White();
        const auto& texture = draw.material && draw.material->MainTexture() ? draw.material->MainTexture()
                                                                             : std::shared_ptr<const Texture>(m_ParticleTexture);
        Vector3 middle;
        for (const ParticleVertex& p : draw.particles) middle = middle + p.position;
        // A whole system sorts as one item at the mean of its particles: two at depths 2 and 4
        // count as one at 3.
        middle = middle * (1.0f / static_cast<float>(draw.particles.size()));
        out.push_back({(middle - camera.position).SqrMagnitude(),
                       sprites(gl::BillboardTriangles(draw.particles, right, up, tint), m_Resources.TextureFor(texture))});
    }

    auto addLine = [&](const PolylineDraw& line) {
        // A ribbon needs two points to have a direction. Lines and trails are chosen by the
        // camera's layers, not by a visibleTo list.
        if (line.points.size() < 2 || !camera.SeesLayer(line.layer)) return;
        const Color tint = line.material ? line.material->GetColor() : Color::White();
        const unsigned texture = m_Resources.TextureFor(line.material ? line.material->MainTexture() : nullptr);
        Vector3 middle;
        for (const PolylinePoint& p : line.points) middle = middle + p.position;
        middle = middle * (1.0f / static_cast<float>(line.points.size()));
        out.push_back({(middle - camera.position).SqrMagnitude(),
                       sprites(gl::RibbonTriangles(line, camera.position, tint), texture)});
    };
    for (const PolylineDraw& trail : m_Frame.trails) addLine(trail);
    for (const PolylineDraw& line : m_Frame.lines) addLine(line);

    if (!ui) return;
    for (const UiCanvasDraw& canvas : ui->DrawLists()) {
        // Overlay canvases are left to Draw, which puts them over all cameras.
        if (!canvas.worldSpace) continue;
        const Canvas* owner = canvas.canvas.Get();
        // The layer comes from the owning canvas, so a draw list whose owner is gone is skipped.
        if (!owner || !camera.SeesLayer(owner->GetGameObject().Layer())) continue;
        const Matrix4x4 toClip = Multiply(viewProjection, canvas.worldMatrix);
        const float distance = (Translation(canvas.worldMatrix) - camera.position).SqrMagnitude();
        // The canvas is captured by reference, so the UI's draw lists have to stay in place and
        // unchanged until DrawCamera has run the queue. The matrix is copied because it is local
        // to this loop.
        out.push_back({distance, [this, &canvas, toClip] {
                           gl::Disable(GL_CULL_FACE);
                           gl::GlUiPass(m_Sprites, m_Resources, m_Text).DrawCanvas(canvas, toClip);
                       }});
    }
}

std::vector<std::uint8_t> RenderBackendOpenGL::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels;
    // An uninitialized backend or an empty size gives an empty vector and makes no GL call.
    if (!m_Initialized || width <= 0 || height <= 0) return pixels;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows arrive packed with the bottom one first, four bytes a pixel, so a 2x2 image takes 16
    // bytes.
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine
