/*
 * Fades a group of renderers by driving their alpha from a curve, then destroys the object. Awake
 * gives them one shared copy of the fade material, so a single colour write per update changes
 * them all. StartFading sets the end time that Update works towards.
 */
#include "level/DebrisFader.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace Kestrel {

DebrisFader::DebrisFader(std::shared_ptr<engine::Material> fadeMaterial) : m_FadeMaterial(std::move(fadeMaterial)) {}

void DebrisFader::Awake() {
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        m_Renderers.emplace_back(renderer);
    }
    if (m_Renderers.empty()) return;
    if (!m_FadeMaterial) {
        engine::Log::Warning("Debris fader on '{}' has no fade material; the pieces vanish without fading",
                             GetGameObject().Name());
        return;
    }
    // Fading a copy leaves the original material's colour untouched.
    m_MaterialCopy = m_FadeMaterial->Instantiate();
    m_MaterialCopy->SetName(m_FadeMaterial->Name() + MaterialCopySuffix);
    for (const auto& renderer : m_Renderers) renderer->SetSharedMaterial(m_MaterialCopy);
}

void DebrisFader::Start() {
    if (m_StartAutomatically) StartFading();
}

void DebrisFader::StartFading() {
    m_Fading = true;
    m_FadeEndTime = engine::Time::Now() + m_FadeDuration;
}

void DebrisFader::Update() {
    if (!m_Fading) return;
    const float now = engine::Time::Now();
    // Without renderers there is nothing to wait for, so the object goes on the first update after
    // fading starts.
    if (!m_Renderers.empty() && now < m_FadeEndTime) {
        if (m_MaterialCopy) {
            engine::Color color = m_MaterialCopy->GetColor();
            // The curve receives elapsed progress: 0.5 left of a duration of 2 gives 0.75.
            color.a = m_FadeCurve.Evaluate(1.0f - (m_FadeEndTime - now) / m_FadeDuration);
            m_MaterialCopy->SetColor(color);
        }
        return;
    }
    m_Fading = false;
    engine::Destroy(GetGameObject());
}

}  // namespace Kestrel
