/*
 * Opens the rating dialog through the game's opener, presses its buttons and checks the links
 * requested and the caller's callback. The fixture records links, counts closes and notes whether
 * the dialog was still out when the callback ran. The dialog is pooled, so Open has to find the
 * instance in use before a button is pressed.
 */
#include "ui/menu/profile/AppEvaluationUI.h"

#include "services/device/AppUtils.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

// The shipped dialog through the opener, with links recorded instead of opened.
class AppEvaluationUITest : public AdPopupTest {
protected:
    AppEvaluationUITest() {
        AppUtils::SetLinkRecorder([this](const std::string& url) { links.push_back(url); });
    }
    // The recorder points into this fixture, so it is removed before the rest is torn down.
    void TearDown() override {
        AppUtils::SetLinkRecorder({});
        AdPopupTest::TearDown();
    }
    engine::Ref<AppEvaluationUI> Open() {
        FPSUIControl::Instance()->OpenGradeAppUI([this] {
            ++closes;
            // Read inside the callback, so it captures the state at that moment and not after the
            // press has finished.
            outWhenClosed = IsOut(*dialog);
        });
        for (const auto& found : engine::Object::FindObjectsOfType<AppEvaluationUI>()) {
            // Returned dialogs can still be found, so the one in use is picked out.
            if (IsOut(*found)) {
                dialog = found;
            }
        }
        return dialog;
    }

    engine::Ref<AppEvaluationUI> dialog;
    std::vector<std::string> links;
    int closes = 0;
    bool outWhenClosed = true;
};

TEST_F(AppEvaluationUITest, OnlyTheStarButtonOpensTheStorePageAndEveryWayOutClosesOnce) {
    struct Row {
        const char* name;
        std::function<engine::Ref<engine::Button>(AppEvaluationUI&)> button;
        std::vector<std::string> links;
    };
    const Row rows[] = {
        {"star", [](AppEvaluationUI& d) { return d.starBtn; }, {AppUtils::MarketUrl()}},
        {"cancel", [](AppEvaluationUI& d) { return d.cancelBtn; }, {}},
        {"close", [](AppEvaluationUI& d) { return d.closeBtn; }, {}},
    };
    for (const Row& row : rows) {
        links.clear();
        closes = 0;
        ASSERT_TRUE(Open()) << row.name;
        EXPECT_EQ(dialog->EvaluationName->text(), AppEvaluationUI::GameTitle) << row.name;
        row.button(*dialog)->onClick.Invoke();
        row.button(*dialog)->onClick.Invoke(); // unwired once closed
        EXPECT_EQ(links, row.links) << row.name;
        EXPECT_EQ(closes, 1) << row.name;
        EXPECT_FALSE(outWhenClosed) << row.name << ": back in its pool before it answers";
    }
}

TEST_F(AppEvaluationUITest, WithoutTheCatalogueTheCallerStillGoesOn) {
    // With no catalogue there is no dialog to open, and the callback must run at once. It leaves
    // the dialog field alone, which is still null here.
    AssetsData::Reset();
    FPSUIControl::Instance()->OpenGradeAppUI([this] { ++closes; });
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace game::testing_fixture
