/*
 * Draws one task record into its row and passes a click on the claim button to the screen.
 * UpdateContent keeps the record in currData, and the click handler reads it there, so a claim
 * concerns the task last drawn. The listener lives from OnEnable to OnDisable, while onClaim is
 * set and cleared from outside.
 */
#include "progression/screens/TaskUIItem.h"

#include "core/language/MultiLanguage.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "progression/TaskTexts.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr int32_t ClaimWord = 1161;   // "Claim {0}{1}{2}", shown with nothing in its places
constexpr int32_t ClaimedWord = 1701; // "Claimed"
const engine::Color ClaimableColor{0.95f, 0.72f, 0.18f, 1.0f};
const engine::Color WaitingColor{0.3f, 0.32f, 0.36f, 1.0f};

} // namespace

void TaskUIItem::OnEnable() {
    // An id of 0 means that no listener is attached, so a second OnEnable cannot add another one.
    if (receiveButton && claimListener == 0) {
        claimListener = receiveButton->onClick.AddListener([this] { OnClickReceiveAwardBtn(); });
    }
}

void TaskUIItem::OnDisable() {
    if (receiveButton && claimListener != 0) {
        receiveButton->onClick.RemoveListener(claimListener);
    }
    claimListener = 0;
}

float TaskUIItem::SliderValue(int32_t value, int32_t required) {
    // A requirement of 0 or less counts as met, which also keeps the division below from dividing
    // by zero.
    if (required <= 0) {
        return 1.0f;
    }
    const float fraction = std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f);
    // 1 of 500 is 0.002 and is raised to 0.01, 0 stays an empty bar, and 600 of 500 was already
    // clamped to 1.
    return fraction > 0.0f && fraction < 0.01f ? 0.01f : fraction;
}

void TaskUIItem::UpdateContent(const TaskStateData& record) {
    currData = record;
    const TaskDefine* row = GlobalData::tableData ? GlobalData::tableData->GetTaskByID(record.id) : nullptr;
    if (row == nullptr) {
        Hide();
        return;
    }
    // An earlier Hide may have switched this row off, so it has to be switched on again.
    gameObject()->SetActive(true);
    if (taskDes) {
        taskDes->SetText(TaskTexts::GetTaskDes(*row));
    }
    if (progressText) {
        progressText->SetText(std::to_string(record.currentProgress) + "/" +
                              std::to_string(row->RequiredNumber));
    }
    if (progress) {
        progress->SetValueWithoutNotify(SliderValue(record.currentProgress, row->RequiredNumber));
    }
    if (awardCount) {
        awardCount->SetText(TaskTexts::GetGoodsTypeString(row->AwardType) + " x" +
                            std::to_string(row->AwardCount));
    }
    if (receiveButton) {
        receiveButton->interactable = record.CanClaim();
    }
    if (buttonImage) {
        buttonImage->color = record.CanClaim() ? ClaimableColor : WaitingColor;
    }
    // An open task and a claimable one carry the same word; only the colour and the interactable
    // flag tell them apart.
    if (buttonText) {
        buttonText->SetText(record.awardState ? MultiLanguage::Instance().GetWord(ClaimedWord)
                                              : MultiLanguage::Instance().GetWord(ClaimWord, "", "", ""));
    }
}

void TaskUIItem::Hide() {
    gameObject()->SetActive(false);
}

void TaskUIItem::OnClickReceiveAwardBtn() {
    // Calling an empty std::function throws, so onClaim is tested along with the record.
    if (currData.CanClaim() && onClaim) {
        onClaim(currData);
    }
}

} // namespace game
