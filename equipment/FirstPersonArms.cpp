/*
 * Loads the arms asset on the first request, keeps it in a module of the current runtime, and
 * hands out its entries by index.
 */
#include "equipment/FirstPersonArms.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/resources/Resources.h"

namespace Kestrel {
namespace {

class FirstPersonArmsCache final : public engine::RuntimeModule {
public:
    std::shared_ptr<const FirstPersonArms> arms;
};

}  // namespace

std::shared_ptr<const FirstPersonArms> FirstPersonArms::GetDefault() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::Current();
    FirstPersonArmsCache& cache = runtime.Module<FirstPersonArmsCache>();
    if (!cache.arms) {
        auto found = runtime.Module<engine::Resources>().LoadAll<FirstPersonArms>(DefaultFolder);
        if (!found.empty()) cache.arms = found.front();
    }
    return cache.arms;
}

const FirstPersonArmsData* FirstPersonArms::GetArms(int index) const {
    // Leaves first when empty, because std::clamp is undefined when its upper bound (here -1) is
    // below its lower one.
    if (m_FirstPersonArms.empty()) return nullptr;
    const int last = GetArmsCount() - 1;
    // With 3 entries, -1 gives entry 0 and 7 gives entry 2. The pointer leads into the vector, so
    // it lasts no longer than this object.
    return &m_FirstPersonArms[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace Kestrel
