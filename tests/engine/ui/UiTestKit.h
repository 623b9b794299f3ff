// Shared set-up for interface tests: a runtime with an 800x600 screen, boxes
// placed by their bottom-left corner, a rectangle check, and a control that
// records every pointer event it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kestrel_test {

// Every interface test lays out on the same 800x600 screen, including the
// runtimes a table of cases makes one per row.
inline void UseTestScreen(engine::Runtime& runtime) {
    runtime.App().screenWidth = 800;
    runtime.App().screenHeight = 600;
}

inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { UseTestScreen(runtime); }

    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        engine::GameObject& object = engine::GameObject::Create(name);
        return object.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, sortOrder);
    }

    // A box whose bottom-left corner sits at (x, y) in its parent's rectangle.
    engine::RectTransform& Box(const std::string& name, engine::Component& parent, float x, float y, float width,
                               float height) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetPivot({0.0f, 0.0f});
        rect.Place({0.0f, 0.0f}, {x, y}, {width, height});
        return rect;
    }

    // A box with an image, so pointers can hit it.
    engine::RectTransform& Panel(const std::string& name, engine::Component& parent, float x, float y, float width,
                                 float height) {
        engine::RectTransform& rect = Box(name, parent, x, y, width, height);
        rect.GetGameObject().AddComponent<engine::Image>();
        return rect;
    }

    engine::UiSystem& Ui() { return runtime.Module<engine::UiSystem>(); }

    engine::Runtime runtime;
};

// Records "event:Object" for every pointer event; drag start and release
// also note the object under the pointer.
class PointerRecorder final : public engine::Behaviour,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IDropHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : m_Log(log) {}

    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData& data) override {
        Note("end-drag");
        m_Log.back() += " over " + (data.current ? data.current->Name() : std::string("nothing"));
    }
    void OnDrop(engine::PointerEventData& data) override {
        Note("drop");
        m_Log.back() += " from " + (data.dragged ? data.dragged->Name() : std::string("nothing"));
    }

private:
    void Note(const std::string& event) { m_Log.push_back(event + ":" + Name()); }
    std::vector<std::string>& m_Log;
};

}  // namespace kestrel_test
