#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/log/Log.h"

namespace {

struct Counter final : engine::RuntimeModule {
    explicit Counter(int id) : id(id) {}
    void OnFrameStart() override { ++frames; }
    int id = 0;
    int frames = 0;
};

TEST(Modules, ASecondModuleOfAnInstalledTypeIsRefusedAndTheFirstKeepsRunning) {
    engine::Runtime runtime;
    runtime.InstallModule(std::make_unique<Counter>(1));
    Counter* first = runtime.FindModule<Counter>();
    engine::LogCapture logs;
    runtime.InstallModule(std::make_unique<Counter>(2));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "already installed"), 1);
    ASSERT_EQ(runtime.FindModule<Counter>(), first);
    EXPECT_EQ(first->id, 1);
    runtime.Frame(0.01f);
    EXPECT_EQ(first->frames, 1);
}

}  // namespace
