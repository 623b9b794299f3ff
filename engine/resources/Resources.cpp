/*
 * Keeps type-erased assets in one sorted map and checks the stored type before handing one out.
 * Lookups first run the providers that have not had their turn, which register assets through this
 * same object; m_ProvidersRun marks how far that has got. Assets are handed out as shared
 * pointers, so one still in use outlives its entry.
 */
#include "engine/resources/Resources.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Readable type names for the log ("engine::TextAsset", not "N6engine9TextAssetE").
std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling falls back to the raw name. The demangler allocates its buffer with
    // malloc, hence the free below, which accepts null.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// A folder of "/" ends up empty and so means everything.
std::string_view WithoutTrailingSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

}  // namespace

void Resources::RegisterErased(std::string path, std::type_index type, std::shared_ptr<const void> asset) {
    if (!asset) {
        Log::Warning("Resources: refused a null {} at '{}'", TypeName(type), path);
        return;
    }
    auto it = m_Entries.find(path);
    if (it != m_Entries.end()) {
        Log::Warning("Resources: '{}' ({}) replaced by a {}", path, TypeName(it->second.type), TypeName(type));
        it->second = Entry{type, std::move(asset)};
        return;
    }
    m_Entries.emplace(std::move(path), Entry{type, std::move(asset)});
}

std::shared_ptr<const void> Resources::LoadErased(std::string_view path, std::type_index type) {
    RunPendingProviders();
    auto it = m_Entries.find(path);
    if (it == m_Entries.end()) {
        Log::Warning("Resources: nothing at '{}' (wanted a {})", path, TypeName(type));
        return nullptr;
    }
    // Types must match exactly: the typed Load casts from void without a check of its own, so
    // asking for a base class is refused too.
    if (it->second.type != type) {
        Log::Warning("Resources: '{}' is a {}, not a {}", path, TypeName(it->second.type), TypeName(type));
        return nullptr;
    }
    return it->second.asset;
}

std::vector<std::shared_ptr<const void>> Resources::LoadAllErased(std::string_view folder, std::type_index type) {
    RunPendingProviders();
    folder = WithoutTrailingSlashes(folder);
    std::vector<std::shared_ptr<const void>> found;
    // The map is sorted, so everything under "folder/" is one contiguous run.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    // The slash ending the prefix keeps "Enemies" from matching "EnemiesOld/Boss".
    for (auto it = m_Entries.lower_bound(prefix); it != m_Entries.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        if (it->second.type == type) found.push_back(it->second.asset);
    }
    return found;
}

bool Resources::Contains(std::string_view path) {
    RunPendingProviders();
    return m_Entries.find(path) != m_Entries.end();
}

bool Resources::Unregister(std::string_view path) {
    // Pending providers are not run here, so what they have yet to register does not count as
    // present.
    auto it = m_Entries.find(path);
    if (it == m_Entries.end()) return false;
    m_Entries.erase(it);
    return true;
}

void Resources::Clear() {
    m_Entries.clear();
    // Only providers are replayed; assets registered directly stay gone until registered again.
    m_ProvidersRun = 0;
}

void Resources::AddProvider(Provider provider) {
    if (!provider) {
        Log::Warning("Resources: refused an empty provider");
        return;
    }
    m_Providers.push_back(std::move(provider));
}

void Resources::RunPendingProviders() {
    // Counted before each call, so a provider that loads (or adds another
    // provider) neither runs itself again nor loses the one it added.
    while (m_ProvidersRun < m_Providers.size()) {
        // Copied, since the provider may add another and make the vector reallocate while it is
        // running.
        Provider provider = m_Providers[m_ProvidersRun++];
        provider(*this);
    }
}

}  // namespace engine
