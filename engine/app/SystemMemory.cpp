/*
 * Multiplies the system's page count by its page size: 4194304 pages of 4096 bytes give 16384 MiB.
 */
#include "engine/app/SystemMemory.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace engine {

std::optional<int> ReadSystemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 when it cannot answer.
    if (pages <= 0 || pageSize <= 0) return std::nullopt;
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    if (megabytes <= 0) return std::nullopt;
    // Capped so that the narrowing to int cannot overflow.
    return static_cast<int>(std::min<long long>(megabytes, std::numeric_limits<int>::max()));
}

}  // namespace engine
