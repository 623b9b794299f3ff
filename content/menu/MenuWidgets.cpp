/*
 * Builds menu widgets in layers: Box and Fill create an object with its rectangle, and the other
 * builders add images, text or a button on top. Box places by anchor, position and size, while
 * Fill covers its parent. One shared audio source serves the button clicks and PlayOneShot.
 */
#include "content/menu/MenuWidgets.h"

#include "content/menu/MenuSounds.h"

namespace Kestrel::Content::MenuWidgets {
namespace {

// Returned by reference so that SetClickSource can replace the one handle that PlayOneShot reads.
engine::Handle<engine::AudioSource>& ClickSource() {
    static engine::Handle<engine::AudioSource> source;
    return source;
}

}  // namespace

void SetClickSource(engine::AudioSource* source) { ClickSource() = engine::Handle<engine::AudioSource>(source); }

// The source is looked up at each call, so buttons may be built before SetClickSource runs. While
// the handle gives no source, the sound is skipped.
void PlayOneShot(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* source = ClickSource().Get()) source->PlayOneShot(clip);
}

engine::RectTransform& Box(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

// Anchors at opposite corners, 0 and 1 on both axes, tie the rectangle to its parent's full area.
engine::RectTransform& Fill(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.Stretch();
    return rect;
}

engine::Image& Picture(const std::string& name, engine::Transform& parent, MenuArt::SpriteRef sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::RectTransform& rect = Box(name, parent, anchor, position, size);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>(std::move(sprite));
    image.SetColor(color);
    return image;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, float fontSize,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                    engine::TextAnchor alignment, engine::Color color) {
    engine::RectTransform& rect = Box(name, parent, anchor, position, size);
    auto& label = rect.GetGameObject().AddComponent<engine::Text>(text, fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Text takes no pointer hits, so a label lying over a button does not block it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& PlateButton(const std::string& name, engine::Transform& parent, const std::string& label,
                            engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                            engine::Color color, std::function<void()> onClick, float fontSize) {
    engine::Image& plate = Picture(name, parent, MenuArt::Plate(), anchor, position, size, color);
    engine::GameObject& object = plate.GetGameObject();
    auto& button = object.AddComponent<engine::Button>();
    engine::RectTransform& labelRect = Fill(name + "Label", object.GetTransform());
    auto& text = labelRect.GetGameObject().AddComponent<engine::Text>(label, fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(MenuArt::Ink);
    text.SetRaycastTarget(false);
    // The callback is moved into the listener and lives as long as that does. The click sounds
    // before the callback runs, and an empty callback is allowed: the check keeps the call from
    // throwing.
    button.Clicked().AddListener([onClick = std::move(onClick)] {
        PlayOneShot(MenuSounds::Click());
        if (onClick) onClick();
    });
    return button;
}

// Without a backdrop the image gets a null sprite and has just the colour to show.
engine::GameObject& Screen(const std::string& name, engine::Transform& parent, engine::Color color, bool backdrop) {
    engine::RectTransform& rect = Fill(name, parent);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>(backdrop ? MenuArt::Backdrop() : nullptr);
    image.SetColor(color);
    return rect.GetGameObject();
}

}  // namespace Kestrel::Content::MenuWidgets
