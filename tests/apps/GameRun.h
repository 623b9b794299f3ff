// Runs the real game program (KESTREL_BIN) for end-to-end tests, each in a
// temporary folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrel::Testing {

struct GameRun {
    std::string output;  // standard output, and standard error when asked for
    int status = -1;     // the exit status, -1 when the program did not exit normally

    // The report line, or a discarded value when the output is not one JSON line.
    nlohmann::json Report() const { return nlohmann::json::parse(output, nullptr, false); }
};

inline GameRun RunGame(const std::string& arguments, bool withErrors = false) {
    GameRun run;
    const char* bin = std::getenv("KESTREL_BIN");
    if (!bin) return run;
    const std::string command = std::string(bin) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A test of the whole program: skipped without KESTREL_BIN, with a fresh
// temporary folder removed afterwards.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("KESTREL_BIN")) GTEST_SKIP() << "KESTREL_BIN is not set";
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // Writes `text` to a file in the folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path folder;
};

}  // namespace Kestrel::Testing
