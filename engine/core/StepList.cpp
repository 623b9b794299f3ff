#include "engine/core/StepList.h"

#include <algorithm>

namespace engine {

std::size_t StepList::Find(std::uint64_t creationIndex) const {
    return static_cast<std::size_t>(
        std::lower_bound(m_Entries.begin(), m_Entries.end(), creationIndex,
                         [](const Entry& entry, std::uint64_t index) { return entry.creationIndex < index; }) -
        m_Entries.begin());
}

void StepList::Add(Component& component, std::uint64_t creationIndex) {
    const std::size_t at = Find(creationIndex);
    if (at < m_Entries.size() && m_Entries[at].creationIndex == creationIndex) {
        // Left and came back before the blank was swept.
        if (m_Entries[at].component == nullptr) --m_Blanks;
        m_Entries[at].component = &component;
        return;
    }
    m_Entries.insert(m_Entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{creationIndex, &component});
    // Keep the walk on the component it is at.
    if (m_Walking && at <= m_Cursor) ++m_Cursor;
}

void StepList::Remove(const Component& component, std::uint64_t creationIndex) {
    const std::size_t at = Find(creationIndex);
    if (at < m_Entries.size() && m_Entries[at].component == &component) Blank(at);
}

void StepList::Blank(std::size_t at) {
    m_Entries[at].component = nullptr;
    ++m_Blanks;
    if (!m_Walking) Sweep();
}

void StepList::Sweep() {
    // Sweeping is linear: wait until blanks are a fair share of the list.
    if (m_Walking || m_Blanks == 0 || m_Blanks * 8 < m_Entries.size()) return;
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.component == nullptr; });
    m_Blanks = 0;
}

}  // namespace engine
