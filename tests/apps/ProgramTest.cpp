#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/kestrel/Options.h"

namespace {

using Kestrel::App::ParseOptions;

TEST(Options, AreParsedAndBadOnesNamed) {
    auto ok = ParseOptions({"--headless", "--scene", "sandbox", "--seconds", "2.5", "--frame-time", "0.02",
                            "--data-dir", "/tmp/x", "--input", "in.txt", "--report"});
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.scene, "sandbox");
    EXPECT_DOUBLE_EQ(*ok.options.seconds, 2.5);
    EXPECT_FLOAT_EQ(ok.options.frameTime, 0.02f);
    EXPECT_EQ(*ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(*ok.options.inputFile, "in.txt");
    EXPECT_TRUE(ok.options.report);

    struct Case {
        std::vector<std::string> arguments;
        const char* why;
    };
    const Case bad[] = {
        {{"--seconds"}, "a value is missing"},
        {{"--seconds", "soon"}, "not a number"},
        {{"--seconds", "-1"}, "negative time"},
        {{"--frame-time", "0"}, "a frame must move time"},
        {{"--seconds", "1x"}, "trailing text"},
        {{"--fly"}, "unknown option"},
    };
    for (const Case& c : bad) EXPECT_FALSE(ParseOptions(c.arguments).error.empty()) << c.why;
}

// Runs the real program and returns its standard output and exit status.
std::pair<std::string, int> RunGame(const std::string& arguments, bool withErrors = false) {
    const char* bin = std::getenv("KESTREL_BIN");
    if (!bin) return {"", -1};
    std::string command = std::string(bin) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct EndToEnd : ::testing::Test {
    std::filesystem::path dataDir;
    void SetUp() override {
        if (!std::getenv("KESTREL_BIN")) GTEST_SKIP() << "KESTREL_BIN is not set";
        dataDir = std::filesystem::temp_directory_path() /
                  ("kestrel-e2e-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
};

TEST_F(EndToEnd, AHeadlessRunPrintsOneReportLineAndRunsTheAskedTime) {
    auto [output, status] =
        RunGame("--headless --scene empty --seconds 5 --report --data-dir " + dataDir.string());
    ASSERT_EQ(status, 0);
    auto report = nlohmann::json::parse(output);
    EXPECT_EQ(report["scene"], "empty");
    EXPECT_NEAR(report["unscaled_time"].get<double>(), 5.0, 1.0 / 60.0);
    EXPECT_EQ(report["frames"], 300) << "5 s at the default 1/60 s frame";
}

TEST_F(EndToEnd, TheSameRunGivesTheSameReport) {
    const std::string arguments =
        "--headless --scene empty --seconds 1 --frame-time 0.01 --report --data-dir " + dataDir.string();
    auto [first, status] = RunGame(arguments);
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, RunGame(arguments).first);
}

TEST_F(EndToEnd, AnUnknownSceneOrOptionFailsWithoutRunning) {
    EXPECT_EQ(RunGame("--headless --scene nowhere --seconds 1 --data-dir " + dataDir.string()).second, 2);
    EXPECT_EQ(RunGame("--bogus").second, 2);
}

TEST_F(EndToEnd, AMalformedInputFileStopsTheRunAndNamesItsLine) {
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path script = dataDir / "input.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("# a comment\n1.00 down Shoot\n2.00 jmp Jump\n", f);
        std::fclose(f);
    }
    auto [output, status] = RunGame("--headless --scene empty --seconds 3 --report --input " + script.string() +
                                        " --data-dir " + dataDir.string(),
                                    true);
    EXPECT_EQ(status, 2);
    EXPECT_NE(output.find("input.txt:3:"), std::string::npos) << output;
    EXPECT_EQ(output.find("\"frames\""), std::string::npos) << "no report: the run did not start";
}

}  // namespace
