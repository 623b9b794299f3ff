/*
 * Collects input events in a queue and applies them once a frame, so game code sees one steady
 * state per frame. The Inject methods only queue (keys and mouse buttons also run the control
 * bindings, which queue touches). OnFrameStart then clears the per-frame state, lets the backend
 * and the script inject, and applies the queue to the key, mouse and touch state that the getters
 * read, passing pointers on to UiSystem. An event that would hide a press within its own frame is
 * held back to a later one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/AxisNames.h"
#include "engine/input/InputBackendHeadless.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/ScriptedInputPlayer.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

size_t Index(KeyCode key) { return static_cast<size_t>(key); }

// Key codes index the state arrays directly, so injection and the getters test them here first.
// Zero is refused as well.
bool ValidKey(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < KeyCodeCount;
}

bool ValidButton(int button) { return button >= 0 && button < InputSystem::MouseButtonCount; }

}  // namespace

InputSystem::InputSystem(Runtime& runtime)
    : m_Runtime(runtime), m_Backend(std::make_unique<InputBackendHeadless>()) {
    // Defined up front so that reading one with no input gives 0 without the unknown-axis warning.
    for (std::string_view axis : BuiltInAxisNames) m_Axes.emplace(axis);
}

// Defined here, where the backend and script player types are complete, as unique_ptr needs to
// delete them.
InputSystem::~InputSystem() = default;

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
    // Null falls back to the headless backend, so the other methods use m_Backend without a null
    // check.
    m_Backend = backend ? std::move(backend) : std::make_unique<InputBackendHeadless>();
    // A new backend must be told the present cursor state, since SetCursorLockState passes on
    // changes only.
    m_Backend->ApplyCursor(m_Lock, m_CursorVisible);
}

// ---------------------------------------------------------------- injection

void InputSystem::InjectKeyDown(KeyCode key) {
    if (!ValidKey(key)) return;
    Event event;
    event.kind = Event::Kind::KeyDown;
    event.key = key;
    m_Queue.push_back(std::move(event));
    // The key event is queued ahead of the binding's touch. Bindings run now rather than when the
    // queue is applied, so the control is looked up at injection time.
    m_Bindings.OnKey(*this, key, true);
}

void InputSystem::InjectKeyUp(KeyCode key) {
    if (!ValidKey(key)) return;
    Event event;
    event.kind = Event::Kind::KeyUp;
    event.key = key;
    m_Queue.push_back(std::move(event));
    m_Bindings.OnKey(*this, key, false);
}

void InputSystem::InjectText(std::string_view utf8) {
    Event event;
    event.kind = Event::Kind::Text;
    event.text = std::string(utf8);
    m_Queue.push_back(std::move(event));
}

// The delta is measured from the last queued position, not the last applied one. Moves to x = 10
// and then x = 15 from 0 in one frame give deltas of 10 and 5, which add up to 15.
void InputSystem::InjectMouseMove(Vector2 position) { InjectMouseMotion(position, position - m_QueuedMousePosition); }

// Position and delta are independent here, so motion can be reported while the position stays put.
void InputSystem::InjectMouseMotion(Vector2 position, Vector2 delta) {
    m_QueuedMousePosition = position;
    Event event;
    event.kind = Event::Kind::MouseMotion;
    event.position = position;
    event.delta = delta;
    m_Queue.push_back(std::move(event));
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    Event event;
    event.kind = Event::Kind::MouseButton;
    event.button = button;
    event.down = down;
    m_Queue.push_back(std::move(event));
    m_Bindings.OnMouseButton(*this, button, down);
}

void InputSystem::InjectScroll(Vector2 delta) {
    Event event;
    event.kind = Event::Kind::Scroll;
    event.delta = delta;
    m_Queue.push_back(std::move(event));
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Stationary is a state that BeginFrame assigns, not something that happens to a finger.
    if (phase == TouchPhase::Stationary) return;
    Event event;
    event.kind = Event::Kind::Touch;
    event.fingerId = fingerId;
    event.phase = phase;
    event.position = position;
    m_Queue.push_back(std::move(event));
}

// ---------------------------------------------------------------- the frame

double InputSystem::PredictFrameTime(ScriptClock which) const {
    // Input runs ahead of the clock's step, so the time this frame will have is worked out from
    // the upcoming delta. Scaled time caps the real delta before scaling it: with a cap of 0.1, a
    // delta of 0.5 and a scale of 2, it advances by 0.2. Unscaled time takes the delta uncapped.
    const Clock& clock = m_Runtime.GetClock();
    if (which == ScriptClock::Unscaled) return clock.unscaledTime + static_cast<double>(clock.upcomingRealDeltaTime);
    const float real = std::min(clock.upcomingRealDeltaTime, Time::MaximumDeltaTime);
    return clock.time + static_cast<double>(real * clock.timeScale);
}

void InputSystem::OnFrameStart() {
    // The clearing must come first and ApplyQueue last: whatever the backend and the script inject
    // in between then counts for this same frame.
    BeginFrame();
    m_Backend->Poll(*this);
    // After BeginFrame: the script feeds this frame's axes.
    if (m_Script) m_Script->Feed(*this, PredictFrameTime(m_ScriptClock));
    ApplyQueue();
}

void InputSystem::BeginFrame() {
    // Only the edges and per-frame sums are reset; held keys and buttons carry over until their
    // release is applied.
    m_KeyDown.fill(false);
    m_KeyUp.fill(false);
    m_Text.clear();
    m_MouseDelta = {};
    m_Scroll = {};
    m_ButtonDown.fill(false);
    m_ButtonUp.fill(false);
    // Finished touches are dropped one frame late, so that code polling the list can see Ended or
    // Canceled.
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : m_Touches) {
        // Began therefore lasts one frame, which MustWait relies on to recognise a fresh touch.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    m_Fed.clear();
}

// Tells whether a release would land in the same frame as its press. Without the wait, a quick tap
// would already read as not held by the time game code polls. With R down and up queued together,
// the first frame has GetKeyDown and GetKey true, and the next has GetKeyUp.
bool InputSystem::MustWait(const Event& event) const {
    switch (event.kind) {
        case Event::Kind::KeyUp: return m_KeyDown[Index(event.key)];
        case Event::Kind::MouseButton: return !event.down && m_ButtonDown[static_cast<size_t>(event.button)];
        case Event::Kind::Touch: {
            if (event.phase != TouchPhase::Ended && event.phase != TouchPhase::Canceled) return false;
            auto it = std::find_if(m_Touches.begin(), m_Touches.end(),
                                   [&](const Touch& t) { return t.fingerId == event.fingerId; });
            return it != m_Touches.end() && it->phase == TouchPhase::Began;
        }
        default: return false;
    }
}

void InputSystem::ApplyQueue() {
    // Handlers may inject while events are applied. Taking the queue out first keeps the loop's
    // vector unchanged and lets their events collect in m_Queue for the next frame.
    std::vector<Event> queue;
    queue.swap(m_Queue);
    bool layoutFresh = false;
    // Sources (a key, a finger, the mouse) that wait: their later events wait too, in order.
    enum class Source { None, Key, Mouse, Finger };
    std::set<std::pair<Source, int>> waiting;
    auto sourceOf = [](const Event& e) -> std::pair<Source, int> {
        switch (e.kind) {
            case Event::Kind::KeyDown:
            case Event::Kind::KeyUp: return {Source::Key, static_cast<int>(e.key)};
            case Event::Kind::MouseMotion:
            // Motion and all buttons share one source, so a drag keeps its order: motion after a
            // delayed release is delayed too.
            case Event::Kind::MouseButton: return {Source::Mouse, 0};
            case Event::Kind::Touch: return {Source::Finger, e.fingerId};
            default: return {Source::None, 0};  // text and scroll never wait
        }
    };
    std::vector<Event> later;
    for (Event& event : queue) {
        const auto source = sourceOf(event);
        // Once one event of a source waits, the rest must follow or they would overtake it. Down,
        // up, down, up of one key in a single frame spreads over three: the first down; then up
        // and down; then the last up.
        if (source.first != Source::None && (waiting.count(source) || MustWait(event))) {
            waiting.insert(source);
            later.push_back(std::move(event));
            continue;
        }
        const bool routes = event.kind == Event::Kind::Touch || event.kind == Event::Kind::MouseMotion ||
                            event.kind == Event::Kind::MouseButton;
        if (routes && !layoutFresh) {
            // Pointers must meet the interface as it is now, not as last drawn.
            m_Runtime.Module<UiSystem>().RefreshLayout();
            layoutFresh = true;
        }
        Apply(event);
    }
    // Injected while applying (a handler may inject) goes after what waited.
    for (Event& event : m_Queue) later.push_back(std::move(event));
    m_Queue = std::move(later);
}

void InputSystem::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::KeyDown:
            // The edge is raised only on a change of state, so a repeated down while the key is
            // held does not count as a new press.
            if (!m_KeyHeld[Index(event.key)]) m_KeyDown[Index(event.key)] = true;
            m_KeyHeld[Index(event.key)] = true;
            break;
        case Event::Kind::KeyUp:
            // An up for a key that is not held raises no edge.
            if (m_KeyHeld[Index(event.key)]) m_KeyUp[Index(event.key)] = true;
            m_KeyHeld[Index(event.key)] = false;
            break;
        case Event::Kind::Text: m_Text += event.text; break;
        case Event::Kind::Scroll: m_Scroll += event.delta; break;
        case Event::Kind::MouseMotion: ApplyMouseMotion(event); break;
        case Event::Kind::MouseButton: ApplyMouseButton(event); break;
        case Event::Kind::Touch: ApplyTouch(event); break;
    }
}

Touch* InputSystem::FindTouch(int fingerId) {
    // The result points into m_Touches, so adding or erasing touches invalidates it.
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == m_Touches.end() ? nullptr : &*it;
}

// Each branch finishes with the touch before calling the interface. A handler may lock the cursor,
// which erases from m_Touches, so the pointer must not be used after that call.
void InputSystem::ApplyTouch(const Event& event) {
    UiSystem& ui = m_Runtime.Module<UiSystem>();
    Touch* touch = FindTouch(event.fingerId);
    switch (event.phase) {
        case TouchPhase::Began:
            if (touch) {
                // A finger that began again lost its end: close the old touch first.
                ui.PointerCancel(event.fingerId);
                // The pointer found above is dead after this erase; the lines below use only the
                // event.
                std::erase_if(m_Touches, [&](const Touch& t) { return t.fingerId == event.fingerId; });
            }
            m_Touches.push_back({event.fingerId, event.position, {}, event.position, TouchPhase::Began});
            ui.PointerDown(event.fingerId, event.position);
            break;
        case TouchPhase::Moved:
            // A finished touch stays in the list until the next frame, so a late move has to be
            // refused explicitly.
            if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A touch that moves in its first frame keeps Began, so the start is not lost to
            // polling code and MustWait still holds back its end. The movement shows in
            // deltaPosition.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            ui.PointerMove(event.fingerId, event.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // An end for an unknown or already finished finger stops here, so the interface gets
            // no second release.
            if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = event.phase;
            if (event.phase == TouchPhase::Ended) {
                ui.PointerUp(event.fingerId, event.position);
            } else {
                ui.PointerCancel(event.fingerId);
            }
            break;
        case TouchPhase::Stationary: break;
    }
}

void InputSystem::ApplyMouseMotion(const Event& event) {
    // Delta and position are updated even when the mouse is not routed to the interface; mouse
    // look needs the delta then.
    m_MouseDelta += event.delta;
    m_MousePosition = event.position;
    if (!IsMouseRouted()) return;
    if (Touch* touch = FindTouch(MouseFingerId)) {
        touch->deltaPosition += event.delta;
        touch->position = event.position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
    m_Runtime.Module<UiSystem>().PointerMove(UiSystem::MousePointerId, event.position);
}

void InputSystem::ApplyMouseButton(const Event& event) {
    const auto button = static_cast<size_t>(event.button);
    // A repeated state raises no edge and sends the interface nothing.
    if (event.down == m_ButtonHeld[button]) return;
    m_ButtonHeld[button] = event.down;
    (event.down ? m_ButtonDown : m_ButtonUp)[button] = true;
    // Only the left button works the interface and stands in for a finger.
    if (event.button != 0 || !IsMouseRouted()) return;
    UiSystem& ui = m_Runtime.Module<UiSystem>();
    if (event.down) {
        if (m_MouseAsTouch) m_Touches.push_back({MouseFingerId, m_MousePosition, {}, m_MousePosition, TouchPhase::Began});
        // Button events carry no position. The press lands where the last applied motion left the
        // mouse, so motion has to be applied before it.
        ui.PointerDown(UiSystem::MousePointerId, m_MousePosition);
    } else {
        if (Touch* touch = FindTouch(MouseFingerId)) touch->phase = TouchPhase::Ended;
        ui.PointerUp(UiSystem::MousePointerId, m_MousePosition);
    }
}

// ---------------------------------------------------------------- queries

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && m_KeyHeld[Index(key)]; }
bool InputSystem::GetKeyDown(KeyCode key) const { return ValidKey(key) && m_KeyDown[Index(key)]; }
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && m_KeyUp[Index(key)]; }

bool InputSystem::AnyKey() const {
    // Mouse buttons count as keys here; touches do not.
    return std::any_of(m_KeyHeld.begin(), m_KeyHeld.end(), [](bool b) { return b; }) ||
           std::any_of(m_ButtonHeld.begin(), m_ButtonHeld.end(), [](bool b) { return b; });
}

bool InputSystem::AnyKeyDown() const {
    return std::any_of(m_KeyDown.begin(), m_KeyDown.end(), [](bool b) { return b; }) ||
           std::any_of(m_ButtonDown.begin(), m_ButtonDown.end(), [](bool b) { return b; });
}

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) && m_ButtonHeld[static_cast<size_t>(button)];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_ButtonDown[static_cast<size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_ButtonUp[static_cast<size_t>(button)];
}

Touch InputSystem::GetTouch(int index) const {
    // Checked against the present list, which changes from frame to frame, so an index kept from
    // earlier may no longer be valid.
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input: touch {} asked for, {} present", index, TouchCount());
        return {};
    }
    return m_Touches[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- axes

void InputSystem::DefineAxis(std::string_view name) { m_Axes.emplace(name); }

bool InputSystem::HasAxis(std::string_view name) const { return m_Axes.find(name) != m_Axes.end(); }

void InputSystem::FeedAxis(std::string_view name, float value) {
    // Feeding an unknown name defines it for good, while the value lasts only until the next
    // BeginFrame. An axis not fed again reads 0 without a warning.
    if (!HasAxis(name)) m_Axes.emplace(name);
    auto it = m_Fed.find(name);
    if (it == m_Fed.end()) it = m_Fed.emplace(std::string(name), 0.0f).first;
    // Feeds within a frame add up: 0.5 and 0.25 give 0.75.
    it->second += value;
}

float InputSystem::BuiltInAxis(std::string_view name) const {
    auto key = [this](KeyCode k) { return m_KeyHeld[Index(k)] ? 1.0f : 0.0f; };
    // The larger of the two, not the sum: D and the right arrow together give 1, and adding A
    // brings Horizontal to 0.
    auto pair = [&](KeyCode a, KeyCode b) { return std::max(key(a), key(b)); };
    // With a free cursor the motion is pointing, not looking, so both look axes read 0.
    if (name == "LookX") return m_Lock == CursorLockMode::Locked ? m_MouseDelta.x * m_MouseLookScale : 0.0f;
    if (name == "LookY") return m_Lock == CursorLockMode::Locked ? m_MouseDelta.y * m_MouseLookScale : 0.0f;
    if (name == "Horizontal") return pair(KeyCode::D, KeyCode::RightArrow) - pair(KeyCode::A, KeyCode::LeftArrow);
    if (name == "Vertical") return pair(KeyCode::W, KeyCode::UpArrow) - pair(KeyCode::S, KeyCode::DownArrow);
    if (name == "Scroll") return m_Scroll.y;
    // Axes defined by name alone have no device source; their value comes from FeedAxis.
    return 0.0f;
}

float InputSystem::GetAxis(std::string_view name) const {
    if (!HasAxis(name)) {
        // The set's emplace succeeds only the first time, so code asking every frame logs one
        // warning per name.
        if (m_WarnedAxes.emplace(name).second) Log::Warning("Input: no axis named '{}'", name);
        return 0.0f;
    }
    // The sum is not clamped: D held plus 0.5 fed to Horizontal reads 1.5.
    float value = BuiltInAxis(name);
    if (auto it = m_Fed.find(name); it != m_Fed.end()) value += it->second;
    return value;
}

// ---------------------------------------------------------------- cursor

void InputSystem::SetCursorLockState(CursorLockMode lock) {
    // Setting the same state again must not cancel the pointer or call the backend.
    if (lock == m_Lock) return;
    // Locking takes the mouse away from the interface: let go of what it held.
    if (lock == CursorLockMode::Locked) {
        if (auto* ui = m_Runtime.FindModule<UiSystem>()) ui->PointerCancel(UiSystem::MousePointerId);
        // The mouse's touch disappears at once here, without an Ended or Canceled phase for
        // polling code.
        std::erase_if(m_Touches, [](const Touch& t) { return t.fingerId == MouseFingerId; });
    }
    m_Lock = lock;
    m_Backend->ApplyCursor(m_Lock, m_CursorVisible);
}

void InputSystem::SetCursorVisible(bool visible) {
    m_CursorVisible = visible;
    m_Backend->ApplyCursor(m_Lock, m_CursorVisible);
}

// ---------------------------------------------------------------- controls and scripts

void InputSystem::RegisterControl(OnScreenControl& control) {
    // Handles that no longer refer to a control are swept out on each registration, which keeps
    // the list from growing as scenes change.
    std::erase_if(m_Controls, [](const Handle<OnScreenControl>& h) { return !h; });
    for (const auto& handle : m_Controls) {
        // Registering twice keeps the first entry and its place, which matters because FindControl
        // takes the first match.
        if (handle.Get() == &control) return;
    }
    m_Controls.emplace_back(&control);
}

void InputSystem::UnregisterControl(OnScreenControl& control) {
    std::erase_if(m_Controls, [&](const Handle<OnScreenControl>& h) { return !h || h.Get() == &control; });
}

OnScreenControl* InputSystem::FindControl(std::string_view name) const {
    for (const auto& handle : m_Controls) {
        OnScreenControl* control = handle.Get();
        // Inactive controls are passed over, so several may share a name as long as the one wanted
        // is active.
        if (control && control->IsActiveAndEnabled() && control->ControlName() == name) return control;
    }
    return nullptr;
}

// An on-screen control wins over a button of the same name. Buttons are searched when there is no
// such control or it has no RectTransform. Returns null if neither search gives one.
RectTransform* InputSystem::FindPressTarget(std::string_view name) const {
    RectTransform* rect = nullptr;
    if (OnScreenControl* control = FindControl(name)) rect = control->GetComponent<RectTransform>();
    if (!rect) {
        for (Button* button : m_Runtime.FindObjectsOfType<Button>()) {
            if (button->GetGameObject().Name() != name) continue;
            rect = button->GetComponent<RectTransform>();
            // A matching button without a RectTransform does not end the search; a later one of
            // that name may have it.
            if (rect) break;
        }
    }
    if (rect) {
        if (auto* ui = m_Runtime.FindModule<UiSystem>()) ui->RefreshLayout();
    }
    return rect;
}

void InputSystem::SetControlBindings(ControlBindingTable table) {
    // Must come before the assignment, which discards the record of held fingers. Their touches
    // would otherwise never end, and the new table numbers its fingers from the same base. The
    // lifts are queued, not applied here.
    m_Bindings.ReleaseAll(*this);
    m_Bindings = ControlBindings(std::move(table));
}

void InputSystem::PlayScript(ScriptedInputScript script, ScriptClock clock) {
    // Replaces any script already playing; the new one is first fed at the next OnFrameStart.
    m_Script = std::make_unique<ScriptedInputPlayer>(std::move(script));
    m_ScriptClock = clock;
}

// A finished player stays in m_Script, so its presence alone does not mean that a script is
// playing.
bool InputSystem::IsScriptPlaying() const { return m_Script && !m_Script->IsFinished(); }

}  // namespace engine
