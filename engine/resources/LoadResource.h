// Loading from the current runtime's resource registry, for code that holds
// no runtime (most gameplay code). With no runtime they answer nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace engine {

template <typename T>
std::shared_ptr<const T> LoadResource(std::string_view path) {
    if (!Runtime::HasCurrent()) return nullptr;
    return Runtime::Current().Module<Resources>().Load<T>(path);
}

template <typename T>
std::vector<std::shared_ptr<const T>> LoadAllResources(std::string_view folder) {
    if (!Runtime::HasCurrent()) return {};
    return Runtime::Current().Module<Resources>().LoadAll<T>(folder);
}

}  // namespace engine
