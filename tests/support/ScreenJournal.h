#pragma once

#include "ui/battle/FPSUIControl.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Follows the screen opener while it lives: every screen opened and closed, in order, and the
// interstitials asked for and shown.
class ScreenJournal : public game::ScreenOpenObserver {
public:
    ScreenJournal() { game::FPSUIControl::SetObserver(this); }
    ~ScreenJournal() override { game::FPSUIControl::SetObserver(nullptr); }
    ScreenJournal(const ScreenJournal&) = delete;
    ScreenJournal& operator=(const ScreenJournal&) = delete;

    void ScreenOpened(const std::string& entry) override {
        opened.push_back(entry);
        if (onOpened) {
            onOpened(entry);
        }
    }
    void ScreenClosed(const std::string& entry) override { closed.push_back(entry); }
    void InterstitialAsked() override { ++interstitialAsks; }

    int32_t InterstitialCount() const {
        return static_cast<int32_t>(std::count_if(opened.begin(), opened.end(), [](const std::string& entry) {
            return entry.rfind("AdInterstitialPopupUI ", 0) == 0;
        }));
    }
    void Clear() {
        opened.clear();
        closed.clear();
        interstitialAsks = 0;
    }

    std::vector<std::string> opened;
    std::vector<std::string> closed;
    int32_t interstitialAsks = 0;
    // Called with each entry as it is noted (null: none).
    std::function<void(const std::string&)> onOpened;
};

} // namespace testing_support
