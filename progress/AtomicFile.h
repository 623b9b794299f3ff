// Replacing a file so that a crash at any moment leaves either the old or the
// new content, never a mix or a truncated file: write a temporary file in the
// same folder, sync it, rename it over the target, then sync the folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "progress/SaveFileStore.h"

namespace Kestrel {

class AtomicFile {
public:
    static std::string TemporaryPathOf(const std::string& path);

    // `step` (may be empty) is asked before each step; false stops there as a
    // crash would. On a real failure the temporary file is removed and
    // `error` says why.
    static bool Replace(const std::string& path, std::string_view content,
                        const std::function<bool(SaveStep)>& step, std::string& error);
};

}  // namespace Kestrel
