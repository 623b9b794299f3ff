/*
 * Appends starting values whose current and default are both the given number.
 */
#include "items/model/ItemData.h"

namespace Kestrel {

void ItemData::AddProperty(std::string name, float value) {
    m_Properties.Add(std::make_shared<ItemProperty::Value>(std::move(name), ItemProperty::Float(value)));
}

}  // namespace Kestrel
