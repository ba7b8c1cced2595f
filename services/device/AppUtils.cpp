/*
 * Turns requests for the store page or the social page into addresses and passes them all to
 * OpenURL. There a recorder, if one is set, takes the address; otherwise the opener is looked up
 * on PATH and started as a detached process. The recorder is shared by the whole process, so
 * setting it affects every later link.
 */
#include "services/device/AppUtils.h"

#include "platform/engine/system/Log.h"
#include "platform/publisher/AndroidBuild.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace game {

namespace {

// A static inside the function is built on first use, so it is ready even for a caller that runs
// during static initialisation.
std::function<void(const std::string&)>& LinkRecorder() {
    static std::function<void(const std::string&)> recorder;
    return recorder;
}

// The opener's full path from PATH; empty when there is none.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string folder(rest.substr(0, colon));
        // Without a further colon the rest becomes empty, which ends the loop after this folder.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty PATH entry stands for the current folder: "/a::/b" tries "/a", then ".", then
        // "/b".
        const std::string candidate = (folder.empty() ? "." : folder) + "/xdg-open";
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

} // namespace

std::string AppUtils::MarketUrl() {
    return std::string("market://details?id=") + ApplicationIdentifier;
}

void AppUtils::OpenAPPinMarket() {
    OpenURL(MarketUrl());
}

void AppUtils::JumpToGrade() {
    OpenAPPinMarket();
}

void AppUtils::JumpToFaceBookPage() {
    OpenFacebook(MakerPageId);
}

void AppUtils::OpenFacebook(const std::string& pageId) {
    if (JudgeHaveApp(SocialAppPackage)) {
        OpenURL("fb://page/" + pageId);
    } else {
        OpenURL(MakerWebPage);
    }
}

bool AppUtils::JudgeHaveApp(const std::string& packageName) {
    for (const std::string& installed : publisher::PackageManager::getInstalledPackages(0)) {
        if (installed == packageName) {
            return true;
        }
    }
    return false;
}

void AppUtils::SetLinkRecorder(std::function<void(const std::string&)> recorder) {
    LinkRecorder() = std::move(recorder);
}

bool AppUtils::OpenURL(const std::string& url) {
    if (LinkRecorder()) {
        LinkRecorder()(url);
        return true;
    }
    // Looked up before forking, so that a missing opener can still be logged and reported as false
    // by the game's own process.
    const std::string opener = FindOpener();
    if (opener.empty()) {
        engine::Log::Game(engine::LogLevel::Info, "No desktop opener; link not opened: " + url);
        return false;
    }
    // Twice forked: the opener runs on as an orphan and leaves no zombie behind.
    const pid_t child = fork();
    if (child < 0) {
        engine::Log::Game(engine::LogLevel::Error, "Cannot start the desktop opener for: " + url);
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            // execv takes pointers to non-const text but does not change it, hence the casts; the
            // list must end with a null pointer.
            char* const arguments[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()),
                                       nullptr};
            execv(opener.c_str(), arguments);
        }
        // Ends the first child, and also the second when execv fails. Unlike exit, _exit runs no
        // exit handlers and flushes no buffers copied from the game.
        _exit(0);
    }
    int status = 0;
    // Collects the first child, which exits right after its fork, so the game is held up only
    // briefly and not for the opener's run.
    waitpid(child, &status, 0);
    return true;
}

} // namespace game
