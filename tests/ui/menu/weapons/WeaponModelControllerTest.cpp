#include "tests/battle/BattleFixture.h"

#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "flow/boot/DevelopmentShowcase.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "ui/menu/character/BattleReadyModelController.h"
#include "ui/menu/weapons/TouchHelper.h"
#include "ui/menu/weapons/WeaponLists.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// The scene flow's one model stage over the real assets and show templates.
class WeaponModelControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        stage = FPSGameControl::Instance->WeaponModel;
        lists = WeaponLists::Build(*GlobalData::assets->weaponData, *GlobalData::assets->propData);
    }
    const WeaponScrollItemData& Entry(std::vector<WeaponScrollItemData>& list, FPSShooterWeaponType gun) {
        for (const WeaponScrollItemData& entry : list) {
            if (entry.CheckWeaponType(gun)) {
                return entry;
            }
        }
        ADD_FAILURE() << "no entry for " << EnumName(gun);
        return list.front();
    }
    bool LightOn() const { return stage->modelLight && stage->modelLight->owner().activeSelf(); }

    engine::Ref<WeaponModelController> stage;
    WeaponLists lists;
};

TEST_F(WeaponModelControllerTest, ShowingAWeaponMakesItsModelOnceAndASecondHidesTheFirst) {
    ASSERT_TRUE(stage);
    stage->Show(Entry(lists.mainWeaponDatas, FPSShooterWeaponType::AK47));
    engine::Ref<engine::GameObject> ak = stage->CurrentModel();
    ASSERT_TRUE(ak);
    EXPECT_EQ(ak->name(), "AK47(Clone)");
    EXPECT_TRUE(ak->activeInHierarchy());
    EXPECT_EQ(ak->layer(), WeaponModelController::ShowcaseLayer);
    EXPECT_TRUE(LightOn());

    stage->Show(Entry(lists.secWeapoonDatas, FPSShooterWeaponType::AWP));
    EXPECT_FALSE(ak->activeSelf()) << "the previous model is hidden";
    stage->Show(Entry(lists.mainWeaponDatas, FPSShooterWeaponType::AK47));
    EXPECT_EQ(stage->CurrentModel(), ak) << "the cached model is shown again";
    EXPECT_EQ(stage->CachedModelCount(), 2u);

    PropItemData bare; // a prop without a display model
    bare.type = FPSPropType::Armor;
    stage->Show(WeaponScrollItemData(bare.type, bare));
    EXPECT_FALSE(stage->CurrentModel());
    EXPECT_FALSE(ak->activeSelf());
    EXPECT_TRUE(LightOn()) << "an empty stage stays lit";
}

TEST_F(WeaponModelControllerTest, SwitchingOffHidesLightAndModelAndClearDestroysTheCache) {
    stage->Show(Entry(lists.mainWeaponDatas, FPSShooterWeaponType::Glock));
    engine::Ref<engine::GameObject> glock = stage->CurrentModel();
    stage->SetActive(true); // already on: nothing
    EXPECT_TRUE(glock->activeSelf());
    stage->SetActive(false);
    EXPECT_FALSE(stage->isActive());
    EXPECT_FALSE(glock->activeSelf());
    EXPECT_FALSE(LightOn());
    stage->Show(Entry(lists.mainWeaponDatas, FPSShooterWeaponType::Glock));
    stage->Clear();
    driver.RunFrames(1);
    EXPECT_FALSE(glock) << "destroyed";
    EXPECT_EQ(stage->CachedModelCount(), 0u);
}

