// The interface's share of a frame, with 10, 100 and 1000 rows in a fitted
// column (each row an image with a text on it, as an inventory list has):
// a still frame, a frame in which one row's text changes, and a frame in
// which one row is shown or hidden, which lays the column out and makes the
// canvas's list again whole (what every frame cost before the interface
// kept its layout and lists). Times are per frame, in microseconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Column {
    std::vector<engine::GameObject*> rows;
    std::vector<engine::Text*> labels;
};

Column BuildColumn(engine::Runtime& runtime, int count) {
    runtime.App().screenWidth = 1280;
    runtime.App().screenHeight = 720;
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
    engine::GameObject& list = engine::GameObject::Create("List", &root.GetTransform());
    auto& listRect = list.AddComponent<engine::RectTransform>();
    listRect.SetPivot({0.0f, 1.0f});
    listRect.Place({0.0f, 1.0f}, {0.0f, 0.0f}, {400.0f, 10.0f});
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    group.SetSpacing(4.0f);
    group.SetControlChildCrossSize(true);
    list.AddComponent<engine::ContentSizeFitter>(engine::ContentSizeFitter::Fit::Unconstrained,
                                                 engine::ContentSizeFitter::Fit::PreferredSize);
    Column column;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& row = engine::GameObject::Create("Row", &list.GetTransform());
        row.AddComponent<engine::Image>();
        row.AddComponent<engine::LayoutElement>().SetPreferredHeight(30.0f);
        engine::GameObject& label = engine::GameObject::Create("Label", &row.GetTransform());
        label.AddComponent<engine::RectTransform>().Stretch();
        column.labels.push_back(&label.AddComponent<engine::Text>("ROW " + std::to_string(i), 14.0f));
        column.rows.push_back(&row);
    }
    runtime.Advance(3, kFrame);
    return column;
}

void StillFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    BuildColumn(runtime, static_cast<int>(state.range(0)));
    for (auto _ : state) runtime.Frame(kFrame);
}
BENCHMARK(StillFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void OneTextChanged(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    Column column = BuildColumn(runtime, static_cast<int>(state.range(0)));
    engine::Text& label = *column.labels[column.labels.size() / 2];
    int frame = 0;
    for (auto _ : state) {
        label.SetText(++frame % 2 == 0 ? "EVEN" : "ODD");
        runtime.Frame(kFrame);
    }
}
BENCHMARK(OneTextChanged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void OneRowShownOrHidden(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    Column column = BuildColumn(runtime, static_cast<int>(state.range(0)));
    engine::GameObject& row = *column.rows[column.rows.size() / 2];
    for (auto _ : state) {
        row.SetActive(!row.ActiveSelf());
        runtime.Frame(kFrame);
    }
}
BENCHMARK(OneRowShownOrHidden)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
