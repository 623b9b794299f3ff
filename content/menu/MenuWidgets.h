// Building blocks of the menu's panels: placed rectangles, pictures, labels
// and buttons that click audibly. Sizes are canvas units of the landscape
// reference screen, 1280 x 720.
#pragma once

#include <functional>
#include <string>

#include "content/menu/MenuArt.h"
#include "content/ui/ScreenLayout.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace Kestrel::Content::MenuWidgets {

// The flat source every button's click plays on (one per menu scene).
void SetClickSource(engine::AudioSource* source);
void PlayOneShot(const engine::AudioClipRef& clip);

// An element anchored at `anchor` of its parent, offset by `position`.
engine::RectTransform& Box(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
// An element covering its parent.
engine::RectTransform& Fill(const std::string& name, engine::Transform& parent);

engine::Image& Picture(const std::string& name, engine::Transform& parent, MenuArt::SpriteRef sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       engine::Color color = engine::Color::White());

engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, float fontSize,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = MenuArt::Ink);

// A plate button with a centred label (child 0) that clicks and then runs `onClick`.
engine::Button& PlateButton(const std::string& name, engine::Transform& parent, const std::string& label,
                            engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                            engine::Color color, std::function<void()> onClick, float fontSize = 28.0f);

// A full-screen panel: a backdrop picture (or a plain colour) that takes every pointer.
engine::GameObject& Screen(const std::string& name, engine::Transform& parent, engine::Color color,
                           bool backdrop = true);

}  // namespace Kestrel::Content::MenuWidgets
