#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

// The splash screen, beside the boot component in the first scene. It shows the logo while the
// boot runs and hands over to the scene flow once the boot is complete, the logo time has passed
// and the remote-settings wait has ended (whichever comes last, once). A failed start-up is
// shown on it (`errorText`) instead: the splash then stays, saying what failed. A notice of the
// boot (`noticeText`: the saved game restored from its copy) shows while the splash lasts.
class MainUI : public engine::Behaviour {
public:
    float logoAniTime = 1.5f;             // seconds the logo stays at least
    float remoteCfgTimeout = 4.0f;        // seconds of the remote-settings wait
    engine::Ref<engine::Text> errorText;  // shown only when start-up fails
    engine::Ref<engine::Text> noticeText; // what the boot tells without stopping (a restored save)
    // Summed frame steps drift by float rounding; a sum within this of a limit counts as it.
    static constexpr float TimeEpsilon = 1e-5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckStartGame();
    void OnRemoteConfig();
    // The main scene's load is done (the splash is gone by then).
    static void OnSceneLoadEnd();

    bool isEnterGame() const { return enterGame; }
    bool isLogoComplete() const { return logoAniComplete; }
    bool isWaitRemoteComplete() const { return waitRemoteComplete; }

private:
    void ShowStartUpError(const std::string& what);
    void ShowStartUpNotice(const std::string& what);
    engine::Ref<engine::Text> MakeLine(const char* name);

    bool enterGame = false;
    float logoAniDt = 0.0f;
    bool logoAniComplete = false;
    float waitDt = 0.0f;
    bool waitRemoteComplete = false;
};

} // namespace game
