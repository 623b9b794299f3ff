// Shared set-up for the windowed tests: a hidden 320x240 window on SDL's
// offscreen video driver (no display needed), no audio device, and the parts
// of a small scene - a floor, a lit box, a camera, an interface canvas - that
// each test puts together. Pixel checks read a capture of the drawn frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"

namespace kestrel_test {

// MakeCamera clears to this colour, so a pixel Near it is one that no shape has covered. It is
// dark and mostly blue: its Brightness is (0.1 + 0.1 + 0.3) / 3, about 0.17, which leaves room for
// a lit surface to stand out.
inline constexpr engine::Color Sky{0.1f, 0.1f, 0.3f, 1.0f};

// A test builds its scene with the Make helpers, calls DrawFrame, and then finds pixels with
// ScreenPoint and At and judges them with Near or Brightness.
class WindowTest : public ::testing::Test {
protected:
    // Fixed step handed to the runtime for each drawn frame, so a test moves on by the same amount
    // however slow the machine is.
    static constexpr float FrameTime = 1.0f / 60.0f;

    // A skip raised in SetUp also keeps the test body from running, so tests can use the window
    // without checking it for null. The last argument of setenv is 0, so a driver already chosen
    // in the environment is kept.
    void SetUp() override {
        // Without a display the offscreen driver still gives a real GL context.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.hidden = true;
        settings.audio = false;
        settings.vsync = false;
        window = engine::Window::TryOpen(runtime, settings);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    }

    // The position is set before LookAt because the direction to the target depends on where the
    // camera stands.
    engine::Camera& MakeCamera(engine::Vector3 position, engine::Vector3 lookAt) {
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.SetTag(engine::Camera::MainCameraTag);
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Sky);
        return camera;
    }

    // Each call makes a material of its own, so changing the colour of one shape does not recolour
    // another.
    static std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, bool transparent = false) {
        auto material = std::make_shared<engine::Material>(name);
        material->SetColor(color);
        if (transparent) material->SetRenderMode(engine::Material::RenderMode::Transparent);
        return material;
    }

    engine::MeshRenderer& MakeShape(const char* name, engine::PrimitiveType type, engine::Vector3 position,
                                    engine::Color color, engine::Vector3 scale = engine::Vector3::One()) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(type);
        // Paint is called without its third argument, so the shape keeps the material's default
        // render mode. A see-through shape needs a material painted with transparent set.
        renderer.SetSharedMaterial(Paint(name, color));
        return renderer;
    }

    engine::Light& MakeSun(engine::Vector3 eulerDegrees, float intensity = 1.0f) {
        engine::GameObject& object = engine::GameObject::Create("Sun");
        object.GetTransform().SetEulerAngles(eulerDegrees);
        auto& light = object.AddComponent<engine::Light>(engine::LightType::Directional);
        light.SetIntensity(intensity);
        return light;
    }

    engine::Canvas& MakeCanvas() {
        return engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
    }

    // A box whose bottom-left corner sits at (x, y) on the canvas.
    engine::GameObject& Box(const char* name, engine::Component& parent, float x, float y, float width, float height) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        // With the pivot at zero, the position given to Place is that of the bottom-left corner. A
        // pivot in the middle would shift the box by half its size.
        rect.SetPivot({0.0f, 0.0f});
        rect.Place({0.0f, 0.0f}, {x, y}, {width, height});
        return object;
    }

    // Draws one frame and returns its pixels.
    const engine::FrameCapture& DrawFrame() {
        // The request has to come before the frame runs, since it applies to the next frame drawn.
        window->CaptureNextFrame();
        runtime.Frame(FrameTime);
        return window->LastCapture();
    }

    // Drops the depth in z and keeps the pixel position, ready to be passed to At.
    static engine::Vector2 ScreenPoint(const engine::Camera& camera, engine::Vector3 world) {
        const engine::Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The casts cut off the fraction, so (12.9, 7.2) reads pixel (12, 7).
    static engine::Color At(const engine::FrameCapture& capture, engine::Vector2 point) {
        return capture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Compares red, green and blue one by one and ignores alpha. The limit is inclusive, and one
    // channel out of range is enough to fail: 0.10 against 0.12 passes at the default 0.03, 0.10
    // against 0.14 does not.
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // Plain mean of the three channels, without weights for how bright each looks to the eye.
    static float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }

    engine::Runtime runtime;
    // Stays null when no window could be opened, in which case SetUp skips the test.
    engine::Window* window = nullptr;
};

// Text for failure messages; alpha is left out, as it is in Near.
inline std::string Describe(engine::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace kestrel_test
