// One kind of item (a gun, a box of rounds, a heal kit): its name, category,
// icon, the object it becomes when dropped, how many units one stack holds,
// its descriptions and the property values every new instance starts from.
// Definitions live in the item database and are read-only while the game runs.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "items/model/ItemDescription.h"
#include "items/model/ItemPropertyList.h"

namespace engine {
class Sprite;
}

namespace Kestrel {

class ItemData {
public:
    using IconRef = std::shared_ptr<const engine::Sprite>;

    ItemData() = default;
    explicit ItemData(std::string name, int stackSize = 1) : m_Name(std::move(name)), m_StackSize(stackSize) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Category() const { return m_Category; }
    void SetCategory(std::string category) { m_Category = std::move(category); }
    const IconRef& Icon() const { return m_Icon; }
    void SetIcon(IconRef icon) { m_Icon = std::move(icon); }
    // The template spawned when the item is dropped; none for an item that cannot be.
    const engine::TemplateRef& WorldObject() const { return m_WorldObject; }
    void SetWorldObject(engine::TemplateRef worldObject) { m_WorldObject = std::move(worldObject); }
    // 1 means the item does not stack.
    int StackSize() const { return m_StackSize; }
    void SetStackSize(int stackSize) { m_StackSize = stackSize; }
    // Kept with the definition; no operation of the inventory consults it.
    bool OnlyOneStackAllowed() const { return m_OnlyOneStackAllowed; }
    void SetOnlyOneStackAllowed(bool only) { m_OnlyOneStackAllowed = only; }

    const ItemDescriptionList& Descriptions() const { return m_Descriptions; }
    ItemDescriptionList& Descriptions() { return m_Descriptions; }
    // The property template: names and starting values.
    const ItemPropertyList& Properties() const { return m_Properties; }
    ItemPropertyList& Properties() { return m_Properties; }
    // Appends a starting value to the template.
    void AddProperty(std::string name, float value);

private:
    std::string m_Name;
    std::string m_Category;
    IconRef m_Icon;
    engine::TemplateRef m_WorldObject;
    int m_StackSize = 1;
    bool m_OnlyOneStackAllowed = false;
    ItemDescriptionList m_Descriptions;
    ItemPropertyList m_Properties;
};

}  // namespace Kestrel
