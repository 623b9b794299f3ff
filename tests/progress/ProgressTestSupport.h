// Shared by the progress tests: a runtime whose persistent data folder is a
// fresh temporary folder, with the store's static state forgotten around each
// test, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "progress/SaveFileStore.h"

namespace Kestrel::Testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrel-progress-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_DataFolder = pattern;
        SaveFileStore::Reset();
        Restart();
    }

    void TearDown() override {
        m_Runtime.reset();
        SaveFileStore::Reset();
        fs::remove_all(m_DataFolder);
    }

    // Ends the runtime (as quitting would) and starts another on the same folder.
    void Restart() {
        m_Runtime.reset();
        m_Runtime = std::make_unique<engine::Runtime>();
        m_Runtime->App().persistentDataPath = m_DataFolder.string();
    }

    engine::Runtime& Runtime() { return *m_Runtime; }

    fs::path m_DataFolder;
    std::unique_ptr<engine::Runtime> m_Runtime;
};

}  // namespace Kestrel::Testing
