// The resource registry: assets of any type by path ("Items/ItemDatabase",
// "Enemies/Walker"), shared and immutable once registered.
//
// Content code registers assets, either directly or through a provider: a
// provider is run once, on the first Load after it was added, so content is
// built only when something first asks for it. Paths compare exactly; a folder
// holds every path that begins with the folder's name and a '/'.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class Resources final : public RuntimeModule {
public:
    using Provider = std::function<void(Resources&)>;

    // Replaces (with a warning) an asset already at `path`; a null asset is refused.
    template <typename T>
    void Register(std::string path, std::shared_ptr<const T> asset) {
        RegisterErased(std::move(path), std::type_index(typeid(T)), std::move(asset));
    }

    // The asset at `path`, or nullptr (with a warning) when there is none or it is not a T.
    template <typename T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(path, std::type_index(typeid(T))));
    }

    // Every T under `folder` (all of them for ""), sorted by path.
    template <typename T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> found;
        for (auto& asset : LoadAllErased(folder, std::type_index(typeid(T)))) {
            found.push_back(std::static_pointer_cast<const T>(std::move(asset)));
        }
        return found;
    }

    // Whether anything, of any type, is at `path` (runs pending providers).
    bool Contains(std::string_view path);
    // False when nothing was at `path`.
    bool Unregister(std::string_view path);
    // Drops every asset; the providers run again on the next load, so their
    // content comes back when asked for.
    void Clear();
    void AddProvider(Provider provider);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };

    void RegisterErased(std::string path, std::type_index type, std::shared_ptr<const void> asset);
    std::shared_ptr<const void> LoadErased(std::string_view path, std::type_index type);
    std::vector<std::shared_ptr<const void>> LoadAllErased(std::string_view folder, std::type_index type);
    void RunPendingProviders();

    std::map<std::string, Entry, std::less<>> m_Entries;
    std::vector<Provider> m_Providers;
    std::size_t m_ProvidersRun = 0;
};

}  // namespace engine
