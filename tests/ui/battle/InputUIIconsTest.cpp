/*
 * Checks the icons and tints that the battle overlay puts on its fire, special, slot and pick-up
 * buttons. Apart from equipping weapons, the tests reach the overlay through global events and
 * then read its images, so each event's name and argument types must match what the overlay
 * registers. The fixture adds weapon definitions and the template catalogue after the base set-up
 * and takes them away before the base tear-down.
 */
#include "ui/battle/InputUI.h"

#include "core/framework/events/vp_GlobalEvent.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "tests/ui/battle/InputUIFixture.h"

#include <string>
#include <utility>

using namespace engine;
using namespace game;

namespace {

// The authored overlay with the shipped weapon definitions and template catalogue (the special
// buttons' icons).
class InputUIIconsTest : public overlay_test::InputUITest {
protected:
    std::shared_ptr<DataAssetSet> savedAssets;

    void SetUp() override {
        InputUITest::SetUp();
        DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
        // The shared asset set is kept here while an empty one takes its place, and TearDown puts
        // it back.
        savedAssets = std::exchange(GlobalData::assets, std::make_shared<DataAssetSet>());
        GlobalData::assets->weaponData = Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
        AssetsData::Init(Resources::Load<PreCreatedInfo>(DataAssetPaths::PreCreatedInfo));
    }
    void TearDown() override {
        AssetsData::Reset();
        GlobalData::assets = savedAssets;
        InputUITest::TearDown();
    }
};

TEST_F(InputUIIconsTest, TheFireButtonsShowTheIconAndTintOfTheWeaponInHand) {
    struct Row {
        const char* weapon;
        bool zombie;
        // The row names a member, not a value, so the icon and tint are read from ui when the row
        // is checked.
        Ref<Sprite> InputUI::*icon;
        Color InputUI::*tint;
    };
    const Row rows[] = {
        {"AK47", false, &InputUI::aimSpr, &InputUI::otherWeaponColor}, // a rifle
        {"AWP", false, &InputUI::shotSpr, &InputUI::otherWeaponColor}, // any other gun
        {"Dagger", false, &InputUI::meleeSpr, &InputUI::otherWeaponColor},
        {"Dagger", true, &InputUI::zombieSpr, &InputUI::otherWeaponColor},
        {"M67", false, &InputUI::throwSpr, &InputUI::grenadeColor},
    };
    for (const Row& row : rows) {
        BattleData::Settlement.PlayerIsZombie = row.zombie;
        weapons->EquipWeapon(row.weapon);
        vp_GlobalEvent<bool>::Send("INPUT_UpdateAttackBtnIcon", std::string(row.weapon) != "M67");
        const std::string name = std::string(row.weapon) + (row.zombie ? " (zombie)" : "");
        // A missing icon has to stop the test: two null sprites would compare equal, and the size
        // check below would then read through null.
        ASSERT_TRUE((*ui).*row.icon) << name;
        for (const Ref<Image>& image : {ui->leftFireImg, ui->rightFireImg}) {
            EXPECT_EQ(image->sprite, (*ui).*row.icon) << name;
            EXPECT_EQ(image->color, (*ui).*row.tint) << name;
            EXPECT_EQ(image->rectTransform()->sizeDelta(), image->sprite->size()) << name << ": native size";
        }
        EXPECT_EQ(ui->zombieTryUseUI->gameObject()->activeSelf(), row.zombie)
            << name << ": the zombie type panel";
        // The panel opened by the zombie row must be closed here, because the M67 row after it
        // expects the panel to be off.
        ui->zombieTryUseUI->Close();
    }
    // If the authored icons or tints were equal, the table above could pass with the wrong one
    // chosen.
    EXPECT_NE(ui->aimSpr, ui->shotSpr);
    EXPECT_NE(ui->grenadeColor, ui->otherWeaponColor);
}

TEST_F(InputUIIconsTest, TheSpecialIconIsTheCataloguesAndTheHeavyMeleeAttackTintsIt) {
    using Special = FPSWeaponSpecialType;
    for (const auto& [type, tint] :
         {std::pair{Special::Silencer, Color::white()}, std::pair{Special::MeleeWeaponNormal, Color::white()},
          std::pair{Special::MeleeWeaponSpecial, ui->meleeSpecialColor}}) {
        vp_GlobalEvent<Special, bool>::Send("INPUT_UpdateSpecialBtnIcon", type, false);
        EXPECT_EQ(ui->specialImg->spriteName(), EnumName(type));
        EXPECT_EQ(ui->specialImg->color, tint) << EnumName(type);
    }
}

TEST_F(InputUIIconsTest, OnlyTheSelectedSlotsIconTakesTheSelectionTint) {
    const Ref<Image> icons[] = {ui->slotMainImg, ui->slotSniperImg, ui->slotHandgunImg, ui->slotMeleeImg};
    vp_GlobalEvent<FPSWeaponEquipState>::Send("INPUT_UpdateSlotSelect",
                                              FPSWeaponEquipState::Equip2SniperSlot);
    for (const Ref<Image>& icon : icons) {
        EXPECT_EQ(icon->color, icon == ui->slotSniperImg ? ui->selectWeaponColor : ui->unSelectWeaponColor)
            << icon->gameObject()->name();
    }
    // The sniper slot is still selected from the event above, so this also shows that the grenade
    // takes the tint off it.
    vp_GlobalEvent<FPSWeaponEquipState>::Send("INPUT_UpdateSlotSelect", FPSWeaponEquipState::Equip2ThrowSlot);
    for (const Ref<Image>& icon : icons) {
        EXPECT_EQ(icon->color, ui->unSelectWeaponColor) << "a grenade selects no slot";
    }
}

TEST_F(InputUIIconsTest, ThePickUpButtonShowsTheGunLyingThere) {
    AIDropWeaponData data;
    data.shotWeapon = FPSShooterWeaponType::M4A1;
    // The event carries the gun's kind inside the data, and the button's sprite must bear that
    // kind's name, here M4A1, at its own size.
    vp_GlobalEvent<bool, AIDropWeaponData>::Send("INPUT_UpdateDropWeaponAble", true, data);
    EXPECT_TRUE(ui->btnPickUpWeapon->gameObject()->activeSelf());
    EXPECT_EQ(ui->pickUpImg->spriteName(), "M4A1");
    EXPECT_EQ(ui->pickUpImg->rectTransform()->sizeDelta(), ui->pickUpImg->sprite->size());
}

} // namespace
