/*
 * Fills in and times the pooled number widgets of the battle display. A ResetUI or ResetAndPlay
 * call writes the text, starts the clip and ends in ReleaseAfter, which opens a new life and
 * starts its timer. The timer's end and OnDisable both lead to Release, where isRelease lets only
 * the first of them hand the object back.
 */
#include "ui/battle/display/FloatingNumbers.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/ScreenWidgets.h"

#include <string>

namespace game {

namespace {

// The numbers' scatter has its own stream, so showing them leaves the battle's draws alone.
engine::RandomStream& Scatter() {
    static engine::RandomStream stream;
    return stream;
}

void Play(const engine::Ref<engine::Animation>& ani, const char* clip) {
    if (ani) {
        ani->Play(clip);
    }
}

} // namespace

// release

void FloatingNumber::ReleaseAfter(float seconds, bool realTime) {
    // A number reset while still on screen drops its old timer, which would otherwise cut the new
    // life short.
    isRelease = false;
    StopCoroutine(cor);
    cor = StartCoroutine(WaitThenRelease(seconds, realTime));
}

engine::Routine FloatingNumber::WaitThenRelease(float seconds, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    // Cleared before Release, so that Release holds no handle to the very routine it is running
    // in.
    cor = {};
    Release();
}

void FloatingNumber::Release() {
    if (isRelease) {
        return;
    }
    // Set before the pool call: if that disables the object, OnDisable comes back here and must
    // find the life already ended.
    isRelease = true;
    StopCoroutine(cor);
    cor = {};
    StopClip();
    PoolManager::ReleaseObject(gameObject());
}

void FloatingNumber::OnDisable() {
    Release();
}

// damage

void DamageValueUI::ResetUI(int32_t damage, bool headshot) {
    if (auto rect = gameObject()->GetComponent<engine::RectTransform>()) {
        // Lands within 10 units of (1, 1).
        rect->SetAnchoredPosition(engine::Vector2{1.0f, 1.0f} + Scatter().insideUnitCircle() * 10.0f);
    }
    const float scale = headshot ? headshotScale : normalScale;
    transform()->SetLocalScale({scale, scale, scale});
    if (txt) {
        txt->SetText(std::to_string(damage));
        txt->color = headshot ? headshotColor : normalColor;
    }
    // An AniIndex of 4 gives 4 % 3 = 1, so DamageValueAni2 plays.
    Play(ani, anis[static_cast<size_t>(AniIndex % 3)]);
    ++AniIndex;
    ReleaseAfter(LifeSeconds, false);
}

void DamageValueUI::StopClip() {
    if (ani) {
        ani->Stop();
    }
}

void DamageValueUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// experience

void ExpValueUI::ResetUI(int32_t exp) {
    widgets::SetText(txt, "Exp: +" + std::to_string(exp));
    Play(ani, Clip);
    ReleaseAfter(LifeSeconds, false);
}

void ExpValueUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// gold and ammunition

void CostMoneyUI::Awake() {
    typeList = {ammoSprite, goldSprite};
    sizeList = {ammoSize, goldSize};
}

void CostMoneyUI::ResetAndPlay(int32_t value, bool isAdd, int32_t typeID) {
    // Alpha and position are put back first, since a pooled copy may still carry what its last
    // life left.
    if (canvGroup) {
        canvGroup->alpha = 1.0f;
    }
    if (rootRans) {
        rootRans->SetLocalPosition(engine::Vector3::zero());
    }
    widgets::SetText(itemTxt, std::string(isAdd ? "+" : "-") + std::to_string(value));
    // An id outside the list keeps the icon and scale already there.
    if (itemImg && typeID >= 0 && typeID < static_cast<int32_t>(typeList.size())) {
        const auto index = static_cast<size_t>(typeID);
        const float size = index < sizeList.size() ? sizeList[index] : 1.0f;
        itemImg->transform()->SetLocalScale({size, size, size});
        itemImg->sprite = typeList[index];
        itemImg->SetNativeSize();
    }
    Play(itemAni, Clip);
    // The clock is chosen once, here: at a time scale of 0 a game-time wait would not end. A pause
    // that begins later does not switch it.
    ReleaseAfter(LifeSeconds, engine::Time::timeScale() <= 0.0f);
}

void CostMoneyUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
