/*
 * Tests the game program from its command line inward. The parser, the frame pacer and the memory
 * reading are called directly, while the EndToEnd tests go through RunGame and judge a run by its
 * exit status, its output and its error text. A run that works exits with 0, and refused options,
 * scenes and input scripts exit with 2. Files a test needs are written under the fixture's folder
 * before the run that reads them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/kestrel/FramePacer.h"
#include "apps/kestrel/Options.h"
#include "apps/kestrel/Program.h"
#include "engine/app/SystemMemory.h"
#include "tests/apps/GameRun.h"

namespace {

using Kestrel::App::ParseOptions;

// Counts matches that do not overlap, since the search resumes behind the last match: "aa" is
// found once in "aaa". The text looked for must not be empty, or the search would never move on.
int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

TEST(Options, AreParsedAndBadOnesNamed) {
    auto ok = ParseOptions({"--headless", "--scene", "sandbox", "--seconds", "2.5", "--frame-time", "0.02",
                            "--data-dir", "/tmp/x", "--input", "in.txt", "--report"});
    // Must be an ASSERT: the optionals below are dereferenced, and they may be unset when parsing
    // failed.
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
    // The frame times from 1e40 to 1e-40 are all finite and above zero as doubles, so a check made
    // before narrowing to float would let them through. The largest float is about 3.4e38 and the
    // smallest normal one about 1.2e-38; 1e-50 rounds to 0.
    const Case bad[] = {
        {{"--seconds"}, "a value is missing"},
        {{"--seconds", "soon"}, "not a number"},
        {{"--seconds", "-1"}, "negative time"},
        {{"--frame-time", "0"}, "a frame must move time"},
        {{"--seconds", "1x"}, "trailing text"},
        {{"--fly"}, "unknown option"},
        // The frame time is checked as the float the runtime steps by.
        {{"--frame-time", "1e40"}, "infinity as a float"},
        {{"--frame-time", "3.5e38"}, "just past the largest float"},
        {{"--frame-time", "1e-50"}, "0 as a float"},
        {{"--frame-time", "1e-40"}, "a denormal float"},
        {{"--frame-time", "0.5"}, "longer than a frame the game clock follows"},
        {{"--data-dir", ""}, "an empty folder name would mean the default folder"},
    };
    for (const Case& c : bad) EXPECT_FALSE(ParseOptions(c.arguments).error.empty()) << c.why;
    EXPECT_TRUE(ParseOptions({"--frame-time", "0.0001"}).error.empty()) << "the documented lower end";
}

TEST(Options, AnErrorQuotesOnlyAShortPrintablePartOfWhatWasGiven) {
    const std::string error = ParseOptions({std::string(5000, 'x') + "\x1b[2J"}).error;
    // The bound is on the whole message, so the fixed wording and the quoted part together stay
    // under 100 characters.
    EXPECT_LT(error.size(), 100u) << error;
    EXPECT_EQ(error.find('\x1b'), std::string::npos);
}

TEST(FramePacer, HoldsEachFrameToItsLengthOfRealTime) {
    Kestrel::App::FramePacer pacer(0.02f);
    const auto start = std::chrono::steady_clock::now();
    // Eleven calls enclose ten full frames, 10 x 20 ms = 0.2 s, because the first call has no
    // earlier frame to wait out. The check allows 10 ms less and sets no upper bound, since a busy
    // machine may wake the thread late.
    for (int i = 0; i < 11; ++i) pacer.WaitForNextFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.19) << "ten frames of 20 ms after the first";
}

TEST(SystemMemory, IsTheMachinesOwn) {
    // Each pass of the loop reads a name and its number and then drops the rest of the line, the
    // unit included. It stops with the total still in kilobytes once the name matches.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    while (meminfo >> key >> kilobytes && key != "MemTotal:") meminfo.ignore(256, '\n');
    // Without the file nothing is read and the key stays empty, so the test is skipped rather than
    // failed.
    if (key != "MemTotal:") GTEST_SKIP() << "no /proc/meminfo";
    // The margin is a tenth of the total plus 64 MB: for 16777216 kB that is 16384 MB, give or
    // take 1638 + 64 = 1702 MB.
    const std::optional<int> read = engine::ReadSystemMemoryMB();
    ASSERT_TRUE(read.has_value());
    // /proc/meminfo leaves out what the kernel keeps for itself.
    EXPECT_NEAR(*read, kilobytes / 1024, kilobytes / 1024 / 10 + 64);
}

using Kestrel::Testing::RunGame;

struct EndToEnd : Kestrel::Testing::GameRunTest {
    // A subfolder, so that the scripts and screenshot paths placed directly in the folder stay
    // apart from the game's own data.
    std::string DataDir() const { return (folder / "data").string(); }
};

TEST_F(EndToEnd, AHeadlessRunPrintsOneReportLineAndRunsTheAskedTime) {
    auto run = RunGame({"--headless", "--scene", "empty", "--seconds", "5", "--report", "--data-dir", DataDir()});
    ASSERT_EQ(run.status, 0) << run.Shown();
    // This parse throws on anything but a single JSON value, so stray text in the output fails the
    // test too.
    auto report = nlohmann::json::parse(run.output);
    EXPECT_EQ(report["scene"], "empty");
    // The run can end only on a whole frame, hence the tolerance of one frame.
    EXPECT_NEAR(report["unscaled_time"].get<double>(), 5.0, 1.0 / 60.0);
    EXPECT_EQ(report["frames"], 300) << "5 s at the default 1/60 s frame";
}

// Two runs of the sandbox with the same script: the physics, the player and
// the report must come out the same.
TEST_F(EndToEnd, TheSameScriptedRunGivesTheSameReport) {
    // The last action comes at 2.4 s of a 4 s run, which leaves time for its effects to reach the
    // report.
    const std::string script =
        WriteFile("input.txt", "0.5 axis LookX 0.7 for 0.4\n1.0 click Jump\n1.8 key C\n2.4 click Trapdoor\n");
    const std::vector<std::string> arguments = {"--headless", "--scene", "sandbox", "--seconds", "4", "--frame-time",
                                                "0.01", "--report", "--input", script, "--data-dir", DataDir()};
    auto first = RunGame(arguments);
    ASSERT_EQ(first.status, 0) << first.Shown();
    // Without this check, two reports that both lack a player would pass as equal.
    ASSERT_TRUE(first.Report().contains("player")) << first.output;
    // Compares the raw text, so even the last printed digit must agree. The second run uses the
    // same data folder, so nothing the first one leaves there may change the report.
    EXPECT_EQ(first.output, RunGame(arguments).output);
}

TEST_F(EndToEnd, AnUnknownSceneOrOptionFailsWithoutRunning) {
    auto run = RunGame({"--headless", "--scene", "nowhere", "--seconds", "1", "--data-dir", DataDir()});
    EXPECT_EQ(run.status, 2);
    for (const auto& [index, name] : Kestrel::App::GameScenes()) {
        EXPECT_NE(run.errors.find(name + " (" + std::to_string(index) + ")"), std::string::npos)
            << "the error names the scenes that exist: " << run.errors;
    }
    // The vector is spelled out because RunGame also takes a single string, and a braced list of
    // one literal could mean either.
    EXPECT_EQ(RunGame(std::vector<std::string>{"--bogus"}).status, 2);
}

TEST_F(EndToEnd, HelpExplainsEveryOptionAndListsTheScenes) {
    auto run = RunGame(std::vector<std::string>{"--help"});
    ASSERT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--scene", "--seconds", "--frame-time", "--data-dir", "--input",
                               "--report", "--screenshot", "--at", "--help"}) {
        // The line break and two spaces ask for a line of the option's own; a mention inside
        // another option's text does not count.
        EXPECT_NE(run.output.find(std::string("\n  ") + option), std::string::npos) << option << " has its line";
    }
    for (const auto& [index, name] : Kestrel::App::GameScenes()) {
        EXPECT_NE(run.output.find(std::to_string(index)), std::string::npos);
        EXPECT_NE(run.output.find(name), std::string::npos) << name;
    }
}

TEST_F(EndToEnd, AMalformedInputFileStopsTheRunAndNamesItsLine) {
    const std::string script = WriteFile("input.txt", "# a comment\n1.00 down Shoot\n2.00 jmp Jump\n");
    auto run = RunGame({"--headless", "--scene", "empty", "--seconds", "3", "--report", "--input", script,
                        "--data-dir", DataDir()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("input.txt:3:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.output.find("\"frames\""), std::string::npos) << "no report: the run did not start";
}

TEST_F(EndToEnd, AnInputThatIsNotAScriptFileIsRefused) {
    std::filesystem::create_directory(folder / "scripts");
    // Ten bytes over 1 MiB. It consists of '#' alone, which a script reads as a comment, so its
    // size is the only thing wrong with it.
    const std::string big = WriteFile("big.txt", std::string(1024 * 1024 + 10, '#'));
    struct Case {
        std::string path;
        const char* why;
        const char* says;
    };
    const Case cases[] = {
        {(folder / "scripts").string(), "a folder reads as an empty script", "not a regular file"},
        {"/dev/zero", "a device never ends", "not a regular file"},
        {big, "a file over the size bound", "at most"},
        {(folder / "missing.txt").string(), "a file that is not there", "does not exist"},
    };
    for (const Case& c : cases) {
        // Adds the case's reason to every failure in this pass, as the checks below do not name
        // it.
        SCOPED_TRACE(c.why);
        auto run = RunGame({"--headless", "--scene", "empty", "--seconds", "1", "--input", c.path, "--data-dir",
                            DataDir()});
        EXPECT_EQ(run.status, 2) << run.Shown();
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
}

TEST_F(EndToEnd, AScreenshotThatCannotBeTakenFailsTheRun) {
    auto run = RunGame({"--headless", "--scene", "empty", "--seconds", "1", "--screenshot",
                        (folder / "shot.png").string(), "--data-dir", DataDir()});
    EXPECT_NE(run.status, 0) << "headless draws nothing";
    EXPECT_NE(run.errors.find("--screenshot needs a window"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

TEST_F(EndToEnd, AnUnusableDataFolderIsOneErrorLineAndTheGameGoesOn) {
    // A regular file stands where the data folder should be, so no folder can be made or used at
    // that path.
    const std::string notAFolder = WriteFile("file", "in the way");
    auto run = RunGame({"--headless", "--seconds", "4", "--frame-time", "0.02", "--report", "--data-dir", notAFolder});
    EXPECT_EQ(run.status, 0) << run.Shown();
    // The run lasts 4 / 0.02 = 200 frames, so an error repeated by frame or by save attempt would
    // push the count above one.
    EXPECT_EQ(Count(run.errors, "[error]"), 1) << run.errors;
    EXPECT_EQ(Count(run.errors, "not saved"), 1) << run.errors;
    EXPECT_TRUE(run.Report().is_object()) << run.output;
}

TEST_F(EndToEnd, TheFrameRateCapAndTheMemoryFigureAreTheSameWhereverTheRunStarts) {
    // Read in the test process and expected word for word in the game's line, so both must round
    // the figure alike.
    const std::optional<int> memory = engine::ReadSystemMemoryMB();
    ASSERT_TRUE(memory.has_value());
    const std::string figure = "(" + std::to_string(*memory) + " MB of memory)";
    std::vector<std::string> caps;
    for (const char* scene : {"splash", "sandbox", "empty"}) {
        auto run = RunGame({"--headless", "--scene", scene, "--seconds", "0.2", "--data-dir", DataDir()});
        ASSERT_EQ(run.status, 0) << run.Shown();
        const size_t at = run.errors.find("target frame rate");
        ASSERT_NE(at, std::string::npos) << scene << ": " << run.errors;
        // Cuts from the phrase to the end of its line, so whatever the log puts in front of it
        // cannot make the caps differ.
        const std::string line = run.errors.substr(at, run.errors.find('\n', at) - at);
        EXPECT_NE(line.find(figure), std::string::npos) << line;
        caps.push_back(line);
    }
    EXPECT_EQ(caps[0], caps[1]);
    EXPECT_EQ(caps[0], caps[2]);
}

}  // namespace
