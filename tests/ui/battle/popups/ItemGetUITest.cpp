/*
 * Opens the items-received pop-up with lists of goods and counts and checks which pages, widgets
 * and labels result. The opener first merges repeated goods, then the pop-up shows a gun on a page
 * of its own, a single kind of goods as one item, and several kinds as a list. The close button
 * turns to the next page while there is one and closes on the last. The fixture replaces the
 * global tables and saved game with its own, so the goods rows, the unlock cost and the saved
 * energy are known.
 */
#include "ui/battle/popups/ItemGetUI.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

// Equals the ID of the goods row that the fixture ties to the AK47; goods are looked up by this
// number.
constexpr GoodsType Gun = static_cast<GoodsType>(100);

// The shipped pop-up through the opener, with goods rows for gold, two props and a gun (ten
// energy points unlock it; four are saved).
class ItemGetUITest : public AdPopupTest {
protected:
    ItemGetUITest() {
        auto tables = std::make_shared<Config>();
        auto goods = [&](int32_t id, GoodsClassType type, FPSPropType prop, FPSShooterWeaponType gun) {
            GoodsConfigDefine& row = tables->GoodsConfig.emplace_back();
            row.ID = id;
            row.Type = type;
            row.PropType = prop;
            row.WeaponType = gun;
        };
        goods(1, GoodsClassType::Gold, FPSPropType::None, FPSShooterWeaponType::None);
        goods(2, GoodsClassType::Prop, FPSPropType::Grenade, FPSShooterWeaponType::None);
        goods(3, GoodsClassType::Prop, FPSPropType::BloodTonic, FPSShooterWeaponType::None);
        goods(100, GoodsClassType::Weapon, FPSPropType::None, FPSShooterWeaponType::AK47);
        WeaponsDefine& weapon = tables->Weapons.emplace_back();
        weapon.ID = static_cast<int32_t>(FPSShooterWeaponType::AK47);
        // With 4 points saved below, the energy bar stands at 4 / 10 = 0.4.
        weapon.UnlockEnergyCost = 10;
        tables->BuildIndex();
        savedTables = std::exchange(GlobalData::tableData, tables);
        // The global now points into this fixture, so TearDown must restore it before the
        // fixture's saved game is destroyed.
        savedGame = std::exchange(GlobalData::localData, &localData);
        localData.shotWeaponState[FPSShooterWeaponType::AK47].energy = 4;
    }
    void TearDown() override {
        GlobalData::tableData = savedTables;
        GlobalData::localData = savedGame;
        AdPopupTest::TearDown();
    }
    // For a gun, a count of -1 means the whole gun and a positive count means energy points. For
    // other goods the count is the amount received.
    engine::Ref<ItemGetUI> Open(const std::vector<GoodsType>& goods, const std::vector<int32_t>& counts,
                                float delay = 0.0f) {
        FPSUIControl::Instance()->ShowUnlockUI(
            goods, [this] { ++closes; }, counts, delay);
        std::vector<engine::Ref<ItemGetUI>> out;
        for (const auto& popup : engine::Object::FindObjectsOfType<ItemGetUI>()) {
            if (IsOut(*popup)) {
                out.push_back(popup);
            }
        }
        // Gives null unless exactly one pop-up is out, so a test's check on the result also
        // catches a second one left open.
        return out.size() == 1 ? out.front() : nullptr;
    }
    static bool LabelShown(const ItemGetUI& popup) { return popup.desTexT->gameObject()->activeSelf(); }

    std::shared_ptr<Config> savedTables;
    LocalData* savedGame = nullptr;
    int closes = 0;
};

