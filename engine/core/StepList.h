// The components one per-frame hook (FixedUpdate, Update or LateUpdate) is
// delivered to, in creation order (private to the kernel). Only started,
// enabled components that have the hook are on it, so idle pooled objects and
// components without the hook cost nothing a frame.
//
// The list may change while it is walked: a component enabled during the walk
// joins at its place in creation order (and is stepped in this walk if that
// place is still ahead), one that leaves is blanked and swept out afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class StepList {
public:
    void Add(Component& component, std::uint64_t creationIndex);
    void Remove(const Component& component, std::uint64_t creationIndex);
    std::size_t Size() const { return m_Entries.size() - m_Blanks; }

    // Calls `step` for each member in creation order; `step` answers false
    // when the component turned out not to have the hook, which takes it off.
    template <typename Step>
    void Walk(Step&& step) {
        m_Walking = true;
        for (m_Cursor = 0; m_Cursor < m_Entries.size(); ++m_Cursor) {
            Component* component = m_Entries[m_Cursor].component;
            if (component == nullptr) continue;
            if (!step(*component) && m_Entries[m_Cursor].component == component) Blank(m_Cursor);
        }
        m_Walking = false;
        Sweep();
    }

private:
    struct Entry {
        std::uint64_t creationIndex;
        Component* component;
    };
    std::size_t Find(std::uint64_t creationIndex) const;
    void Blank(std::size_t at);
    void Sweep();

    std::vector<Entry> m_Entries;
    std::size_t m_Blanks = 0;
    std::size_t m_Cursor = 0;
    bool m_Walking = false;
};

}  // namespace engine
