/*
 * Translates SDL events into InputSystem calls and applies the cursor state to the window. Poll
 * passes each queued event to Handle, which converts coordinates to bottom-left pixels before
 * injecting them. Touches go through m_Fingers, which maps SDL's finger ids to small indices and
 * remembers where each finger was last seen. A left click may lock the cursor through
 * CaptureForLook; the release key and the loss of focus both free it through FreeCursor.
 */
#include "engine/input/sdl/InputBackendSdl.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/input/sdl/SdlKeyMap.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Handle drops a button that maps to -1. It must not get further, because -1 is also the
// mouseButton of every key binding and would match them all.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

InputBackendSdl::InputBackendSdl(SDL_Window* window, MouseLookSettings mouseLook)
    : m_Window(window), m_MouseLook(mouseLook) {
    // A touch screen's finger must not also arrive as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void InputBackendSdl::Poll(InputSystem& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
}

// The width ratio serves both axes: a window 800 points wide with a 1600 pixel drawable gives 2.
// Without a window, or with a zero width, the scale is 1.
float InputBackendSdl::PixelScale() const {
    if (!m_Window) return 1.0f;
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    // High-density displays report events in points, the screen size in pixels.
    return windowWidth > 0 && drawableWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
}

// Scaling comes before the flip, since the screen height is already in pixels. At scale 2 and
// height 1200, the point (100, 50) becomes (200, 1100).
Vector2 InputBackendSdl::ToScreen(float x, float y) const {
    const float scale = PixelScale();
    const float height = static_cast<float>(Application::ScreenHeight());
    return {x * scale, height - y * scale};
}

// Always ends: with n fingers down, at least one index from 0 to n is free. If 0 and 1 are down
// and 0 lifts, the next finger gets 0 again.
int InputBackendSdl::LowestFreeIndex() const {
    for (int index = 0;; ++index) {
        bool taken = false;
        for (const auto& [id, finger] : m_Fingers) taken = taken || finger.index == index;
        if (!taken) return index;
    }
}

void InputBackendSdl::Handle(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The bindings leave it to their caller to drop repeats, so a held key is injected
            // once.
            if (event.key.repeat) return;
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) return;
            const bool down = event.type == SDL_KEYDOWN;
            if (down) {
                input.InjectKeyDown(key);
            } else {
                input.InjectKeyUp(key);
            }
            if (down && key == m_MouseLook.lookReleaseKey) FreeCursor(input);
            return;
        }
        case SDL_TEXTINPUT: input.InjectText(event.text.text); return;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const float scale = PixelScale();
            // The relative motion needs the same scale and the same flip of y as the position, or
            // mouse look would run against +Y up.
            input.InjectMouseMotion(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                                    {static_cast<float>(event.motion.xrel) * scale, -static_cast<float>(event.motion.yrel) * scale});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = ButtonIndex(event.button.button);
            if (button < 0) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Read before anything is injected, so that the decisions below rest on the lock as it
            // was when the button changed.
            const bool wasLocked = input.CursorLockState() == CursorLockMode::Locked;
            const Vector2 position = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // The press lands where the button went down, even with no motion event before it.
            if (!wasLocked) input.InjectMouseMotion(position, {});
            input.InjectMouseButton(button, down);
            // After the bindings: the click that locks the cursor must not also shoot.
            if (down && button == 0 && !wasLocked) CaptureForLook(input, position);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.InjectScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // Finger positions are fractions of the window.
            const Vector2 position{event.tfinger.x * static_cast<float>(Application::ScreenWidth()),
                                   (1.0f - event.tfinger.y) * static_cast<float>(Application::ScreenHeight())};
            if (event.type == SDL_FINGERDOWN) {
                // An entry left under the same id, from a finger whose lift never arrived, would
                // otherwise keep its index taken.
                m_Fingers.erase(event.tfinger.fingerId);
                const int index = LowestFreeIndex();
                m_Fingers[event.tfinger.fingerId] = {index, position};
                input.InjectTouch(index, TouchPhase::Began, position);
                return;
            }
            auto it = m_Fingers.find(event.tfinger.fingerId);
            if (it == m_Fingers.end()) return;  // went down before we were listening
            // Copied out because the entry is erased before the Ended touch is injected.
            const int index = it->second.index;
            if (event.type == SDL_FINGERUP) {
                m_Fingers.erase(it);
                input.InjectTouch(index, TouchPhase::Ended, position);
            } else {
                it->second.position = position;
                input.InjectTouch(index, TouchPhase::Moved, position);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            // Held input is let go before the window's handler hears of the lost focus.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything(input);
            if (m_WindowEvents) m_WindowEvents(event);
            return;
        case SDL_QUIT:
            if (m_WindowEvents) {
                m_WindowEvents(event);
            } else {
                Application::Quit();
            }
            return;
        default: return;
    }
}

void InputBackendSdl::CaptureForLook(InputSystem& input, Vector2 position) {
    if (!m_MouseLook.clickToLook) return;
    Runtime& runtime = Runtime::Current();
    // Only where there is something to look around (a level, not a menu).
    if (!runtime.FindObjectOfType<LookArea>()) return;
    UiSystem& ui = runtime.Module<UiSystem>();
    ui.RefreshLayout();
    GameObject* hit = ui.Raycast(position);
    // No hit at all counts as the view, and so does the look area itself; anything else under the
    // click keeps the cursor free.
    if (hit && !hit->GetComponent<LookArea>()) return;
    input.SetCursorLockState(CursorLockMode::Locked);
    input.SetCursorVisible(false);
}

void InputBackendSdl::FreeCursor(InputSystem& input) {
    // With clickToLook off this class never locks the cursor itself, so a lock set elsewhere is
    // left alone.
    if (!m_MouseLook.clickToLook || input.CursorLockState() != CursorLockMode::Locked) return;
    input.SetCursorLockState(CursorLockMode::None);
    input.SetCursorVisible(true);
}

// Lets go of everything held, through the same Inject calls as real releases. The bindings'
// fingers are lifted first; a later key or button release then finds no record in the binding
// table and lifts nothing twice.
void InputBackendSdl::ReleaseEverything(InputSystem& input) {
    // Releases that happen while another window has focus never arrive.
    input.Bindings().ReleaseAll(input);
    for (int key = 1; key < KeyCodeCount; ++key) {
        if (input.GetKey(static_cast<KeyCode>(key))) input.InjectKeyUp(static_cast<KeyCode>(key));
    }
    for (int button = 0; button < InputSystem::MouseButtonCount; ++button) {
        if (input.GetMouseButton(button)) input.InjectMouseButton(button, false);
    }
    // Cancelled rather than ended, since the fingers were not lifted. Each goes out at its last
    // known position.
    for (const auto& [id, finger] : m_Fingers) input.InjectTouch(finger.index, TouchPhase::Canceled, finger.position);
    // Later motion or lift events of these fingers find no entry and are ignored until they land
    // again.
    m_Fingers.clear();
    FreeCursor(input);
}

// Locked maps to relative mode and Confined to a window grab; each call also switches the other
// off. A locked cursor stays hidden even when `visible` is true.
void InputBackendSdl::ApplyCursor(CursorLockMode lock, bool visible) {
    if (!m_Window) return;
    SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(m_Window, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible && lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
