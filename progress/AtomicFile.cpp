/*
 * Replace runs the POSIX calls in a fixed order and asks the step callback in between. A real
 * failure goes through the fail lambda, which fills error and cleans up. A stop asked for by the
 * callback returns false without touching error or removing the temporary file.
 */
#include "progress/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Kestrel {
namespace {

std::string LastError() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take less than it was given: after 4096 of 10000 bytes, the next call starts
        // at 4096 with 5904 left.
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced still holds
// a whole file, so this is best effort.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Proceed(const std::function<bool(SaveStep)>& step, SaveStep which) { return !step || step(which); }

}  // namespace

std::string AtomicFile::TemporaryPathOf(const std::string& path) { return path + ".tmp"; }

bool AtomicFile::Replace(const std::string& path, std::string_view content,
                         const std::function<bool(SaveStep)>& step, std::string& error) {
    const std::string temporary = TemporaryPathOf(path);
    auto fail = [&](const std::string& what, int fd) {
        // The message is built first because close and unlink can overwrite errno.
        error = what + ": " + LastError();
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };

    if (!Proceed(step, SaveStep::WriteTemporary)) return false;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create " + temporary, -1);
    if (!WriteAll(fd, content)) return fail("cannot write " + temporary, fd);

    if (!Proceed(step, SaveStep::SyncTemporary)) {
        ::close(fd);
        return false;
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd) != 0) return fail("cannot sync " + temporary, fd);
    // Passing -1 keeps fail from closing the same descriptor a second time.
    if (::close(fd) != 0) return fail("cannot close " + temporary, -1);

    if (!Proceed(step, SaveStep::ReplaceOld)) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace " + path, -1);
    SyncFolderOf(path);
    return true;
}

}  // namespace Kestrel
