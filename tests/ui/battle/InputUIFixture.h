#pragma once

#include "battle/BattleSeams.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/battle/player/PlayerRigFixture.h"
#include "tests/support/ShippedCatalogue.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "tests/weapons/ManagerLoadout.h"
#include "ui/battle/InputUI.h"

#include <string>

namespace overlay_test {

using namespace engine;
using namespace game;

// The player rig on its floor with the overlay copied from its template on a 1280 x 720 screen,
// linked to the rig's controller and a weapon manager holding a loadout of each kind, and switched on for
// input.
class InputUITest : public player_test::PlayerRigFixture {
public:
    void OnDefused() { ++defuses; }

protected:
    int32_t Defuses() const { return defuses; }
    int32_t defuses = 0;
    Ref<InputUI> ui;
    Ref<FPSWeaponManager> weapons;

    void SetUp() override {
        BattleSeams::Install(); // the pick-up reaches the battle's managers
        WidgetSystem::Reset();
        Screen::SetSize(1280, 720);
        Screen::SetDpi(0.0f);
        PlayerRigFixture::SetUp();
        player_test::UseTemplates();
        testing_support::UseShippedCatalogue(); // the tips the overlay opens
        weapons = rig->AddComponent<FPSWeaponManager>();
        manager_test::GiveLoadout(*weapons, pivot);
        weapons->SetActive(true);
        ui = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)))
                 ->GetComponent<InputUI>();
        ui->playerMgr = mover;
        ui->playerWeaponMgr = weapons;
        ui->savedSettings = {16.0f, 10.0f, 70.0f, false, false};
        ui->ResetData();
        ui->SetActive(true, true);
        vp_GlobalEvent<>::Register("MODE_RemoveTimeBomb", {this, &InputUITest::OnDefused});
        Run(1);
    }
    void TearDown() override {
        vp_GlobalEvent<>::Unregister("MODE_RemoveTimeBomb", {this, &InputUITest::OnDefused});
        FPSTimeBombControl::Instance()->BlastingModeEnd();
        Input::SetSource(nullptr);
        AssetsData::Reset();
        FPSTimeBombControl::Instance()->currentBombState = TimeBombState::None;
        FPSTimeBombControl::Instance()->playerIsUninstall = false;
        FPSTimeBombControl::Instance()->holdBombObj = 0;
        // A template asset lives until destroyed; the test's copy is gone with the scene.
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        PlayerRigFixture::TearDown();
        WidgetSystem::Reset();
    }
    void Play(const std::string& script, int frames) {
        Input::SetSource(ScriptedInput::Parse(script, "overlay script"));
        Run(frames);
    }
    void Tap(Vector2 point) { Play("0 tap 0 " + At(point) + "\n", 4); }
    // In the bomb mode at a site: what the player controller tells the overlay each frame.
    void StandAtSite(bool defender) {
        BattleData::Mode.IsPVPBlastingMode = true;
        MatchData::currentFactionType = defender ? FactionType::VB : FactionType::T;
        auto bomb = FPSTimeBombControl::Instance();
        bomb->holdBombObj = defender ? 0 : 1;
        bomb->blastingInstallAreaOne = Position();
        bomb->blastingInstallAreaTwo = Position() + Vector3(50, 0, 0);
        Run(1);
    }
};

} // namespace overlay_test
