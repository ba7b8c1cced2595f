#include "services/popups/AdPopupBanner.h"

#include "services/ads/AdManager.h"
#include "services/quorrel/QuorrelProxy.h"

namespace game {

void AdPopupBanner::Hide() {
    if (hidden || !AdManager::IsInitialized()) {
        return;
    }
    // The manager keeps no banner state of its own; the kit knows whether it shows one.
    wasVisible = QuorrelProxy::IsBannerVisible();
    AdManager::SetBannerAdVisibled(false);
    hidden = true;
}

void AdPopupBanner::Restore() {
    if (!hidden) {
        return;
    }
    hidden = false;
    if (wasVisible) {
        AdManager::SetBannerAdVisibled(true);
    }
}

} // namespace game
