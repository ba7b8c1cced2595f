/*
 * Taps the overlay's prop buttons and checks the saved stock, the player's health, the
 * advertisement offers and the tips. A test invokes a button, reads offers and screens, and where
 * an offer was opened calls closeOffer to say whether the advertisement was watched. The tables,
 * saved data, battle data and player control are global, so SetUp installs them before the overlay
 * is instantiated and TearDown resets or restores them. The later tests also send events or change
 * the mode and check which marks and buttons the overlay shows.
 */
#include "ui/battle/InputUI.h"

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/data/save/LocalDataFixture.h"
#include "tests/support/ScreenJournal.h"
#include "tests/support/ShippedCatalogue.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// The overlay over a saved game whose props table offers 2 grenades, 3 blood tonics and 2
// rockets for an advertisement; the player has 50 of 100 health and a tonic heals 30 %. The
// reward offer is a recorder that keeps its close callback.
class InputUIPropsTest : public testing_fixture::LocalDataTest {
protected:
    Ref<InputUI> ui;
    Ref<kit::HealthControllerBase> health;
    std::vector<std::string> offers;
    // Comes from the latest offer and is empty until one has opened, so a test first checks offers
    // and then calls it.
    std::function<void(bool)> closeOffer;
    testing_support::ScreenJournal screens;
    // The tables that were installed before SetUp; TearDown puts them back so the next test does
    // not read this fixture's rows.
    std::shared_ptr<Config> savedTables;

    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        player_test::ResetBattleState();
        Screen::SetSize(1280, 720);
        player_test::UseTemplates();
        testing_support::UseShippedCatalogue(); // the tips the overlay opens
        config.Props[0].AdRewardCount = 2;      // Grenade
        AddProp(3, FPSPropType::BloodTonic, 0, 1);
        // Props.back() is used right after each AddProp, while the row just added is still the
        // last one.
        config.Props.back().AdRewardCount = 3;
        AddProp(4, FPSPropType::RPGBullet, 0, 1);
        config.Props.back().AdRewardCount = 2;
        LanguageDefine& banned = config.Language.emplace_back();
        banned.ID = 1265;
        banned.English = "{0} is banned";
        config.BuildIndex();
        GlobalData::localData = &Start();
        IAPHandle::Bind(GlobalData::localData, &config, WalletServices{});
        // The global table is a copy of config, so the rows must be complete by this point; a
        // later edit to config would not appear in it.
        savedTables = std::exchange(GlobalData::tableData, std::make_shared<Config>(config));
        MultiLanguage::UseTables(GlobalData::tableData);
        // No stock of any of the three, so a tap leads to an offer unless the test sets a count
        // first. It also gives each prop the entry that Saved looks up.
        for (FPSPropType prop : {FPSPropType::Grenade, FPSPropType::BloodTonic, FPSPropType::RPGBullet}) {
            localData->propState[prop] = {0, false};
        }

        auto control = FPSPlayerControl::Instance();
        health = control->playerHealthMgr;
        health->maxHealth = 100.0f;
        health->ResetHealth();
        // Set after the reset, which would otherwise decide the health. 50 of 100 leaves room for
        // the tonic's full 30.
        health->currentHealth = 50.0f;
        // Writes a line such as "Grenade x2 paused" and keeps onClose without calling it, so the
        // test chooses when and how the offer closes. It captures this and must not be called once
        // the fixture is gone.
        control->showAmmoOffer = [this](FPSPropType prop, int32_t count, LogAdType, bool pause,
                                        std::function<void(bool)> onClose) {
            offers.push_back(std::string(EnumName(prop)) + " x" + std::to_string(count) +
                             (pause ? " paused" : ""));
            closeOffer = std::move(onClose);
        };
        BattleData::Player.BloodTonicAddHealthRate = 0.3f;
        ui = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)))
                 ->GetComponent<InputUI>();
        ui->ResetData();
        ui->SetActive(true, true);
        // Drops whatever opened during set-up, so that a test counts the screens of its own taps.
        screens.Clear();
    }
    void TearDown() override {
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        Runtime::Reset();
        WidgetSystem::Reset();
        AssetsData::Reset();
        player_test::ResetBattleState();
        MultiLanguage::UseTables(nullptr);
        GlobalData::tableData = savedTables;
        // The binding was made with localData and the address of config, so it ends before the
        // global pointer is cleared and the fixture is destroyed.
        IAPHandle::Unbind();
        GlobalData::localData = nullptr;
    }
    int32_t Saved(FPSPropType prop) const { return localData->propState.at(prop).count; }
};

