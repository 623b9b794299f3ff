// One bounded download with libcurl: http, https and file URLs only, a size
// limit, connect and total timeouts, certificate checks on, and a stop flag
// polled during the transfer. It blocks, so it runs off the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace engine {

struct HttpFetchLimits {
    std::size_t maximumBytes = 64 * 1024;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
};

struct HttpFetchResult {
    bool ok = false;
    long httpStatus = 0;  // 0 for file URLs and failed connections
    std::string body;
    std::string error;  // why it failed, for the log
};

HttpFetchResult HttpFetch(const std::string& url, const HttpFetchLimits& limits, const std::atomic<bool>* stop = nullptr);

}  // namespace engine
