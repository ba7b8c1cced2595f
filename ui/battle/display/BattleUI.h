#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class KillInfoUI;
class LevelInfoUI;
class BattleMiniMap;
class BattleBuffStateUI;

// The battle's head-up display ("UI/KillStateUIPrefab"): the player's health, the damage flash,
// the arrow towards the last hit, the revive countdown and invincibility bar, and the floating
// numbers; it drives the kill feed, the mini map, the mode panel and the buff strip inside it. It learns
// everything from bus events and calls nothing in the battle but the screen opener and the
// battle sounds. One instance, held by the screen opener from ShowBattleStateUI to
// HideBattleStateUI.
class BattleUI : public engine::Behaviour {
public:
    static constexpr std::string_view TemplatePath = "UI/KillStateUIPrefab";
    static constexpr float LowHealthRatio = 0.3f; // below it the health turns `deadColor`
    static constexpr float ArrowSeconds = 1.0f;

    // authored
    engine::Ref<engine::Slider> lifeImage;
    engine::Ref<engine::Text> lifeTxt;
    engine::Ref<engine::Image> lifeValueIcon;
    engine::Ref<KillInfoUI> killInfo;
    engine::Ref<LevelInfoUI> levelInfo;
    engine::Ref<BattleMiniMap> miniMap;
    engine::Ref<BattleBuffStateUI> buffState;
    engine::Ref<engine::Transform> damageDirRoot;
    engine::Ref<engine::Image> damageDirImg;
    engine::Ref<engine::Image> damageImage;
    float flashSpeed = 2.0f; // flash progress per second
    engine::Ref<engine::Text> countdownTxt;
    engine::Ref<engine::Transform> costRoot, damageValueRoot, expValueRoot;
    engine::Ref<engine::GameObject> reviveProgressUI;
    engine::Ref<engine::Slider> reviveProgressSlider;
    engine::Ref<engine::Text> reviveProgressText;
    engine::Color healthColor = engine::Color::white();
    engine::Color deadColor = engine::Color::red();
    engine::Color startColor = engine::Color::white();
    engine::Color flashColour = engine::Color(1.0f, 1.0f, 1.0f, 0.1f);

    static constexpr auto Fields();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // After each spawn: everything hidden, the panels reset, health shown.
    void ResetData();
    // While not active the display spawns no floating numbers, kill lines or arrows.
    void SetActive(bool able);
    bool active() const { return isActive; }
    bool flashRunning() const { return isInDamageEff; }

private:
    void WireEvents(bool on);
    void UpdateHealth();
    void OnGetDamage2DEffect();
    void OnUpdateDamageDir(engine::Vector3 senderPos);
    void OnUpdateReviveCountDown(int32_t num);
    void OnUpdateInvincibleCountDown(float progress);
    void OnUpdateZombieCountDown(int32_t num);
    void OnUpdateLevelModeUI(LevelType mode);
    void OnAddKillInfo(FactionType faction, std::string killedName, kit::DamageInfo damage);
    void OnAddCostGoldInfo(int32_t gold, bool add);
    void OnCostClip2DEffect(int32_t value, bool isAdd);
    void OnAddRadioInfo(std::string_view name, std::string_view message);
    void OnHitDamage2DEffect(const kit::DamageInfo& damage, bool hasArmor);
    void OnZombieSkill2DEffect();
    void OnUpdateBuff();
    void OnPlayerGetBomb(bool holds);
    void OnBombCountDown(int32_t num);
    void StopArrow();
    void StepFlash();
    engine::Routine ShowArrowFor(float seconds);

    bool isActive = false;
    engine::Coroutine damageDirCor; // the latest arrow routine
    bool isInDamageEff = false;
    float damageDt = 0.0f;
};

constexpr auto BattleUI::Fields() {
    using T = BattleUI;
    using engine::Field;
    return std::tuple{Field<&T::lifeImage>("lifeImage"),
                      Field<&T::lifeTxt>("lifeTxt"),
                      Field<&T::lifeValueIcon>("lifeValueIcon"),
                      Field<&T::killInfo>("killInfo"),
                      Field<&T::levelInfo>("levelInfo"),
                      Field<&T::miniMap>("miniMap"),
                      Field<&T::buffState>("buffState"),
                      Field<&T::damageDirRoot>("damageDirRoot"),
                      Field<&T::damageDirImg>("damageDirImg"),
                      Field<&T::damageImage>("damageImage"),
                      Field<&T::flashSpeed>("flashSpeed"),
                      Field<&T::countdownTxt>("countdownTxt"),
                      Field<&T::costRoot>("costRoot"),
                      Field<&T::damageValueRoot>("damageValueRoot"),
                      Field<&T::expValueRoot>("expValueRoot"),
                      Field<&T::reviveProgressUI>("reviveProgressUI"),
                      Field<&T::reviveProgressSlider>("reviveProgressSlider"),
                      Field<&T::reviveProgressText>("reviveProgressText"),
                      Field<&T::healthColor>("healthColor"),
                      Field<&T::deadColor>("deadColor"),
                      Field<&T::startColor>("startColor"),
                      Field<&T::flashColour>("flashColour")};
}

} // namespace game