// One of two tonics is used: 50 + 0.3 * 100 = 80 health, one left in the save and on the label.
TEST_F(InputUIPropsTest, ABloodTonicInStockIsDrunkAtOnce) {
    localData->propState[FPSPropType::BloodTonic].count = 2;
    ui->btnHealth->onClick.Invoke();
    EXPECT_EQ(health->currentHealth, 80.0f);
    EXPECT_EQ(Saved(FPSPropType::BloodTonic), 1);
    EXPECT_EQ(ui->healthPropTxt->text(), "1");
    EXPECT_TRUE(offers.empty());
}

// Each prop is offered twice, first unwatched and then watched. An unwatched offer changes
// nothing. A watched tonic offer grants 3 and drinks one, leaving 2 and raising health from 50 to
// 80; grenades and rockets keep both of the 2 granted.
TEST_F(InputUIPropsTest, AMissingPropIsOfferedAndTheGrantFollowsItsKind) {
    struct Row {
        const char* name;
        // A pointer to member, so the row names a button and the loop looks it up in the current
        // ui.
        engine::Ref<engine::Button> InputUI::*button;
        FPSPropType prop;
        std::string offer;
        bool tip;         // a "not enough" tip opens with the offer
        int32_t granted;  // saved afterwards when the advertisement was watched
        float healthThen; // the tonic's offer drinks one of the granted at once
    };
    const Row rows[] = {
        {"blood tonic", &InputUI::btnHealth, FPSPropType::BloodTonic, "BloodTonic x3 paused", true, 2, 80.0f},
        {"grenade", &InputUI::btnGrenade, FPSPropType::Grenade, "Grenade x2 paused", true, 2, 50.0f},
        {"rocket", &InputUI::btnRPG, FPSPropType::RPGBullet, "RPGBullet x2 paused", false, 2, 50.0f},
    };
    for (const Row& row : rows) {
        for (bool watched : {false, true}) {
            offers.clear();
            screens.Clear();
            // Both values are set again for each pass: the watched tonic leaves 80 health, which
            // would fail the grenade row's expected 50.
            health->currentHealth = 50.0f;
            localData->propState[row.prop].count = 0;
            ((*ui).*row.button)->onClick.Invoke();
            // Stops the test here if no offer came, because closeOffer would then be empty or left
            // over from an earlier pass.
            ASSERT_EQ(offers, std::vector<std::string>{row.offer}) << row.name;
            EXPECT_EQ(screens.opened.size(), row.tip ? 1u : 0u) << row.name;
            closeOffer(watched);
            EXPECT_EQ(Saved(row.prop), watched ? row.granted : 0) << row.name << " watched " << watched;
            EXPECT_EQ(health->currentHealth, watched ? row.healthThen : 50.0f) << row.name;
        }
    }
}

// With 2 tonics in stock an unbanned tap would drink one, so unchanged health and stock show that
// the ban wins over the stock.
TEST_F(InputUIPropsTest, ABannedPropNamesItselfInATipAndDoesNothingElse) {
    localData->propState[FPSPropType::BloodTonic].count = 2;
    BattleData::Player.TempBanProp = {FPSPropType::BloodTonic};
    ui->btnHealth->onClick.Invoke();
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_NE(screens.opened[0].find("is banned"), std::string::npos) << screens.opened[0];
    EXPECT_EQ(health->currentHealth, 50.0f);
    EXPECT_EQ(Saved(FPSPropType::BloodTonic), 2);
    EXPECT_TRUE(offers.empty());
}

