#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() { RequireRectTransform(*this); }

}  // namespace engine
