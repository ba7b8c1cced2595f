/*
 * Checks where PropInfoUI::ResetData puts two icons depending on which of them are active. SetUp
 * builds the icons at their authored places under an inactive root and activates it once both are
 * assigned. The test then switches the icons per row, calls ResetData and compares the x of those
 * that are shown.
 */
#include "ui/battle/display/PropInfoUI.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector2;

// Armour at (0, 0) and boots at (80, 0), as authored.
class PropInfoUITest : public engine::test::WidgetTest {
protected:
    void SetUp() override {
        engine::test::WidgetTest::SetUp();
        root = engine::RectTransform::Create("PropInfo");
        root->gameObject()->SetActive(false);
        info = root->owner().AddComponent<PropInfoUI>();
        info->armorIcon = Icon("Armor", {0.0f, 0.0f});
        info->bootsIcon = Icon("Boots", {80.0f, 0.0f});
        root->gameObject()->SetActive(true);
    }
    Ref<engine::Image> Icon(const char* name, Vector2 at) {
        Ref<engine::RectTransform> rect = engine::RectTransform::Create(name, root);
        rect->SetAnchoredPosition(at);
        return rect->owner().AddComponent<engine::Image>();
    }
    static Vector2 At(const Ref<engine::Image>& icon) {
        return icon->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    }

    Ref<engine::RectTransform> root;
    Ref<PropInfoUI> info;
};

TEST_F(PropInfoUITest, TheShownIconsCloseUpFromTheFirstPlace) {
    struct Row {
        const char* name;
        bool armor, boots;
        float armorX, bootsX;
    };
    // The rows share one panel, so their order matters: the first moves the boots from 80 to 0 and
    // the second expects them at 80 again. That works only if the layout uses the authored places
    // and not the current ones.
    const Row rows[] = {{"boots alone take the armour's place", false, true, 0.0f, 0.0f},
                        {"both keep their own places", true, true, 0.0f, 80.0f},
                        {"armour alone stays", true, false, 0.0f, 0.0f}};
    for (const Row& row : rows) {
        info->armorIcon->gameObject()->SetActive(row.armor);
        info->bootsIcon->gameObject()->SetActive(row.boots);
        info->ResetData();
        // A hidden icon's position is not checked, so its x in the row is just a filler.
        if (row.armor) {
            EXPECT_FLOAT_EQ(At(info->armorIcon).x, row.armorX) << row.name;
        }
        if (row.boots) {
            EXPECT_FLOAT_EQ(At(info->bootsIcon).x, row.bootsX) << row.name;
        }
    }
}

} // namespace
} // namespace game
