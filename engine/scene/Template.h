// An object template: a recipe that builds an object tree with its internal
// references wired, the way a stored template would. Instantiating runs the
// recipe inside one construction batch, so every component of the tree is
// constructed before any of them gets Awake.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    using Recipe = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe) : m_Name(std::move(name)), m_Recipe(std::move(recipe)) {}

    const std::string& Name() const { return m_Name; }
    bool IsValid() const { return static_cast<bool>(m_Recipe); }
    const Recipe& GetRecipe() const { return m_Recipe; }

private:
    std::string m_Name;
    Recipe m_Recipe;
};

using TemplateRef = std::shared_ptr<const Template>;

// Builds `tree` under `parent` (world pose given) in the current runtime's
// active scene. The root is named after the template.
GameObject& Instantiate(const Template& tree, Vector3 position = Vector3::Zero(),
                        Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);

}  // namespace engine
