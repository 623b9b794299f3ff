/*
 * Downloads the configuration on worker threads and keeps two sets of values: the fetched ones and
 * the active ones that the getters read. A worker works on copies and passes its result through
 * the queue's mailbox to Finish, so the service's members change on the main thread alone. Finish
 * replaces the fetched set, and Activate later copies it over the active one, so a download by
 * itself changes no value the game sees. Both store the state in the data folder, and the
 * constructor loads it again.
 */
#include "engine/services/RemoteConfigHttp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/services/MainThreadQueue.h"

#ifndef KESTREL_REMOTE_CONFIG_URL_DEFAULT
// Used only when the build has not defined the address itself.
#define KESTREL_REMOTE_CONFIG_URL_DEFAULT ""
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string RemoteConfigHttp::ConfiguredUrl() {
    // A variable that is set but empty counts as unset, so the built-in default applies.
    if (const char* url = std::getenv(UrlEnvironmentVariable); url && *url) return url;
    return KESTREL_REMOTE_CONFIG_URL_DEFAULT;
}

RemoteConfigHttp::RemoteConfigHttp(Runtime& runtime, std::string url, HttpFetchLimits limits)
    : m_Runtime(runtime), m_Queue(runtime.Module<MainThreadQueue>()), m_Url(std::move(url)), m_Limits(limits) {
    const std::string& folder = runtime.App().persistentDataPath;
    // Without a data folder the file name stays empty, and Load and Store both return at once; the
    // values then last only as long as the object.
    if (!folder.empty()) m_File = (fs::path(folder) / FileName).string();
    Load();
}

RemoteConfigHttp::~RemoteConfigHttp() { Stop(); }

void RemoteConfigHttp::Stop() {
    // Set before the joins, so that running transfers can see the flag; each join still waits
    // until its thread has ended.
    m_Stop->store(true);
    for (Worker& worker : m_Workers) {
        if (worker.thread.joinable()) worker.thread.join();
    }
    m_Workers.clear();
}

void RemoteConfigHttp::Fetch(double cacheLifetimeSeconds, FetchCallback done) {
    const std::int64_t age = NowMs() - m_Info.fetchTimeMs;
    // A lifetime of 3600 covers ages up to 3599999 ms; at 3600000 a new transfer starts. A
    // lifetime of 0 always transfers, and so does a negative age, which appears when the system
    // clock was set back.
    if (m_Info.lastFetchStatus == RemoteFetchStatus::Success && cacheLifetimeSeconds > 0.0 && age >= 0 &&
        static_cast<double>(age) < cacheLifetimeSeconds * 1000.0) {
        m_Queue.Post([done = std::move(done)] {
            if (done) done({true, {}});
        });
        return;
    }
    if (m_Url.empty()) {
        HttpFetchResult none;
        none.error = "no remote configuration URL is set";
        std::weak_ptr<RemoteConfigHttp> weak = weak_from_this();
        m_Queue.Post([weak, none, done = std::move(done)] {
            // Goes through Finish like a real transfer, so the missing URL is logged and recorded
            // as a failed fetch.
            if (auto self = weak.lock()) self->Finish(none, done);
        });
        return;
    }
    // Finished threads are collected here, so they never pile up.
    std::erase_if(m_Workers, [](Worker& worker) {
        if (!worker.finished->load()) return false;
        // Must be joined before it is erased: destroying a joinable std::thread ends the program.
        // The flag is already set, so the wait is only for the worker's last step.
        worker.thread.join();
        return true;
    });
    ++m_Transfers;
    // Held in memory only at this point, but an Activate that stores during the transfer writes it
    // to the file.
    m_Info.lastFetchStatus = RemoteFetchStatus::Pending;
    // The worker holds the mailbox instead of the queue, because the mailbox may outlive it.
    auto mailbox = m_Queue.GetMailbox();
    std::weak_ptr<RemoteConfigHttp> weak = weak_from_this();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The URL, limits and stop flag are captured by value or shared pointer and the service only
    // weakly, so the thread does not touch members that the main thread may be changing.
    std::thread thread([mailbox, weak, url = m_Url, limits = m_Limits, stop = m_Stop, finished, done = std::move(done)] {
        HttpFetchResult result = HttpFetch(url, limits, stop.get());
        finished->store(true);
        mailbox->Post([weak, result = std::move(result), done] {
            // Locked on the main thread, when the task runs. If the service is gone, the callback
            // is still told so, provided the queue is still running tasks.
            if (auto self = weak.lock()) {
                self->Finish(result, done);
            } else if (done) {
                done({false, "the remote configuration service has stopped"});
            }
        });
    });
    m_Workers.push_back({std::move(thread), std::move(finished)});
}

