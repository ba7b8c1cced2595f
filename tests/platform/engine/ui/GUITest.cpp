#include "platform/engine/ui/GUI.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Draws one fixed label and two laid-out ones in every interface pass.
class LabelDrawer : public Behaviour {
public:
    void OnGUI() override {
        GUI::Label(Rect(10.0f, 20.0f, 200.0f, 50.0f), "fixed");
        GUI::LayoutLabel("first", GUIStyle{20, Color::red(), false});
        GUI::LayoutLabel("second", GUIStyle{20, Color::red(), false});
    }
};

class GUITest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

TEST_F(GUITest, EachInterfacePassRecordsItsLabelsAfresh) {
    GameObject::Create("Drawer")->AddComponent<LabelDrawer>();
    HeadlessDriver().RunFrames(3);

    const std::vector<GUILabel>& labels = GUI::drawnLabels();
    ASSERT_EQ(labels.size(), 3u); // not nine: the record starts empty at every pass
    EXPECT_EQ(labels[0].text, "fixed");
    EXPECT_EQ(labels[0].position.y, 20.0f);
    EXPECT_EQ(labels[1].text, "first");
    EXPECT_EQ(labels[1].position.y, 0.0f);
    EXPECT_EQ(labels[2].text, "second");
    EXPECT_EQ(labels[2].position.y, 25.0f); // one line of the 20-point font below the first
    EXPECT_FALSE(labels[2].style.hasBackground);
}

TEST_F(GUITest, ALabelStopsBeingDrawnWhenItsDrawerGoesAway) {
    Ref<GameObject> drawer = GameObject::Create("Drawer");
    drawer->AddComponent<LabelDrawer>();
    HeadlessDriver().RunFrames(1);
    ASSERT_FALSE(GUI::drawnLabels().empty());
    drawer->SetActive(false);
    HeadlessDriver().RunFrames(1);
    EXPECT_TRUE(GUI::drawnLabels().empty());
}

} // namespace
} // namespace engine
