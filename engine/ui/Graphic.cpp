#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() { RequireRectTransform(*this); }

// An image or text switched on or off is one more or one fewer in its canvas's list.
void Graphic::OnEnable() { MarkUiDirty(*this, UiDirty::Structure); }

void Graphic::OnDisable() { MarkUiDirty(*this, UiDirty::Structure); }

}  // namespace engine
