#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() { RequireRectTransform(*this); }

}  // namespace engine
