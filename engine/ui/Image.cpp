/*
 * Clamps the fill amount before SetContent compares it with the old one.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) { SetContent(m_FillAmount, Mathf::Clamp01(amount)); }

}  // namespace engine
