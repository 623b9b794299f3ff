// Component lookups by type without a dynamic_cast per component and call.
//
// Every component class gets a small dense index the first time one of its
// objects is looked at. For each looked-for type T a table remembers, per
// class index, whether that class converts to T and at which offset: for a
// given most-derived class the offset of any of its bases (interfaces
// included) is fixed, so one dynamic_cast per (class, T) answers for good.
// Lookups happen on the main thread only, like everything else on objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine::detail {

std::uint32_t AssignClassIndex(const Component& component);

// The dense index of the component's most-derived class (assigned on first use).
inline std::uint32_t ClassIndexOf(const Component& component) {
    const std::uint32_t stored = component.m_ClassIndex;
    return stored != 0 ? stored - 1 : AssignClassIndex(component);
}

template <typename T>
struct CastTable {
    static constexpr std::ptrdiff_t Unknown = PTRDIFF_MAX;
    static constexpr std::ptrdiff_t None = PTRDIFF_MIN;
    static inline std::vector<std::ptrdiff_t> offsets;
};

// The component as a T (a class or an interface it implements), or nullptr.
template <typename T>
T* CastComponent(Component* component) {
    using Bare = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Bare, Component>) {
        return component;
    } else {
        const std::uint32_t index = ClassIndexOf(*component);
        auto& table = CastTable<Bare>::offsets;
        if (index >= table.size()) table.resize(index + 1, CastTable<Bare>::Unknown);
        std::ptrdiff_t& offset = table[index];
        if (offset == CastTable<Bare>::Unknown) {
            Bare* cast = dynamic_cast<Bare*>(component);
            offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : CastTable<Bare>::None;
            return cast;
        }
        if (offset == CastTable<Bare>::None) return nullptr;
        return reinterpret_cast<Bare*>(reinterpret_cast<char*>(component) + offset);
    }
}

}  // namespace engine::detail
