// Fades the pieces of a broken prop out and removes them: every mesh renderer
// below the object shares one copy of the fade material, whose opacity
// follows the fade curve over the fade's duration.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Kestrel {

class DebrisFader final : public engine::Behaviour {
public:
    static constexpr const char* MaterialCopySuffix = " (Fading)";

    explicit DebrisFader(std::shared_ptr<engine::Material> fadeMaterial = nullptr);

    bool m_StartAutomatically = true;
    float m_FadeDuration = 10.0f;
    std::shared_ptr<engine::Material> m_FadeMaterial;
    engine::AnimationCurve m_FadeCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    // Starts the fade now (when not started automatically).
    void StartFading();
    bool IsFading() const { return m_Fading; }
    const std::shared_ptr<engine::Material>& MaterialCopy() const { return m_MaterialCopy; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Handle<engine::MeshRenderer>> m_Renderers;
    std::shared_ptr<engine::Material> m_MaterialCopy;
    float m_FadeEndTime = 0.0f;
    bool m_Fading = false;
};

}  // namespace Kestrel
