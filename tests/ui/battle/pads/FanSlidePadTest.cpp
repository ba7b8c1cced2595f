/*
 * Tells apart the two gestures of a FanSlidePad: a short press asks for a reload, while a held one
 * opens the fan and picks a weapon on release. SetUp fills the pad's entries and callbacks while
 * its object is inactive, then activates it. The callbacks record switches, reloads and long
 * presses in the fixture, so a test can check both what happened and what did not.
 */
#include "ui/battle/pads/FanSlidePad.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <vector>

using namespace engine;
using namespace game;

namespace {

// A fan pad over the lower right of a 1000 x 500 screen with three entries above it: main gun
// at (600, 300), sniper rifle at (700, 300), shotgun at (800, 300).
class FanSlidePadTest : public engine::test::WidgetTest {
protected:
    Ref<FanSlidePad> pad;
    Ref<GameObject> fan;
    Ref<Sprite> on = MakeRef<Sprite>("on", Vector2(10, 10));
    Ref<Sprite> off = MakeRef<Sprite>("off", Vector2(10, 10));
    std::vector<FPSWeaponEquipState> switches;
    int reloads = 0;
    int longPresses = 0;
    HeadlessDriver driver;

    void SetUp() override {
        WidgetTest::SetUp();
        Ref<RectTransform> root = MakeCanvas("Overlay")->rectTransform();
        Ref<Image> area = MakeImage("FanPad", root, {500, 0, 500, 500});
        fan = RectTransform::Create("Fan", area->rectTransform())->gameObject();
        fan->SetActive(false);
        area->owner().SetActive(false);
        pad = area->owner().AddComponent<FanSlidePad>();
        pad->fanSlide = fan;
        pad->fanSldierPad = area;
        const FPSWeaponEquipState slots[] = {FPSWeaponEquipState::Equip2MainSlot,
                                             FPSWeaponEquipState::Equip2SniperSlot,
                                             FPSWeaponEquipState::Equip2ShotgunSlot};
        for (int i = 0; i < 3; ++i) {
            // Entry i is made 10 px wide from x = 595 + 100 * i, so the middles fall on 600, 700
            // and 800.
            Ref<Image> icon = MakeImage("Entry", root, {595.0f + 100.0f * i, 295, 10, 10});
            // The entries take no touches themselves; the pad below gets the press and finds the
            // entry from the finger's position.
            icon->raycastTarget = false;
            icon->rectTransform()->SetPivot({0.5f, 0.5f});
            pad->weaponList.push_back({slots[i], icon, on, off, icon->rectTransform()});
        }
        pad->onSwitchWeapon = [this](FPSWeaponEquipState slot) { switches.push_back(slot); };
        pad->onReloadWeapon = [this] { ++reloads; };
        pad->onLongPress = [this] { ++longPresses; };
        area->owner().SetActive(true);
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        WidgetTest::TearDown();
    }
    void Play(const std::string& script, int64_t frames) {
        Input::SetSource(ScriptedInput::Parse(script, "fan script"));
        driver.RunFrames(frames);
    }
    // The sprite shows which entry is current: the shared on sprite for that one, off for the
    // others.
    Ref<Sprite> Shown(int entry) const { return pad->weaponList[static_cast<size_t>(entry)].image->sprite; }
};

TEST_F(FanSlidePadTest, APressOfAtMostTheLongPressTimeAsksForAReload) {
    EXPECT_EQ(Shown(0), on) << "the main gun is current at start";
    EXPECT_EQ(Shown(1), off);
    // The finger lifts after 0.18 s, before the press counts as long, so the fan stays closed and
    // no weapon changes.
    Play("0 down 0 700 100\n0.18 up 0 700 100\n", 30);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(longPresses, 0);
    EXPECT_FALSE(fan->activeSelf());
}

TEST_F(FanSlidePadTest, AHeldPressOpensTheFanAndTheReleaseSwitchesToTheNearestEntry) {
    // The finger ends at (790, 280), about 22 px from the shotgun at (800, 300) and about 92 px
    // from the sniper rifle at (700, 300), so the shotgun wins. The first 22 frames stop while the
    // finger is still down, to see the fan open before the release closes it.
    Play("0 down 0 700 100\n0.3 move 0 790 280\n0.5 up 0 790 280\n", 22);
    EXPECT_TRUE(pad->isLongPress);
    EXPECT_TRUE(fan->activeSelf());
    EXPECT_EQ(longPresses, 1);
    driver.RunFrames(20);
    EXPECT_EQ(pad->currentType, FPSWeaponEquipState::Equip2ShotgunSlot);
    EXPECT_EQ(Shown(2), on);
    EXPECT_EQ(Shown(0), off);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], FPSWeaponEquipState::Equip2ShotgunSlot);
    // A press that became long must not ask for a reload as well when it ends.
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(fan->activeSelf());
    EXPECT_FALSE(pad->isDown);
}

} // namespace
