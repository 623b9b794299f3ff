// An ordered list that settings and assets keep and edit as an array (sound
// clips, item generators, descriptions, property values). It behaves as a
// plain list; an index or a destination that does not fit is logged and the
// call does nothing (a read gives T's default). The concrete kinds derive
// from it with the element type their owner defines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Kestrel {

template <typename T>
class ReorderableArray {
public:
    using Iterator = typename std::vector<T>::iterator;
    using ConstIterator = typename std::vector<T>::const_iterator;

    virtual ~ReorderableArray() = default;

    // A plain list holding the same elements.
    std::vector<T> Clone() const { return m_List; }

    T Item(int index) const {
        if (!Fits(index, Count())) return T{};
        return m_List[static_cast<std::size_t>(index)];
    }
    void SetItem(int index, T item) {
        if (!Fits(index, Count())) return;
        m_List[static_cast<std::size_t>(index)] = std::move(item);
    }

    // -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(m_List.begin(), m_List.end(), item);
        return found == m_List.end() ? -1 : static_cast<int>(found - m_List.begin());
    }
    // Index may be Count(), which appends.
    void Insert(int index, T item) {
        if (!Fits(index, Count() + 1)) return;
        m_List.insert(m_List.begin() + index, std::move(item));
    }
    void RemoveAt(int index) {
        if (!Fits(index, Count())) return;
        m_List.erase(m_List.begin() + index);
    }

    int Count() const { return static_cast<int>(m_List.size()); }
    int Length() const { return Count(); }
    bool IsReadOnly() const { return false; }

    void Add(T item) { m_List.push_back(std::move(item)); }
    void Clear() { m_List.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Copies every element to destination from arrayIndex on; copies nothing when they do not all fit.
    void CopyTo(std::span<T> destination, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > destination.size() ||
            destination.size() - static_cast<std::size_t>(arrayIndex) < m_List.size()) {
            engine::Log::Error("ReorderableArray: {} elements do not fit from index {} in {}", m_List.size(),
                               arrayIndex, destination.size());
            return;
        }
        std::copy(m_List.begin(), m_List.end(), destination.begin() + arrayIndex);
    }
    // Removes the first equal element; returns whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        m_List.erase(m_List.begin() + index);
        return true;
    }

    // In index order.
    Iterator begin() { return m_List.begin(); }
    Iterator end() { return m_List.end(); }
    ConstIterator begin() const { return m_List.begin(); }
    ConstIterator end() const { return m_List.end(); }

    const std::vector<T>& List() const { return m_List; }
    void SetList(std::vector<T> list) { m_List = std::move(list); }

protected:
    ReorderableArray() = default;
    explicit ReorderableArray(int length) { m_List.reserve(static_cast<std::size_t>(std::max(length, 0))); }
    ReorderableArray(const ReorderableArray&) = default;
    ReorderableArray& operator=(const ReorderableArray&) = default;

private:
    static bool Fits(int index, int end) {
        if (index >= 0 && index < end) return true;
        engine::Log::Error("ReorderableArray: index {} is outside 0..{}", index, end - 1);
        return false;
    }

    std::vector<T> m_List;
};

}  // namespace Kestrel