TEST_F(ItemGetUITest, AGunAndTwoPropsShowTheGunPageThenTheGoodsPageThenClose) {
    // Three goods make two pages: the gun alone, then the two props together.
    engine::Ref<ItemGetUI> popup = Open({Gun, GoodsType::Grenade, GoodsType::BloodTonic}, {-1, 2, 1});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->desTexT->text(), "1/2");
    EXPECT_TRUE(LabelShown(*popup));
    EXPECT_TRUE(popup->weaponRoot->activeSelf());
    EXPECT_EQ(popup->itemWidgets().size(), 1u);
    EXPECT_FALSE(popup->pieceSlider->gameObject()->activeSelf()) << "a whole gun has no energy bar";

    // The first press turns the page, so the close callback must not have run yet; the second
    // press runs it.
    popup->closeButton->onClick.Invoke();
    EXPECT_EQ(popup->desTexT->text(), "2/2");
    EXPECT_TRUE(popup->propRoot->activeSelf());
    EXPECT_FALSE(popup->weaponRoot->activeSelf());
    EXPECT_EQ(popup->goodsWidgets().size(), 2u);
    EXPECT_EQ(closes, 0);

    popup->closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsOut(*popup)) << "back in its pool";
    // The pooled object is used again, so widgets left on it would turn up in the next opening.
    EXPECT_TRUE(popup->goodsWidgets().empty()) << "the widgets of the opening are gone";
    EXPECT_EQ(screens.closed, std::vector<std::string>{"ItemGetUI"});
}

// The page label shows only when a second page exists.
TEST_F(ItemGetUITest, TheGoodsDecideThePagesAndWhetherThePageLabelShows) {
    // The items column counts widgets in the single-item place and the widgets column those in the
    // list. One kind of goods fills the first, two kinds fill the second.
    struct Row {
        const char* name;
        std::vector<GoodsType> goods;
        std::vector<int32_t> counts;
        bool label;
        size_t items;
        size_t widgets;
    };
    const Row rows[] = {
        {"only gold", {GoodsType::Gold}, {300}, false, 1, 0},
        {"gold and a prop", {GoodsType::Gold, GoodsType::Grenade}, {300, 2}, false, 0, 2},
        {"only a whole gun", {Gun}, {-1}, false, 1, 0},
        {"the same prop twice adds up to one widget",
         {GoodsType::Grenade, GoodsType::Grenade},
         {2, 3},
         false,
         1,
         0},
    };
    for (const Row& row : rows) {
        closes = 0;
        engine::Ref<ItemGetUI> popup = Open(row.goods, row.counts);
        ASSERT_TRUE(popup) << row.name;
        EXPECT_EQ(LabelShown(*popup), row.label) << row.name;
        EXPECT_EQ(popup->itemWidgets().size(), row.items) << row.name;
        EXPECT_EQ(popup->goodsWidgets().size(), row.widgets) << row.name;
        // The press also sends the pop-up back to its pool; if it stayed out, Open would find two
        // in the next row and give null.
        popup->closeButton->onClick.Invoke();
        EXPECT_EQ(closes, 1) << row.name << ": one page, one press";
    }
}

TEST_F(ItemGetUITest, RepeatedGoodsAddUpAndGoodsWithoutACountAreDropped) {
    // Four goods meet three counts. The grenades add up to 2 + 3 = 5 and keep the place of their
    // first appearance ahead of the gold, and the gun, which has no count, is dropped.
    const auto counts = FPSUIControl::GoodsCounts(
        {GoodsType::Grenade, GoodsType::Gold, GoodsType::Grenade, Gun}, {2, 100, 3});
    EXPECT_EQ(counts,
              (std::vector<std::pair<GoodsType, int32_t>>{{GoodsType::Grenade, 5}, {GoodsType::Gold, 100}}));
}

TEST_F(ItemGetUITest, GunEnergyShowsTheSavedShareOfTheCostAndTheEnergyGained) {
    engine::Ref<ItemGetUI> popup = Open({Gun}, {3});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->pieceSlider->gameObject()->activeSelf());
    // The bar shows the saved points alone, 4 of 10. The 3 points gained appear just in the text;
    // adding them to the bar would give 0.7.
    EXPECT_FLOAT_EQ(popup->pieceSlider->value(), 0.4f);
    EXPECT_EQ(popup->pieceText->text(), "+3");
    EXPECT_FALSE(LabelShown(*popup));
}

TEST_F(ItemGetUITest, ADelayedPopUpShowsAfterItsGameTime) {
    engine::Ref<ItemGetUI> popup = Open({GoodsType::Gold}, {50}, 1.0f);
    ASSERT_TRUE(popup);
    // The pop-up is already out during the delay but still empty; its content is built once the
    // delay of one second has passed.
    EXPECT_TRUE(popup->itemWidgets().empty());
    driver.RunSeconds(1.1);
    EXPECT_EQ(popup->itemWidgets().size(), 1u);
}

} // namespace
} // namespace game::testing_fixture