TEST_F(WeaponModelControllerTest, ACharacterHoldsTheSlotsWeaponAndGivesItBackWhenTakenDown) {
    stage->ShowPersonModelWithWeapon(CharacterModeType::SWAT_VB, FPSWeaponEquipState::Equip2MainSlot);
    engine::Ref<engine::GameObject> person = stage->CurrentPerson();
    ASSERT_TRUE(person);
    engine::Ref<BattleReadyModelController> pose = person->GetComponent<BattleReadyModelController>();
    ASSERT_TRUE(pose);
    engine::Ref<engine::GameObject> held = stage->CurrentModel();
    ASSERT_TRUE(held);
    EXPECT_EQ(pose->WeaponObject(), held);
    EXPECT_EQ(held->transform()->parent(), pose->weaponHandel) << "in the hand";
    EXPECT_FALSE(held->GetComponent<TouchHelper>()->canRotate);
    EXPECT_EQ(pose->WeaponCategory().rfind("UIIK_", 0), 0u);
    EXPECT_EQ(pose->WeaponCategory().find("(Clone)"), std::string::npos);

    stage->ShowPersonModelWithWeapon(CharacterModeType::SAS_VB, FPSWeaponEquipState::UnEquip);
    EXPECT_EQ(stage->currentEquipState, FPSWeaponEquipState::Equip2MainSlot) << "the slot kept";
    EXPECT_FALSE(person->activeSelf()) << "one character at a time";
    stage->ShowPersonModelWithWeapon(CharacterModeType::None, FPSWeaponEquipState::UnEquip);
    EXPECT_EQ(stage->currentModelType, CharacterModeType::SAS_VB) << "the last character redrawn";
    EXPECT_EQ(stage->CachedPersonCount(), 2u);

    held = stage->CurrentModel();
    stage->HidePersonModel(false);
    driver.RunFrames(1);
    EXPECT_EQ(stage->CachedPersonCount(), 0u);
    EXPECT_FALSE(person) << "characters destroyed";
    EXPECT_FALSE(held) << "the weapon cache is cleared with them";
}

TEST_F(WeaponModelControllerTest, APlacementIsTheLastOfItsKindOrTheHoldersOrigin) {
    WeaponPosInCharacter places;
    places.weaponInCharacterDatas = {{"first", KillWeaponType::AK47, {1, 0, 0}, {}, {1, 1, 1}, false, 1},
                                     {"second", KillWeaponType::AK47, {2, 0, 0}, {}, {1, 1, 1}, true, 2}};
    EXPECT_EQ(places.Find(KillWeaponType::AK47).name, "second");
    const WeaponInCharacterModelConfig none = places.Find(KillWeaponType::Glock);
    EXPECT_EQ(none.modelPosition, engine::Vector3::zero());
    EXPECT_EQ(none.modelScale, engine::Vector3::one());
    EXPECT_EQ(none.controllerIndex, 0);
    EXPECT_FALSE(none.useLeftIK);
}

TEST_F(WeaponModelControllerTest, AModelSpinsAtTheIdleSpeedBeforeAnyDrag) {
    stage->Show(Entry(lists.mainWeaponDatas, FPSShooterWeaponType::AK47));
    engine::Ref<engine::Transform> model = stage->CurrentModel()->transform();
    const float before = model->eulerAngles().y;
    RunSeconds(1.0);
    float turned = model->eulerAngles().y - before;
    if (turned > 180.0f) {
        turned -= 360.0f;
    }
    EXPECT_NEAR(turned, -8.0f, 0.5f) << "8 degrees a second about the negative up axis";
}

TEST_F(WeaponModelControllerTest, TheShowcaseOptionShowsAWeaponPropOrCharacterByNameAndRefusesAnUnknownOne) {
    struct Row {
        const char* name;
        bool shown;
        bool person;
    };
    for (const Row& row : {Row{"AWP_Skin1", true, false}, Row{"Cartridge", true, false},
                           Row{"GSG_9_T", true, true}, Row{"Bazooka", false, false}}) {
        EXPECT_EQ(DevelopmentShowcase::Show(*stage, row.name), row.shown) << row.name;
        if (row.shown && !row.person) {
            ASSERT_TRUE(stage->CurrentModel()) << row.name;
            EXPECT_EQ(stage->CurrentModel()->name(), std::string(row.name) + "(Clone)");
        }
        EXPECT_EQ(static_cast<bool>(stage->CurrentPerson()), row.person) << row.name;
        stage->HidePersonModel(false);
    }
}

} // namespace
} // namespace game::testing_battle
