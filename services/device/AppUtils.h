#pragma once

#include <functional>
#include <string>

namespace game {

// Links out of the game: the application's store page and the maker's social-network page.
// Addresses are opened by the desktop opener, never through a shell.
class AppUtils {
public:
    // configuration
    static constexpr const char* ApplicationIdentifier = "com.quorrel.fps";
    static constexpr const char* MakerPageId = "100000000000000";
    static constexpr const char* MakerWebPage = "https://www.facebook.com/quorrelgames";
    static constexpr const char* SocialAppPackage = "com.facebook.katana";

    // The store's "details" page of this application.
    static std::string MarketUrl();
    static void OpenAPPinMarket();
    static void JumpToGrade();
    static void JumpToFaceBookPage();
    // The page in the social network's app when it is installed, else the maker's web page.
    static void OpenFacebook(const std::string& pageId);
    // The installed packages hold `packageName` (exact comparison).
    static bool JudgeHaveApp(const std::string& packageName);

    // Runs the desktop opener ("xdg-open" found on PATH) with the address as its one argument,
    // without waiting for it; logs the address when there is no opener. Returns whether an
    // opener was started.
    static bool OpenURL(const std::string& url);

    // While set, OpenURL hands every address to `recorder` and starts no program (headless runs
    // and tests); an empty function restores the desktop opener.
    static void SetLinkRecorder(std::function<void(const std::string&)> recorder);
};

// The tracking-permission request at start: nothing to ask on this platform.
class AttPermissionRequest {
public:
    static void Init() {}
};

} // namespace game
