// The preference store over a damaged database: any bytes as the file open
// to a usable store (or none, logged) without a crash; a file that is moved
// aside is kept byte for byte, and what is saved reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/internal/prefs/PreferenceDatabase.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "kestrel-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "preferences.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    engine::PreferenceMap entries;
    auto database = engine::PreferenceDatabase::Open(file.string(), entries);
    if (fs::exists(folder / "preferences.db.corrupt") && ReadAll(folder / "preferences.db.corrupt") != bytes) {
        std::abort();  // a refused file is kept byte for byte
    }
    if (!database) return 0;
    const std::vector<engine::PreferenceChange> changes = {{"Launches", engine::PreferenceValue(3)}};
    auto result = database->Write(false, changes);
    if (result == engine::PreferenceDatabase::WriteResult::Damaged) {
        database = engine::PreferenceDatabase::Replace(std::move(database));
        if (!database) return 0;
        result = database->Write(true, changes);
    }
    if (result != engine::PreferenceDatabase::WriteResult::Ok) return 0;
    database.reset();
    engine::PreferenceMap reread;
    database = engine::PreferenceDatabase::Open(file.string(), reread);
    if (!database) std::abort();
    const auto found = reread.find("Launches");
    if (found == reread.end() || std::get<int>(found->second) != 3) std::abort();
    return 0;
}
