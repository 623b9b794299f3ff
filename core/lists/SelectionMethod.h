// How one element of a collection is chosen: at random, at random but not the
// one chosen last time, or each in turn. Stored in settings as its number.
#pragma once

namespace Kestrel {

enum class SelectionMethod { Random = 0, RandomExcludeLast = 1, Sequence = 2 };

}  // namespace Kestrel
