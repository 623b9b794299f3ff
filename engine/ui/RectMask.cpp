#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDirty.h"

namespace engine {

void RectMask::Awake() { RequireRectTransform(*this); }

// What is below it is clipped, or no longer is.
void RectMask::OnEnable() { MarkUiDirty(*this, UiDirty::Placement); }

void RectMask::OnDisable() { MarkUiDirty(*this, UiDirty::Placement); }

}  // namespace engine
