#pragma once

namespace game {

// The banner advertisement around an open advertisement pop-up: hidden while the pop-up is open,
// put back as it was when the pop-up closes (shown again only when it was showing, so a pop-up
// opened over a screen that keeps the banner hidden does not bring it back). Before the
// advertising manager is initialised banner requests are ignored, so there is nothing to hide.
// Owned by its pop-up.
class AdPopupBanner {
public:
    void Hide();
    void Restore();

    // Hidden by Hide and not yet restored.
    bool isHidden() const { return hidden; }

private:
    bool hidden = false;
    bool wasVisible = false;
};

} // namespace game
