#include "services/popups/AdPopupTemplates.h"

#include "platform/engine/ui/Canvas.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"
#include "tests/services/popups/AdPopupFixture.h"

namespace game::testing_fixture {
namespace {

using AdPopupTemplatesTest = AdPopupTest;

bool IsInTree(const engine::Component& widget, const engine::Ref<engine::GameObject>& root) {
    for (engine::Ref<engine::Transform> at = widget.transform(); at; at = at->parent()) {
        if (at->gameObject() == root) {
            return true;
        }
    }
    return false;
}

TEST_F(AdPopupTemplatesTest, ACopyOfTheRewardPopupIsWiredToItsOwnWidgets) {
    engine::Ref<AdRewardPopupUI> popup = Spawn<AdRewardPopupUI>();
    for (const engine::Component* widget : {static_cast<const engine::Component*>(popup->rootBtn.get()),
                                            static_cast<const engine::Component*>(popup->loadingAni.get()),
                                            static_cast<const engine::Component*>(popup->loadingImg.get())}) {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsInTree(*widget, popup->gameObject())) << widget->ToString();
    }
    EXPECT_EQ(popup->GetComponent<engine::Canvas>()->sortingOrder, AdPopupTemplates::SortingOrder);
    const engine::AnimationState* clip = (*popup->loadingAni)[AdRewardPopupUI::LoadingClip];
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrapMode, engine::WrapMode::Loop);
}

TEST_F(AdPopupTemplatesTest, ACopyOfTheInterstitialPopupIsWiredToItsOwnHiddenRoot) {
    engine::Ref<AdInterstitialPopupUI> popup = Spawn<AdInterstitialPopupUI>();
    ASSERT_TRUE(popup->uiRoot);
    ASSERT_TRUE(popup->loadAni);
    EXPECT_TRUE(IsInTree(popup->uiRoot->transformRef(), popup->gameObject()));
    EXPECT_TRUE(IsInTree(*popup->loadAni, popup->uiRoot));
    EXPECT_FALSE(popup->uiRoot->activeSelf());
    EXPECT_NE((*popup->loadAni)[AdInterstitialPopupUI::LoadingClip], nullptr);
}

} // namespace
} // namespace game::testing_fixture
