/*
 * Checks that toggles in a ToggleGroup exclude each other, by switching one of three tabs on and
 * recording the order of notifications.
 */
#include "platform/engine/ui/Toggle.h"

#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using ToggleTest = WidgetTest;

TEST_F(ToggleTest, AGroupKeepsOneToggleOnAndItsCheckMarkFollows) {
    Ref<ToggleGroup> group = RectTransform::Create("Tabs")->owner().AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> tabs;
    std::vector<std::string> told;
    for (const char* name : {"A", "B", "C"}) {
        Ref<Toggle> tab = RectTransform::Create(name)->owner().AddComponent<Toggle>();
        tab->graphic = RectTransform::Create(std::string(name) + "Check", tab->rectTransform())
                           ->owner()
                           .AddComponent<Image>();
        // The starting state is set before the listener and the group are attached. The name is
        // compared as a std::string because two char pointers would compare addresses.
        tab->SetIsOnWithoutNotify(name == std::string("A"));
        tab->onValueChanged.AddListener(
            [&told, name](bool on) { told.push_back(name + std::string(on ? "+" : "-")); });
        tab->SetGroup(group);
        tabs.push_back(tab);
    }

    tabs[1]->SetIsOn(true);
    tabs[1]->SetIsOn(false); // the last one on cannot be switched off

    // The tab losing its place is told before the new one. The refused switch-off tells nobody.
    EXPECT_THAT(told, ::testing::ElementsAre("A-", "B+"));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->graphic->enabled());
    EXPECT_TRUE(tabs[1]->graphic->enabled());
    group->allowSwitchOff = true;
    tabs[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

} // namespace
} // namespace engine::test