void RemoteConfigHttp::Finish(const HttpFetchResult& result, const FetchCallback& done) {
    std::string error = result.error;
    RemoteConfigDocument document;
    if (result.ok) {
        document = ReadRemoteConfigDocument(result.body);
        // A transfer that succeeded can still fail here, when its body is not a JSON object;
        // skipped keys alone are not an error.
        error = document.error;
        for (const std::string& key : document.skipped) {
            Log::Warning("Remote configuration: the value of '{}' is not a text, number or boolean; left out", key);
        }
    }
    if (error.empty()) {
        m_Fetched = std::move(document.values);
        // Marks the new set as waiting, even when its values equal the active ones, so the next
        // Activate reports true.
        m_Activated = false;
        m_Info = {RemoteFetchStatus::Success, NowMs(), {}};
    } else {
        Log::Warning("Remote configuration: the fetch from {} failed: {}", m_Url.empty() ? "(no URL)" : m_Url, error);
        // The values fetched before stay, as does the time of that fetch.
        m_Info.lastFetchStatus = RemoteFetchStatus::Failure;
        m_Info.failure = error;
    }
    Store();
    if (done) done({true, {}});
}

void RemoteConfigHttp::Activate(ActivateCallback done) {
    std::weak_ptr<RemoteConfigHttp> weak = weak_from_this();
    m_Queue.Post([weak, done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        const bool fresh = !self->m_Activated;
        if (fresh) {
            // Copied, not moved, so the fetched set stays complete for the file. A second Activate
            // with no fetch between them finds nothing new and answers false.
            self->m_Active = self->m_Fetched;
            self->m_Activated = true;
            self->Store();
        }
        if (done) done(fresh);
    });
}

std::optional<double> RemoteConfigHttp::GetNumber(const std::string& key) const {
    const auto found = m_Active.find(key);
    if (found == m_Active.end()) return std::nullopt;
    // A key that is present but does not read as a number gives none, just like a missing key.
    return RemoteConfigNumber(*found);
}

std::string RemoteConfigHttp::GetString(const std::string& key) const {
    const auto found = m_Active.find(key);
    // A missing key and a stored empty text look the same to the caller.
    if (found == m_Active.end()) return {};
    return RemoteConfigText(*found);
}

void RemoteConfigHttp::Load() {
    if (m_File.empty() || !fs::exists(m_File)) return;
    std::ifstream in(m_File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    StoredRemoteConfigRead read = ReadStoredRemoteConfig(text.str());
    // Returns before any member is assigned, so a refused file leaves the starting state
    // untouched.
    if (!read) {
        Log::Warning("Remote configuration: {} cannot be read ({}); starting with no values", m_File, read.error);
        return;
    }
    for (const std::string& note : read.mended) Log::Warning("Remote configuration: in {}, {}", m_File, note);
    m_Info = std::move(read.stored.info);
    m_Fetched = std::move(read.stored.fetched);
    m_Active = std::move(read.stored.active);
    m_Activated = read.stored.activated;
}

void RemoteConfigHttp::Store() const {
    if (m_File.empty()) return;
    // Written beside and renamed over, so a crash leaves the old file or the new one.
    const std::string temporary = m_File + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << WriteStoredRemoteConfig({m_Info, m_Fetched, m_Active, m_Activated});
        if (!out) {
            Log::Error("Remote configuration: {} could not be written", temporary);
            return;
        }
    }
    // The stream was closed at the end of the block above, which has to come before the rename.
    // The error_code form reports a failure here instead of throwing into the frame.
    std::error_code error;
    fs::rename(temporary, m_File, error);
    if (error) Log::Error("Remote configuration: {} could not be replaced: {}", m_File, error.message());
}

}  // namespace engine
