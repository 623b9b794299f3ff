/*
 * Fetches one URL into memory with libcurl, blocking until the transfer has finished, failed or
 * been stopped. HttpFetch sets up a fresh handle for the call and gives libcurl two callbacks that
 * share one Transfer on its stack: Write collects the answer and enforces the size limit, and
 * Progress watches the stop flag. Failures come back as text in the result, and the body is handed
 * over only when ok is set.
 */
#include "engine/services/HttpFetch.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <mutex>

namespace engine {
namespace {

constexpr long MaximumRedirects = 3;

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // An answer of exactly the limit is accepted: with a limit of 65536 and 60000 bytes held, a
    // piece of 5536 fits and one of 5537 does not. The flag is needed because libcurl reports a
    // refused piece only as a write error.
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return transfer.stop && transfer.stop->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpFetchResult HttpFetch(const std::string& url, const HttpFetchLimits& limits, const std::atomic<bool>* stop) {
    GlobalInit();
    HttpFetchResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "libcurl could not start a transfer";
        return result;
    }
    Transfer transfer;
    transfer.limit = limits.maximumBytes;
    transfer.stop = stop;
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a redirect sent by a server must not lead to a file on this
    // machine.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaximumRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maximumBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals are not safe off the main thread; timeouts still hold without them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Kestrel/0.1");

    const CURLcode code = curl_easy_perform(curl);
    // Has to be read before the cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    curl_easy_cleanup(curl);

    // Tested first, since a transfer cut off by Write ends in a general write error and would
    // otherwise be reported with curl's own text.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = fmt::format("the answer is larger than {} bytes", limits.maximumBytes);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "the transfer was stopped";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    } else if (result.httpStatus != 0 && result.httpStatus != 200) {
        // A file URL has status 0 and does not come here; a status other than 200 does, even a
        // 204.
        result.error = fmt::format("the server answered HTTP {}", result.httpStatus);
    } else {
        result.ok = true;
        result.body = std::move(transfer.body);
    }
    return result;
}

}  // namespace engine
