#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The on-ledge part of the run: a jump, then a crouch and standing up again.
constexpr const char* OnTheLedge =
    "1.0 click Jump\n"
    "2.5 click Crouch\n"
    "3.2 click Crouch\n";
// The sandbox's way off the ledge: its trapdoor control.
constexpr const char* OffTheLedge = "4.0 click Trapdoor\n";

// Headless runs of the real game in the sandbox, driven by a scripted input file.
class SandboxEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("KESTREL_BIN")) GTEST_SKIP() << "KESTREL_BIN is not set";
        std::string pattern = (fs::temp_directory_path() / "kestrel-sandbox-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Runs 6 s of game time with `script` and returns the report.
    nlohmann::json Run(const std::string& script) {
        const fs::path input = folder / "input.txt";
        std::ofstream(input) << script;
        const std::string command = std::string(std::getenv("KESTREL_BIN")) +
                                    " --headless --scene sandbox --seconds 6 --report --data-dir " +
                                    (folder / "data").string() + " --input " + input.string() + " 2>/dev/null";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return nullptr;
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        return nlohmann::json::parse(output, nullptr, false);
    }

    fs::path folder;
};

TEST_F(SandboxEndToEnd, AJumpAndACrouchCostNothingAndTheFallOffTheLedgeHurts) {
    const nlohmann::json stayed = Run(OnTheLedge);
    ASSERT_TRUE(stayed.is_object());
    EXPECT_EQ(stayed["scene"], "sandbox");
    EXPECT_EQ(stayed["player"]["health"], 100.0) << stayed.dump();
    EXPECT_EQ(stayed["player"]["grounded"], true);
    EXPECT_EQ(stayed["player"]["crouching"], false) << "stood up again";

    const nlohmann::json fell = Run(std::string(OnTheLedge) + OffTheLedge);
    ASSERT_TRUE(fell.is_object());
    const nlohmann::json& player = fell["player"];
    ASSERT_TRUE(player.is_object()) << fell.dump();
    EXPECT_LT(player["health"].get<double>(), 100.0) << "fall damage";
    EXPECT_GT(player["health"].get<double>(), 0.0);
    EXPECT_EQ(player["grounded"], true) << "down on the ground again";
    EXPECT_EQ(player["dead"], false);
}

}  // namespace
