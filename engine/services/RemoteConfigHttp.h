// Remote configuration fetched over HTTP(S) (or from a file:// URL) with
// libcurl, on a worker thread, its answer delivered on the main thread.
//
// The document is a JSON object of keys to values (texts, numbers, booleans;
// anything else is left out), read by RemoteConfigDocument.h. The last fetch is kept in the data folder
// (remote_config.json) with its time and status, beside the values last
// activated, so the cache lifetime and the reads hold across launches.
//
// The URL is a setting: KESTREL_REMOTE_CONFIG_URL, else the build's
// KESTREL_REMOTE_CONFIG_URL_DEFAULT; with none, a fetch fails at once.
// Make it with std::make_shared: answers hold it weakly.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/HttpFetch.h"
#include "engine/services/RemoteConfigDocument.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

class Runtime;
class MainThreadQueue;

class RemoteConfigHttp final : public IRemoteConfigService, public std::enable_shared_from_this<RemoteConfigHttp> {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr const char* UrlEnvironmentVariable = "KESTREL_REMOTE_CONFIG_URL";
    static constexpr std::size_t MaximumKeyLength = RemoteConfigMaximumKeyLength;

    // The URL of the environment, else of the build (may be empty).
    static std::string ConfiguredUrl();

    RemoteConfigHttp(Runtime& runtime, std::string url = ConfiguredUrl(), HttpFetchLimits limits = {});
    ~RemoteConfigHttp() override;
    RemoteConfigHttp(const RemoteConfigHttp&) = delete;
    RemoteConfigHttp& operator=(const RemoteConfigHttp&) = delete;

    void Fetch(double cacheLifetimeSeconds, FetchCallback done) override;
    RemoteFetchInfo Info() const override { return m_Info; }
    void Activate(ActivateCallback done) override;
    std::optional<double> GetNumber(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

    const std::string& Url() const { return m_Url; }
    // Transfers started (a fetch served from the cache starts none).
    int TransferCount() const { return m_Transfers; }
    // Stops transfers in flight and waits for their threads.
    void Stop();

private:
    void Finish(const HttpFetchResult& result, const FetchCallback& done);
    void Load();
    void Store() const;

    Runtime& m_Runtime;
    MainThreadQueue& m_Queue;
    std::string m_Url;
    HttpFetchLimits m_Limits;
    std::string m_File;  // empty: nothing is kept
    RemoteFetchInfo m_Info;
    nlohmann::json m_Fetched = nlohmann::json::object();
    nlohmann::json m_Active = nlohmann::json::object();
    bool m_Activated = true;  // the fetched values are the active ones
    int m_Transfers = 0;
    std::shared_ptr<std::atomic<bool>> m_Stop = std::make_shared<std::atomic<bool>>(false);
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> m_Workers;
};

}  // namespace engine
