/*
 * Fills one day's tile from its reward row and starts or stops its pulse, skipping any widget the
 * template leaves unset.
 */
#include "ui/menu/signin/SignInItem.h"

#include "core/language/MultiLanguage.h"
#include "ui/menu/signin/SignInDays.h"

#include <string>

namespace game {

namespace {

constexpr int32_t DayWord = 1088;
constexpr const char* PulseClip = "SignInItemAni";

} // namespace

void SignInItem::UpdateUI(const SignInRewardsDefine& row, bool claimed) {
    if (lockRoot) {
        lockRoot->SetActive(claimed);
    }
    if (dayTxt) {
        // The word holds the day's place ("Day {0}").
        dayTxt->SetText(MultiLanguage::Instance().GetWord(DayWord, std::to_string(row.ID)));
    }
    // On a gun day the count text is left untouched, not cleared.
    if (countTxt && !sign_in::IsGunDay(row)) {
        countTxt->SetText("x" + std::to_string(row.RewardValue));
    }
}

void SignInItem::SetPulsing(bool pulsing) {
    if (ani) {
        if (pulsing) {
            ani->Play(PulseClip);
        } else {
            ani->Stop();
        }
    }
    // Stopping the clip can leave the tile at a mid-pulse size, so the scale is put back to 1.
    if (!pulsing) {
        transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

} // namespace game
