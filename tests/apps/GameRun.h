// Runs the real game program (KESTREL_BIN) for end-to-end tests, each in a
// temporary folder of its own. The program is spawned with an argument list,
// never through a shell, and its error output is kept apart from the report.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace Kestrel::Testing {

struct GameRun {
    std::string output;  // standard output
    std::string errors;  // standard error (the log)
    int status = -1;     // the exit status, -1 when the program did not exit normally

    // The report line, or a discarded value when the output is not one JSON line.
    nlohmann::json Report() const { return nlohmann::json::parse(output, nullptr, false); }
    // What a failed expectation shows: the status and the log.
    std::string Shown() const { return "exit " + std::to_string(status) + "\n" + errors; }
};

inline GameRun RunGame(const std::vector<std::string>& arguments) {
    GameRun run;
    const char* bin = std::getenv("KESTREL_BIN");
    if (!bin) return run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(bin));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0) return run;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, bin, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    // Both pipes are drained together, so a chatty log cannot block the program.
    std::array<char, 4096> buffer{};
    bool outOpen = true, errOpen = true;
    while (spawned == 0 && (outOpen || errOpen)) {
        fd_set readable;
        FD_ZERO(&readable);
        if (outOpen) FD_SET(out[0], &readable);
        if (errOpen) FD_SET(err[0], &readable);
        if (select(std::max(out[0], err[0]) + 1, &readable, nullptr, nullptr, nullptr) < 0) break;
        for (auto [fd, open, text] : {std::tuple{out[0], &outOpen, &run.output}, std::tuple{err[0], &errOpen, &run.errors}}) {
            if (!*open || !FD_ISSET(fd, &readable)) continue;
            const ssize_t n = read(fd, buffer.data(), buffer.size());
            if (n <= 0) {
                *open = false;
            } else {
                text->append(buffer.data(), static_cast<size_t>(n));
            }
        }
    }
    close(out[0]);
    close(err[0]);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// Words separated by spaces, each one argument (no shell, no quoting).
inline GameRun RunGame(const std::string& arguments) {
    std::vector<std::string> words;
    std::istringstream in(arguments);
    for (std::string word; in >> word;) words.push_back(word);
    return RunGame(words);
}

// How many of `item` a report's inventory holds in `container`, over all its slots.
inline int InInventory(const nlohmann::json& report, const std::string& container, const std::string& item) {
    int count = 0;
    for (const auto& entry : report["inventory"][container]) {
        if (entry["item"] == item) count += entry["count"].get<int>();
    }
    return count;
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

    // The report of a headless sandbox run of `seconds` played from the
    // scripted input `script` (see the README for its lines); a run that does
    // not end well is a failed expectation showing its log.
    nlohmann::json RunSandbox(const std::string& script, double seconds) const {
        const std::string input = WriteFile("input.txt", script);
        const auto run = RunGame("--headless --scene sandbox --report --seconds " + std::to_string(seconds) +
                                 " --data-dir " + (folder / "data").string() + " --input " + input);
        EXPECT_EQ(run.status, 0) << run.Shown();
        return run.Report();
    }

    std::filesystem::path folder;
};

}  // namespace Kestrel::Testing
