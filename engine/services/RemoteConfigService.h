// Remote configuration: a fetch of keys and values with a cache lifetime,
// the status and time of the last fetch, an activation that makes the
// fetched values the ones read, and typed reads by key.
//
// The fetch and the activation work off the main thread; their answers
// arrive on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class RemoteFetchStatus { NoFetchYet, Success, Failure, Pending };

const char* RemoteFetchStatusName(RemoteFetchStatus status);

struct RemoteFetchInfo {
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::NoFetchYet;
    // Milliseconds since the Unix epoch of the last successful fetch; 0 for none.
    std::int64_t fetchTimeMs = 0;
    // Why the last fetch failed, for the log; empty after a success.
    std::string failure;
};

// What a fetch hands back: `completed` is false when the fetch could not run
// to an answer at all (the service was stopped, or broke inside).
struct RemoteFetchTask {
    bool completed = false;
    std::string error;
};

class IRemoteConfigService {
public:
    using FetchCallback = std::function<void(const RemoteFetchTask&)>;
    using ActivateCallback = std::function<void(bool activated)>;

    virtual ~IRemoteConfigService() = default;

    // Fetches unless the last successful fetch is younger than the lifetime.
    virtual void Fetch(double cacheLifetimeSeconds, FetchCallback done) = 0;
    virtual RemoteFetchInfo Info() const = 0;
    // Makes the last fetched values the active ones; `activated` is false when
    // there was nothing new to activate.
    virtual void Activate(ActivateCallback done) = 0;

    // Reads of the active values. A number is a JSON number or a text that
    // reads wholly as one; none when the key is missing or holds neither.
    virtual std::optional<double> GetNumber(const std::string& key) const = 0;
    // The value as text (texts as they are, numbers and booleans written out);
    // empty when the key is missing.
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace engine
