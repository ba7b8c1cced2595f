/*
 * Draws the attribute bars, the tab looks and the level panel of the weapon screen. A bar's fill
 * is the width of an image, set as a share of a full width that is measured before the image is
 * first resized. Attribute bars slide to a new value in a coroutine, and each update stops the
 * running slide before it starts another.
 */
#include "ui/menu/weapons/WeaponWidgets.h"

#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/records/WeaponUpgradeState.h"
#include "data/weapons/WeaponRecords.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/battle/ScreenWidgets.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

#include <algorithm>

namespace game {

namespace {

float WidthOf(const engine::Ref<engine::Image>& bar) {
    engine::Ref<engine::RectTransform> area = bar ? engine::RectTransform::Of(bar->gameObject()) : nullptr;
    return area ? area->sizeDelta().x : 0.0f;
}

void SetWidth(const engine::Ref<engine::Image>& bar, float width) {
    engine::Ref<engine::RectTransform> area = bar ? engine::RectTransform::Of(bar->gameObject()) : nullptr;
    if (area) {
        area->SetSizeDelta({std::max(0.0f, width), area->sizeDelta().y});
    }
}

} // namespace

float ProtertyItemUI::FullWidth() {
    // Measured only until a positive width is found, because DrawCurrent narrows this same image
    // and a later reading would take the shrunken width for the full one.
    if (defaultWidth <= 0.0f) {
        defaultWidth = WidthOf(image);
    }
    return defaultWidth;
}

void ProtertyItemUI::UpdateUI(bool isUnlock, WeaponAttributeType type, float progress, float addedProgress,
                              const std::string& addedValue, const std::string& value, bool anim) {
    const float full = FullWidth();
    const bool added = isUnlock && !addedValue.empty();
    widgets::Show(addedValueText, added);
    widgets::Show(arrow, added);
    widgets::SetText(addedValueText, added ? "+" + addedValue : "");
    // With a full width of 200, progress 0.4 and added progress 0.55, this bar is 110 wide and the
    // main one 80, so the gain shows as the part beyond. While locked both use 0.4 and no gain
    // shows.
    SetWidth(image2, full * std::clamp(isUnlock ? addedProgress : progress, 0.0f, 1.0f));
    widgets::SetText(protertyValue, value);
    if (const ProtertyIconData* record = AssetsData::GetProtertyData(type)) {
        widgets::SetText(descValue, MultiLanguage::Instance().GetWord(record->descID));
        if (icon && !record->icon.empty()) {
            icon->sprite = engine::Resources::Load<engine::Sprite>(record->icon.path);
            icon->SetNativeSize();
        }
    } else {
        widgets::SetText(descValue, std::string(EnumName(type)));
    }
    targetProgress = std::clamp(progress, 0.0f, 1.0f);
    animationToRight = currProgress < targetProgress;
    // Two slides running at once would both move currProgress. The new one starts from wherever
    // the stopped one left the bar.
    if (animating) {
        StopCoroutine(progressCor);
        animating = false;
    }
    // Without animation, or on an inactive object, the bar jumps straight to its target below.
    if (anim && currProgress != targetProgress && gameObject()->activeInHierarchy()) {
        animating = true;
        progressCor = StartCoroutine(MoveBar());
        return;
    }
    currProgress = targetProgress;
    DrawCurrent();
}

void ProtertyItemUI::DrawCurrent() {
    SetWidth(image, FullWidth() * currProgress);
}

engine::Routine ProtertyItemUI::MoveBar() {
    while (currProgress != targetProgress) {
        co_await engine::NextFrame();
        const float step = engine::Time::deltaTime() * animationSpeed;
        // Clamping makes the last step land exactly on the target, which the loop's equality test
        // needs in order to end: from 0.2 to 0.5 in steps of 0.2 gives 0.4, then 0.5.
        currProgress = animationToRight ? std::min(currProgress + step, targetProgress)
                                        : std::max(currProgress - step, targetProgress);
        DrawCurrent();
    }
    animating = false;
}

void WeaponTabItemUI::UpdateData(bool isSelect) {
    selected = isSelect;
    if (selectImg) {
        selectImg->SetEnabled(isSelect);
    }
    if (des) {
        des->color = isSelect ? selectColor : normalColor;
    }
}

void WeaponLevelInfo::UpdateInfo(WeaponUpgradeSingleData& record) {
    if (defaultWidth <= 0.0f) {
        defaultWidth = WidthOf(progressRect);
    }
    WeaponUpgradeSingleLevels levels(record, *GlobalData::tableData);
    const int32_t total = levels.GetTotalExp();
    widgets::SetText(level, "Lv." + std::to_string(record.currentLevel));
    widgets::SetText(exp, std::to_string(record.currentExp) + "/" + std::to_string(total));
    // A total of 0 counts as a full bar and avoids a division by zero. 30 of 120 gives a quarter
    // of the width, and experience beyond the total stays at full.
    const float share = total > 0 ? std::min(1.0f, static_cast<float>(record.currentExp) / total) : 1.0f;
    SetWidth(progressRect, share * defaultWidth);
}

} // namespace game
