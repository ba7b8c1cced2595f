/*
 * Drives the zombie type panel of the battle overlay: what its items show, what a tap on them
 * does, and how its countdown closes it. A tap either switches the type at once or goes through an
 * advertisement first, and a switch is observed in two places, the current melee weapon and a
 * global event recorded by the fixture. The fixture replaces the global tables, assets and saved
 * game, so the order of set-up matters and teardown has to put the globals back. Tests call Show
 * before tapping, because closing the panel detaches its items from their click handler.
 */
#include "ui/battle/ZombieTryUseUI.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "services/AdDebugSetting.h"
#include "services/popups/AdRewardPopupUI.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/data/save/LocalDataFixture.h"
#include "ui/battle/InputUI.h"

#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// The overlay's authored zombie type panel over a saved game in which Zombie2 is unlocked and
// Zombie1 and Zombie3 are not, with the shipped weapon definitions; the player is a zombie with
// Zombie1's claws and has tried Zombie2 and Zombie3 through an advertisement in this battle.
class ZombieTryUseUITest : public testing_fixture::LocalDataTest {
public:
    // Appends each broadcast type, so the tests can check both how many switches happened and in
    // which order.
    void OnZombieChange(FPSMeleeWeaponType type) { changes.push_back(type); }

protected:
    Ref<ZombieTryUseUI> panel;
    std::vector<FPSMeleeWeaponType> changes;
    std::shared_ptr<Config> savedTables;
    std::shared_ptr<DataAssetSet> savedAssets;
    HeadlessDriver driver;

    // The global state is reset first, then the tables, assets and battle data are filled, and the
    // overlay is instantiated last, when everything it may read is in place.
    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        player_test::ResetBattleState();
        player_test::UseTemplates();
        AddMelee(FPSMeleeWeaponType::Zombie2, WeaponUnlockType::Default, 0);
        AddMelee(FPSMeleeWeaponType::Zombie3, WeaponUnlockType::Energy, 50);
        // The index is built before the next lines copy the config into the global tables, so rows
        // added to the fixture's config after that copy would not reach the panel.
        config.BuildIndex();
        GlobalData::localData = &Start();
        savedTables = std::exchange(GlobalData::tableData, std::make_shared<Config>(config));
        // The documents have to be registered before the weapon definitions are loaded from them
        // two lines below.
        DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
        savedAssets = std::exchange(GlobalData::assets, std::make_shared<DataAssetSet>());
        GlobalData::assets->weaponData = Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
        BattleData::Settlement.PlayerIsZombie = true;
        // Together with the unlocks above this gives three distinct cases: Zombie2 is unlocked and
        // tried, Zombie3 is tried but locked, and Zombie1 is neither. A panel that looked at only
        // one of the two conditions would fail on one of them.
        BattleData::Player.AddAdTyrWeapon(FPSMeleeWeaponType::Zombie2);
        BattleData::Player.AddAdTyrWeapon(FPSMeleeWeaponType::Zombie3);
        MatchData::CurrentMeleeWeapon = FPSMeleeWeaponType::Zombie1;
        player_test::UseArmCatalogue();
        FPSPlayerControl::Instance(); // the rig a switch respawns
        auto ui = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)))
                      ->GetComponent<InputUI>();
        panel = ui->zombieTryUseUI;
        // The event keeps a pointer to this fixture, so TearDown must unregister the same object
        // and method pair before the fixture is destroyed.
        vp_GlobalEvent<FPSMeleeWeaponType>::Register("MODE_SetZombieChange",
                                                     {this, &ZombieTryUseUITest::OnZombieChange});
    }
    void TearDown() override {
        vp_GlobalEvent<FPSMeleeWeaponType>::Unregister("MODE_SetZombieChange",
                                                       {this, &ZombieTryUseUITest::OnZombieChange});
        // The editor flag and the advertisement debug flag are process-wide and may have been
        // switched on by a test, so they are cleared here for the tests that follow.
        Application::SetIsEditor(false);
        AdDebugSetting::SetEnabled(false);
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        AssetsData::Reset();
        Runtime::Reset();
        WidgetSystem::Reset();
        player_test::ResetBattleState();
        MatchData::CurrentMeleeWeapon = FPSMeleeWeaponType::Dagger;
        // Assets and tables return to the values saved in SetUp, whereas the saved game is simply
        // cleared, since it pointed at data owned by this fixture.
        GlobalData::assets = savedAssets;
        GlobalData::tableData = savedTables;
        GlobalData::localData = nullptr;
    }
    // Returns an empty reference when the panel lists no item of that type. Tap uses the result
    // unchecked, so it may be called only for types the panel holds.
    Ref<ZombieTryUseItem> Item(FPSMeleeWeaponType type) const {
        for (const Ref<ZombieTryUseItem>& item : panel->zombieTryUseItems) {
            if (item->type == type) {
                return item;
            }
        }
        return nullptr;
    }
    void Tap(FPSMeleeWeaponType type) { Item(type)->adButton->onClick.Invoke(); }
    // Advertisements that are watched to the end (the editor's debug grant) or that cannot be
    // shown (no pop-up template).
    static void AdvertisementsSucceed(bool succeed) {
        // Success needs both flags on. Failure turns both off and registers a pop-up template that
        // yields an empty object. A later call with true leaves that template registered and
        // relies on the debug grant alone.
        Application::SetIsEditor(succeed);
        AdDebugSetting::SetEnabled(succeed);
        if (!succeed) {
            Resources::RegisterTemplate(std::string(AdRewardPopupUI::TemplatePath),
                                        [] { return Ref<GameObject>(); });
        }
    }
};

