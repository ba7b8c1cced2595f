#pragma once

#include "data/enums/FPSFireInputMode.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The sniper rifle's scope: opening zooms the world camera from `closeFov` to `closeFov` ÷
// `scopeMultiple` at `scopeSpeed`, then waits `openScopeWait`; only then may the rifle fire.
// After a shot the scope closes and remembers to reopen after the bolt cycle.
class SniperScope {
public:
    struct Settings {
        float scopeMultiple = 2.0f;
        float scopeSpeed = 20.0f;
        float scopeOpenDispersion = 0.0f;
        float scopeCloseDispersion = 3.0f;
        float openScopeWait = 0.2f;
        bool shotAndCloseScope = true;
        bool showEndAndOpenScope = true;

        static constexpr auto Fields() {
            using engine::Field;
            return std::tuple{Field<&Settings::scopeMultiple>("scopeMultiple"),
                              Field<&Settings::scopeSpeed>("scopeSpeed"),
                              Field<&Settings::scopeOpenDispersion>("scopeOpenDispersion"),
                              Field<&Settings::scopeCloseDispersion>("scopeCloseDispersion"),
                              Field<&Settings::openScopeWait>("openScopeWait"),
                              Field<&Settings::shotAndCloseScope>("shotAndCloseScope"),
                              Field<&Settings::showEndAndOpenScope>("showEndAndOpenScope")};
        }
    };

    SniperScope(const Settings& settings, float closeFov);

    // The special action: flips the scope unless a zoom runs; answers whether it did.
    bool Toggle();
    // One frame of the zoom routine.
    void Step(float frameTime);
    // Closes an open scope at once (switch, reload, reset).
    void Close();
    // After a shot: the scope closes (remembering to reopen) when the mode or setting says so.
    void AfterShot(FPSFireInputMode mode);
    // The bolt cycle ended: reopen a scope that was open before the shot.
    void ShotEndAndOpenScope(FPSFireInputMode mode, bool clipEmpty);

    bool IsOpen() const { return isScopeOpen; }
    bool IsBusy() const { return isDoAction; }
    // Fully open: the rifle may fire.
    bool CanShoot() const { return isScopeUIOpen; }
    bool LastIsOpenScope() const { return lastIsOpenScope; }
    void SetLastIsOpenScope(bool value) { lastIsOpenScope = value; }
    float Fov() const { return fov; }
    float Dispersion() const { return dispersion; }

private:
    Settings settings;
    float closeFov;
    float openFov;
    float fov;
    float dispersion;
    bool isScopeOpen = false;
    bool isScopeUIOpen = false;
    bool lastIsOpenScope = false;
    bool isDoAction = false;
    // the zoom routine
    float zoomStart = 0.0f;
    float zoomTarget = 0.0f;
    float t = 0.0f;
    float waited = 0.0f;
};

} // namespace game
