/*
 * Changes a property's number and tells its listeners; adjustments go through SetValue, so they
 * notify too.
 */
#include "items/model/ItemProperty.h"

#include <fmt/format.h>

namespace Kestrel {

std::string ItemProperty::Float::ToString() const { return fmt::format("{}", m_Current); }

void ItemProperty::Value::SetValue(Float value) {
    m_Float = value;
    m_Changed->Send(*this);
}

void ItemProperty::Value::AdjustFloat(float delta, float min, float max) {
    // Adding 5 to 12 within 0..15 gives 17, which is stored as 15.
    float current = m_Float.Current() + delta;
    if (current < min) {
        current = min;
    } else if (current > max) {
        current = max;
    }
    SetValue(Float(current, m_Float.Default()));
}

std::shared_ptr<ItemProperty::Value> ItemProperty::Value::Clone() const {
    return std::make_shared<Value>(m_Name, m_Float);
}

}  // namespace Kestrel