TEST_F(ZombieTryUseUITest, EachTypeShowsItsNameAndIconAndOnlyAnUnlockedTriedTypeIsFree) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closed until the claws come out";
    panel->Show();
    ASSERT_EQ(panel->zombieTryUseItems.size(), 3u);
    struct Row {
        FPSMeleeWeaponType type;
        bool free;    // unlocked and tried
        bool current; // being played
    };
    // Free and current are independent: Zombie1 is being played yet is not free, and Zombie2 is
    // free yet not being played.
    for (const Row& row :
         {Row{FPSMeleeWeaponType::Zombie1, false, true}, Row{FPSMeleeWeaponType::Zombie2, true, false},
          Row{FPSMeleeWeaponType::Zombie3, false, false}}) {
        Ref<ZombieTryUseItem> item = Item(row.type);
        ASSERT_TRUE(item) << EnumName(row.type);
        EXPECT_EQ(item->zombieName->text(), GlobalData::GetWeaponCfg(row.type)->weaponName);
        EXPECT_EQ(item->icon->spriteName(), EnumName(row.type));
        EXPECT_EQ(item->titleImage->sprite, row.free ? item->greenSprite : item->yellowSprite)
            << EnumName(row.type);
        EXPECT_EQ(item->adIcon->gameObject()->activeSelf(), row.free) << EnumName(row.type);
        EXPECT_EQ(item->select->gameObject()->activeSelf(), row.current) << EnumName(row.type);
    }
    // Replacing the player data drops the list of tried types but leaves the saved unlocks alone,
    // so Zombie2 turns from green to yellow on the next Show.
    BattleData::Player = PlayerData(); // a new battle: nothing tried yet
    panel->Show();
    EXPECT_EQ(Item(FPSMeleeWeaponType::Zombie2)->titleImage->sprite,
              Item(FPSMeleeWeaponType::Zombie2)->yellowSprite)
        << "unlocked but not tried in this battle";
}

TEST_F(ZombieTryUseUITest, AFreeTypeIsTakenAtOnceAndTheOnePlayedIsLeftAlone) {
    panel->Show();
    BattleData::Player.AddAdTyrWeapon(FPSMeleeWeaponType::Zombie1);
    Tap(FPSMeleeWeaponType::Zombie2);
    EXPECT_EQ(MatchData::CurrentMeleeWeapon, FPSMeleeWeaponType::Zombie2);
    // Comparing the whole list also catches a switch that is broadcast twice.
    EXPECT_EQ(changes, std::vector<FPSMeleeWeaponType>{FPSMeleeWeaponType::Zombie2});
    EXPECT_EQ(BattleData::Mode.state, GameOverState::Gameing) << "the battle restarts in place";
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closed";
    EXPECT_FALSE(Item(FPSMeleeWeaponType::Zombie2)->OnClickAD) << "its items no longer report";

    // Reopened because the switch closed the panel. Zombie2 is now the type being played, so the
    // second tap must add no change and leave the panel open.
    panel->Show();
    Tap(FPSMeleeWeaponType::Zombie2);
    EXPECT_EQ(changes.size(), 1u) << "already played";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(ZombieTryUseUITest, AnyOtherTypeAsksForAnAdvertisementAndIsTakenOnlyWhenItWasWatched) {
    panel->Show();
    AdvertisementsSucceed(false);
    Tap(FPSMeleeWeaponType::Zombie3);
    // The choice is stored before the outcome is known, so after a failed advertisement the panel
    // holds Zombie3 while the player remains Zombie1.
    EXPECT_EQ(panel->fPSMeleeWeaponType, FPSMeleeWeaponType::Zombie3) << "remembered";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(MatchData::CurrentMeleeWeapon, FPSMeleeWeaponType::Zombie1);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "open until the countdown ends";

    // No new Show is needed, as the failed advertisement left the panel open with its items still
    // attached.
    AdvertisementsSucceed(true);
    Tap(FPSMeleeWeaponType::Zombie1); // locked: asks even for the type being played
    EXPECT_EQ(changes, std::vector<FPSMeleeWeaponType>{FPSMeleeWeaponType::Zombie1});
    EXPECT_TRUE(BattleData::Player.IsAdTryWeapon(FPSMeleeWeaponType::Zombie1)) << "tried now";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ZombieTryUseUITest, TheCountdownShowsFiveToZeroASecondApartThenCloses) {
    panel->Show();
    std::vector<std::string> shown;
    // The bound of 360 frames keeps a panel that never closes from hanging the test; the final
    // check then reports it as still active.
    for (int frame = 0; frame < 60 * 6 && panel->gameObject()->activeSelf(); ++frame) {
        driver.RunFrames(1);
        const std::string now = panel->countDownNum->text();
        // The text is read after every frame but stored only when it changes, so the many frames
        // that show "5" give one entry. A skipped, repeated or reordered number makes the list
        // differ.
        if (shown.empty() || shown.back() != now) {
            shown.push_back(now);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

} // namespace
