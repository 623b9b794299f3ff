// The loading picture the advert manager puts over the whole screen while a
// full-screen advert is being prepared.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/services/AdvertPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsInAppManager.h"

namespace Kestrel {
namespace {

constexpr const char* LoadingText = "LOADING ADVERT...";
// Just under the adverts themselves, over everything of the game.
constexpr int OverlaySortOrder = engine::AdvertLayers::FullScreen - 1;

}  // namespace

engine::Rect AdsInAppManager::CoverRect(float aspect, float screenWidth, float screenHeight) {
    // Written as negated comparisons so that NaN is caught along with zero and negative values;
    // the picture is then stretched to the screen and neither division below is reached.
    if (!(aspect > 0.0f) || !(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return {0.0f, 0.0f, screenWidth, screenHeight};
    if (screenWidth / screenHeight > aspect) {
        const float height = screenWidth / aspect;
        return {0.0f, (screenHeight - height) / 2.0f, screenWidth, height};
    }
    // The screen is relatively narrower, so the height fits and the sides overflow: aspect 1.0 on
    // 1000 by 1600 gives width 1600 and x -300. Equal ratios land here too and give the screen
    // itself.
    const float width = aspect * screenHeight;
    return {(screenWidth - width) / 2.0f, 0.0f, width, screenHeight};
}

void AdsInAppManager::FitLoadingOverlay() {
    const std::shared_ptr<engine::Texture>& picture = m_Settings.LoadingAd;
    // The height is the divisor below. A width of 0 needs no check here, since CoverRect answers
    // an aspect of 0 with the plain screen rectangle.
    if (!picture || picture->Height() <= 0) return;
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    loadingOverlayRect = CoverRect(aspect, static_cast<float>(engine::Application::ScreenWidth()),
                                   static_cast<float>(engine::Application::ScreenHeight()));
    BuildLoadingOverlay();
}

void AdsInAppManager::BuildLoadingOverlay() {
    if (m_Overlay) return;
    engine::GameObject& root = engine::GameObject::Create("LoadingAdOverlay");
    // Screen pixels, so the fitted rectangle is placed as computed.
    root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, OverlaySortOrder);
    root.GetRuntime().Scenes().DontDestroyOnLoad(root);

    engine::GameObject& backdrop = engine::GameObject::Create("LoadingAdBackdrop", &root.GetTransform());
    auto& backdropRect = backdrop.AddComponent<engine::RectTransform>();
    backdropRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdropRect.Stretch();
    backdrop.AddComponent<engine::Image>().SetColor(engine::Color::Black());

    engine::GameObject& picture = engine::GameObject::Create("LoadingAd", &root.GetTransform());
    auto& rect = picture.AddComponent<engine::RectTransform>();
    // Both anchors and the pivot sit on the same corner, so the position and size below are the
    // computed rectangle's own numbers, not offsets from a stretched parent as for the backdrop.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({loadingOverlayRect.x, loadingOverlayRect.y});
    rect.SetSizeDelta({loadingOverlayRect.width, loadingOverlayRect.height});
    picture.AddComponent<engine::Image>(engine::Sprite::FromTexture(m_Settings.LoadingAd));

    engine::GameObject& caption = engine::GameObject::Create("LoadingAdText", &root.GetTransform());
    caption.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 80.0f});
    auto& text = caption.AddComponent<engine::Text>(LoadingText, 40.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);

    m_Overlay = engine::Handle<engine::GameObject>(&root);
    // The overlay may be built before it is wanted, so its first visibility comes from the flag.
    root.SetActive(showLoadingOverlay);
}

}  // namespace Kestrel
