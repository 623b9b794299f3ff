// The SDL2 input backend: drains SDL's event queue once a frame and hands the
// keyboard, mouse, wheel, text and touch events to the InputSystem's Inject
// methods, in engine screen coordinates (pixels from the bottom left, +Y up).
// Real fingers are numbered from 0 in the order they land; SDL's mouse events
// made up from touches (and touches made up from the mouse) are dropped, so
// each contact arrives once. Keys and buttons go to the input system, whose
// binding table presses their on-screen controls. Window events (close, resize, focus)
// go to the window's handler. The cursor lock becomes SDL's relative mouse
// mode; a click on the view of a level locks it for mouse look.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

// Mouse look: while a look area is on screen, a left click on the view (on
// nothing else of the interface) locks and hides the cursor, and the release
// key (or losing focus) frees it again.
struct MouseLookSettings {
    bool clickToLook = true;
    KeyCode lookReleaseKey = KeyCode::Escape;
};

class InputBackendSdl final : public InputBackend {
public:
    using WindowEventHandler = std::function<void(const SDL_Event&)>;

    // Without a window, positions are flipped against Application::ScreenHeight().
    explicit InputBackendSdl(SDL_Window* window = nullptr, MouseLookSettings mouseLook = {});

    std::string_view Name() const override { return "sdl"; }
    void Poll(InputSystem& input) override;
    void ApplyCursor(CursorLockMode lock, bool visible) override;

    // One event, as Poll hands it on.
    void Handle(const SDL_Event& event, InputSystem& input);
    void SetWindowEventHandler(WindowEventHandler handler) { m_WindowEvents = std::move(handler); }

    int FingersDown() const { return static_cast<int>(m_Fingers.size()); }

private:
    // Window coordinates (top-left origin) to engine screen pixels.
    Vector2 ToScreen(float x, float y) const;
    float PixelScale() const;
    struct Finger {
        int index = 0;
        Vector2 position;
    };
    // A newly landed finger gets the lowest index no finger down holds.
    int LowestFreeIndex() const;
    void ReleaseEverything(InputSystem& input);
    // Locks the cursor for mouse look when a click at `position` lands on the view.
    void CaptureForLook(InputSystem& input, Vector2 position);
    void FreeCursor(InputSystem& input);

    SDL_Window* m_Window = nullptr;
    MouseLookSettings m_MouseLook;
    WindowEventHandler m_WindowEvents;
    std::map<SDL_FingerID, Finger> m_Fingers;
};

}  // namespace engine