// The stock is zero, so for a living player this tap would open both an offer and a tip, as in the
// grenade row above.
TEST_F(InputUIPropsTest, AZombiesGrenadeTapDoesNothingAtAll) {
    BattleData::Settlement.PlayerIsZombie = true;
    ui->btnGrenade->onClick.Invoke();
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(InputUIPropsTest, PropCountsAddTheBattlesGrantAndShowAnUnlimitedOneAsInfinity) {
    localData->propState[FPSPropType::Grenade].count = 2;
    BattleData::Player.SetBuffProp(FPSPropType::Grenade, 3);
    // A grant of -1 stands for unlimited. It is not added to the saved 0, which would show "-1",
    // but shown as the infinity sign.
    BattleData::Player.SetBuffProp(FPSPropType::RPGBullet, -1);
    ui->UpdatePropCounts();
    // 2 saved plus 3 granted for the battle.
    EXPECT_EQ(ui->throwPropTxt->text(), "5");
    EXPECT_EQ(ui->rpgPropTxt->text(), "∞");
    // An unlimited grant is in stock, so the rocket needs no offer.
    ui->btnRPG->onClick.Invoke();
    EXPECT_TRUE(offers.empty());
}

TEST_F(InputUIPropsTest, ATowerFloorsBansMarkTheirSlotsAndPropsAndLiftWithTheNextFloor) {
    BattleData::Player.TempBanWeapon = {FPSWeaponEquipState::Equip2SniperSlot};
    BattleData::Player.TempBanProp = {FPSPropType::Grenade};
    // The overlay is told of changed bans by this event, so it is sent after the lists are filled
    // and again after they are cleared.
    vp_GlobalEvent<>::Send("MODE_UpdateBuff");
    for (const auto& [mark, shown] : {std::pair{ui->slotSniperBan, true}, std::pair{ui->propGrenadeBan, true},
                                      std::pair{ui->slotMainBan, false}, std::pair{ui->propHealthBan, false},
                                      std::pair{ui->propRPGBan, false}}) {
        EXPECT_EQ(mark->gameObject()->activeSelf(), shown)
            << mark->gameObject()->transform()->parent()->gameObject()->name();
    }
    BattleData::Player.TempBanWeapon.clear();
    BattleData::Player.TempBanProp.clear();
    vp_GlobalEvent<>::Send("MODE_UpdateBuff");
    EXPECT_FALSE(ui->slotSniperBan->gameObject()->activeSelf());
    EXPECT_FALSE(ui->propGrenadeBan->gameObject()->activeSelf());
}

// The shipped player asset: the melee arena has jump and crouch but none of the prop buttons.
TEST_F(InputUIPropsTest, TheModesSwitchesSayWhichButtonsTheOverlayShows) {
    DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
    std::shared_ptr<DataAssetSet> saved = std::exchange(GlobalData::assets, std::make_shared<DataAssetSet>());
    GlobalData::assets->playerData = Resources::Load<PlayerInfo>(DataAssetPaths::PlayerInfo);
    ASSERT_TRUE(GlobalData::assets->playerData);
    BattleData::Mode.playMode = LevelType::PVPMelee;
    // SetUp's ResetData ran under the earlier mode and without this player asset, so it runs again
    // once both are in place.
    ui->ResetData();
    for (const auto& [button, shown] :
         {std::pair{ui->btnJump, true}, std::pair{ui->btnHealth, false}, std::pair{ui->btnGrenade, false},
          std::pair{ui->btnRPG, false}, std::pair{ui->btnReload, false}}) {
        EXPECT_EQ(button->gameObject()->activeSelf(), shown) << button->gameObject()->name();
    }
    EXPECT_TRUE(ui->btnCrouch->gameObject()->activeSelf());
    GlobalData::assets = saved;
}

} // namespace
