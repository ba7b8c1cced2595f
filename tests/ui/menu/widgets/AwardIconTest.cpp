#include "ui/menu/widgets/AwardIcon.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "tests/services/popups/AdPopupFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game::testing_fixture {
namespace {

// The shipped reward icon with goods rows for gold and a grenade.
class AwardIconTest : public AdPopupTest {
protected:
    AwardIconTest() {
        auto tables = std::make_shared<Config>();
        for (auto [id, type, prop] : {std::tuple{1, GoodsClassType::Gold, FPSPropType::None},
                                      std::tuple{2, GoodsClassType::Prop, FPSPropType::Grenade}}) {
            GoodsConfigDefine& row = tables->GoodsConfig.emplace_back();
            row.ID = id;
            row.Type = type;
            row.PropType = prop;
        }
        tables->BuildIndex();
        savedTables = std::exchange(GlobalData::tableData, tables);
        icon = engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("UI/Base/AwardIcon"))
                   ->GetComponent<AwardIcon>();
    }
    void TearDown() override {
        GlobalData::tableData = savedTables;
        AdPopupTest::TearDown();
    }
    std::shared_ptr<Config> savedTables;
    engine::Ref<AwardIcon> icon;
};

TEST_F(AwardIconTest, GoldKeepsTheAskedScaleAndOtherGoodsTakeTwoFifthsOfIt) {
    const std::tuple<const char*, GoodsType, float> rows[] = {{"gold", GoodsType::Gold, 0.8f},
                                                              {"a grenade", GoodsType::Grenade, 0.32f}};
    for (const auto& [name, goods, side] : rows) {
        icon->SetIcon(goods, 3, 0.8f, std::nullopt, false);
        const engine::Vector3 scale = icon->icon->transform()->localScale();
        EXPECT_NEAR(scale.x, side, 1e-5f) << name;
        EXPECT_NEAR(scale.y, side, 1e-5f) << name;
        EXPECT_NEAR(scale.z, 0.8f, 1e-5f) << name;
        EXPECT_EQ(icon->countText->text(), "3") << name;
    }
}

TEST_F(AwardIconTest, ANameShowsTheWonOrMissedMarkAndNoNameHidesThemAll) {
    struct Row {
        const char* name;
        std::optional<std::string> label;
        bool isTrue;
        bool nameShown, trueShown, falseShown;
    };
    const Row rows[] = {{"won", "Gold", true, true, true, false},
                        {"missed", "Gold", false, true, false, true},
                        {"no name", std::nullopt, true, false, false, false}};
    for (const Row& row : rows) {
        icon->SetIcon(GoodsType::Gold, 10, 1.0f, row.label, row.isTrue);
        EXPECT_EQ(icon->nameText->gameObject()->activeSelf(), row.nameShown) << row.name;
        EXPECT_EQ(icon->trueGo->activeSelf(), row.trueShown) << row.name;
        EXPECT_EQ(icon->falseGo->activeSelf(), row.falseShown) << row.name;
        EXPECT_EQ(icon->mask->gameObject()->activeSelf(), row.falseShown)
            << row.name << ": the mask goes with the miss";
        if (row.label) {
            EXPECT_EQ(icon->nameText->text(), *row.label) << row.name;
        }
    }
}

} // namespace
} // namespace game::testing_fixture
