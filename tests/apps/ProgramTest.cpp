#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/kestrel/Options.h"
#include "tests/apps/GameRun.h"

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

using Kestrel::Testing::RunGame;

struct EndToEnd : Kestrel::Testing::GameRunTest {
    std::string DataDir() const { return (folder / "data").string(); }
};

TEST_F(EndToEnd, AHeadlessRunPrintsOneReportLineAndRunsTheAskedTime) {
    auto run = RunGame("--headless --scene empty --seconds 5 --report --data-dir " + DataDir());
    ASSERT_EQ(run.status, 0);
    auto report = nlohmann::json::parse(run.output);
    EXPECT_EQ(report["scene"], "empty");
    EXPECT_NEAR(report["unscaled_time"].get<double>(), 5.0, 1.0 / 60.0);
    EXPECT_EQ(report["frames"], 300) << "5 s at the default 1/60 s frame";
}

TEST_F(EndToEnd, TheSameRunGivesTheSameReport) {
    const std::string arguments =
        "--headless --scene empty --seconds 1 --frame-time 0.01 --report --data-dir " + DataDir();
    auto first = RunGame(arguments);
    ASSERT_EQ(first.status, 0);
    ASSERT_FALSE(first.output.empty());
    EXPECT_EQ(first.output, RunGame(arguments).output);
}

TEST_F(EndToEnd, AnUnknownSceneOrOptionFailsWithoutRunning) {
    EXPECT_EQ(RunGame("--headless --scene nowhere --seconds 1 --data-dir " + DataDir()).status, 2);
    EXPECT_EQ(RunGame("--bogus").status, 2);
}

TEST_F(EndToEnd, AMalformedInputFileStopsTheRunAndNamesItsLine) {
    const std::string script = WriteFile("input.txt", "# a comment\n1.00 down Shoot\n2.00 jmp Jump\n");
    auto run = RunGame("--headless --scene empty --seconds 3 --report --input " + script + " --data-dir " + DataDir(),
                       true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("input.txt:3:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\"frames\""), std::string::npos) << "no report: the run did not start";
}

}  // namespace
