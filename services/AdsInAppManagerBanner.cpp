// The advert manager's banners: the primary banner view at the top of the
// screen, and the fallback network's banner that takes over when the primary
// one fails to load.
#include "engine/services/DeviceServices.h"
#include "services/AdsInAppManager.h"

namespace Kestrel {

// Steers two banners by flags: bannerWanted says whether the primary banner should be on the
// screen, bannerLoading and bannerLoaded say how far its load has come, and a second pair does the
// same for the fallback banner. ShowBanner records the wish first, so a load that ends later can
// settle in OnBannerLoaded whether the view stays up. A failed load goes on to ShowFallbackBanner.
// The view's callbacks are set before LoadBanner1 starts a load, and they reach the manager
// through a handle, so an answer that comes after the manager is gone does nothing.
void AdsInAppManager::CreateBannerView() {
    if (m_BannerView) m_BannerView->Destroy();
    m_BannerView = engine::DeviceServices::Current().Adverts().CreateBanner(m_Settings.Banner1ID,
                                                                             engine::BannerPosition::Top);
    auto self = Self();
    m_BannerView->onLoaded = [self] {
        if (AdsInAppManager* manager = self.Get()) manager->OnBannerLoaded();
    };
    m_BannerView->onLoadFailed = [self](const engine::AdvertError&) {
        if (AdsInAppManager* manager = self.Get()) manager->OnBannerLoadFailed();
    };
    // App-open adverts appear on a return to the foreground, so they are barred from the moment
    // the banner opens until it reports that it closed.
    m_BannerView->onOpened = [self] {
        if (AdsInAppManager* manager = self.Get()) manager->canShowAppOpen = false;
    };
    m_BannerView->onClosed = [self] {
        if (AdsInAppManager* manager = self.Get()) manager->SetAppOpenAllowedLater(true);
    };
}

void AdsInAppManager::LoadBanner1() {
    // One load runs at a time, and a loaded banner is never requested again. A failure clears both
    // flags, so the next call loads again into the same view.
    if (bannerLoading || bannerLoaded) return;
    if (!m_BannerView) CreateBannerView();
    bannerLoaded = false;
    bannerLoading = true;
    m_BannerView->Load(engine::AdvertRequest{});
}

void AdsInAppManager::OnBannerLoaded() {
    bannerLoaded = true;
    bannerLoading = false;
    // The wish is read now, not when the load began. ShowBanner followed by HideBanner during the
    // load arrives here with bannerWanted false, and the view is hidden.
    if (bannerWanted) {
        // The loaded view shows itself.
        if (m_Settings.UseFallbackBanner) HideFallbackBanner();
    } else if (adsReady && m_BannerView) {
        m_BannerView->Hide();
    }
}

void AdsInAppManager::OnBannerLoadFailed() {
    bannerLoaded = false;
    bannerLoading = false;
    ShowFallbackBanner();
}

void AdsInAppManager::ShowBanner() {
    bannerWanted = true;
    // Until the primary service is ready only the wish is kept. A call during a load also ends
    // with just the wish, which OnBannerLoaded reads.
    if (!adsReady) return;
    if (bannerLoaded && m_BannerView) {
        if (m_Settings.UseFallbackBanner) HideFallbackBanner();
        ShowBannerView();
    } else if (!bannerLoaded && !bannerLoading) {
        LoadBanner1();
    }
}

void AdsInAppManager::ShowBannerView() {
    bannerWanted = true;
    if (bannerLoaded && m_BannerView) {
        m_BannerView->Show();
    } else {
        LoadBanner1();
    }
}

void AdsInAppManager::HideBanner() {
    bannerWanted = false;
    // The view is hidden, not destroyed, and bannerLoaded stays set, so the next ShowBanner puts
    // it back without a new load.
    if (adsReady && m_BannerView) m_BannerView->Hide();
    // A fallback banner standing in for the primary one goes too, or
    // "hide the banner" would leave one on the screen.
    if (m_Settings.UseFallbackBanner) HideFallbackBanner();
}

void AdsInAppManager::HideFallbackBanner() {
    if (m_Settings.isUsingFallbackAds) engine::DeviceServices::Current().FallbackAdverts().HideBanner();
}

void AdsInAppManager::ShowFallbackBanner() {
    if (!m_Settings.UseFallbackBanner) return;
    if (!fallbackBannerLoaded) {
        LoadFallbackBanner();
        return;
    }
    auto self = Self();
    engine::FallbackBannerListener listener;
    listener.onShown = [self] {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackBannerShown();
    };
    engine::DeviceServices::Current().FallbackAdverts().ShowBanner(m_Settings.bannerId, std::move(listener));
}

void AdsInAppManager::LoadFallbackBanner() {
    if (fallbackBannerLoading || fallbackBannerLoaded) return;
    fallbackBannerLoading = true;
    auto self = Self();
    engine::DeviceServices::Current().FallbackAdverts().LoadBanner(
        m_Settings.bannerId,
        [self] {
            if (AdsInAppManager* manager = self.Get()) {
                manager->fallbackBannerLoading = false;
                manager->fallbackBannerLoaded = true;
            }
        },
        [self](const std::string&) {
            // Only the loading flag falls on failure, which leaves a later call free to try again.
            if (AdsInAppManager* manager = self.Get()) manager->fallbackBannerLoading = false;
        });
}

void AdsInAppManager::OnFallbackBannerShown() {
    // With the wish withdrawn, a primary load that finishes later is hidden by OnBannerLoaded
    // instead of joining the fallback banner on the screen. Showing also uses up the loaded flag,
    // so the next show needs a new load.
    bannerWanted = false;
    fallbackBannerLoaded = false;
    if (adsReady && m_BannerView) m_BannerView->Hide();
}

}  // namespace Kestrel
