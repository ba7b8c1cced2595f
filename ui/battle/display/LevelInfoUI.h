#pragma once

#include "data/enums/LevelType.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace game {

// The mode panel at the top of the battle display: kill progress and the crown timer (campaign,
// tower), team kills against the target (arena), rounds with one pip per fighter (elimination,
// bomb), humans against zombies, the bomb fuse with its site letter and beeps, the zombie-arrival
// countdown and the zombie skill's screen effect. Reads the battle's counters; writes nothing but
// the beeps it asks the battle sounds for. Owned by the display, which forwards its events and
// calls the two per-frame steps.
class LevelInfoUI : public engine::Behaviour {
public:
    static constexpr int32_t ZombieHumans = 10; // humans at the zombie mode's start
    static constexpr float ZombieSkillSeconds = 5.0f;
    // beep intervals (seconds) by fuse time: 21 s and more, 11 to 20 s, 10 s and less
    static constexpr float internalTime1 = 0.7f;
    static constexpr float internalTime2 = 1.5f;
    static constexpr float internalTime3 = 2.0f;
    static constexpr const char* CountDownClip = "BombCountDownAni";

    // campaign and tower
    engine::Ref<engine::GameObject> killRoot, crownIcon, crownLight, crownGray, towerIcon;
    engine::Ref<engine::Slider> killSlider;
    engine::Ref<engine::Text> KillCount, crownTxt;
    // arena
    engine::Ref<engine::GameObject> pvpRoot, scoreRoot;
    engine::Ref<engine::Text> targetCount, targetTime, redCount, blueCount;
    engine::Ref<engine::Slider> blueProgress, redProgress;
    engine::Ref<engine::Image> defanceCamp, attackCamp, blastIcon;
    engine::Ref<engine::Sprite> vbIcon, tIcon;
    engine::Ref<engine::GameObject> blueListRoot, redListRoot; // the pips are their images
    std::vector<engine::Ref<engine::Image>> blueList, redList; // one pip per fighter
    engine::Color blueColorNormal = engine::Color(0.3f, 0.6f, 1.0f, 1.0f);
    engine::Color redColorNormal = engine::Color(1.0f, 0.3f, 0.25f, 1.0f);
    engine::Color blueColorDead = engine::Color(0.3f, 0.3f, 0.35f, 0.8f);
    engine::Color redColorDead = engine::Color(0.35f, 0.3f, 0.3f, 0.8f);
    // zombie mode
    engine::Ref<engine::GameObject> peopleIcon, zombieIcon, zombieRoot, zombieModeUI, zombieCountDowmUI,
        zombieAttackProgressUI, zombieImgUI;
    engine::Ref<engine::Text> zombieAttackProgress, zombieCountdownTxt;
    engine::Ref<engine::Image> zombieEffectImage;
    float zombieCountPos = 25.0f;
    float normalCountPos = 36.0f;
    // bomb fuse
    engine::Ref<engine::GameObject> timeRoot, AIcon, BIcon;
    engine::Ref<engine::Text> countDownTime;
    engine::Ref<engine::Animation> countDownAni;

    static constexpr auto Fields();

    void Awake() override;
    void ResetData(LevelType mode);
    void UpdateLevelModeUI(LevelType mode);
    void UpdateZombieCountDown(int32_t num);
    void UpdateBombCountDown(int32_t num);
    void SetBlastIcon(bool state);
    void ZombieSkill2DEffect();
    // per-frame steps, called by the display while it is active
    void ShowlightningEff();
    void ShowBombCountDownState();
    void SetActive(bool) {}

    float beepInterval() const { return currentInternalTime; }
    int32_t beepCount() const { return beeps; } // beeps asked for since the last reset

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowKills();
    void ShowTeamKills();
    void ShowRounds(bool bombVariant);
    void ShowZombies();
    void ShowCamp();
    void PlaceCounts(float x);
    static void ColourPips(const std::vector<engine::Ref<engine::Image>>& pips, int32_t living,
                           const engine::Color& dead, const engine::Color& normal);

    int32_t lastCount = 0;
    bool isInZombieSkillEff = false;
    float zombieDamageDt = 0.0f;
    int32_t lastNum = 0;
    float currentInternalTime = internalTime3;
    float currentTime = 0.0f;
    int32_t beeps = 0;
};

constexpr auto LevelInfoUI::Fields() {
    using T = LevelInfoUI;
    using engine::Field;
    return std::tuple{Field<&T::killRoot>("killRoot"),
                      Field<&T::killSlider>("killSlider"),
                      Field<&T::KillCount>("KillCount"),
                      Field<&T::crownIcon>("crownIcon"),
                      Field<&T::crownTxt>("crownTxt"),
                      Field<&T::crownLight>("crownLight"),
                      Field<&T::crownGray>("crownGray"),
                      Field<&T::towerIcon>("towerIcon"),
                      Field<&T::pvpRoot>("pvpRoot"),
                      Field<&T::targetCount>("targetCount"),
                      Field<&T::targetTime>("targetTime"),
                      Field<&T::redCount>("redCount"),
                      Field<&T::blueCount>("blueCount"),
                      Field<&T::blueProgress>("blueProgress"),
                      Field<&T::redProgress>("redProgress"),
                      Field<&T::peopleIcon>("peopleIcon"),
                      Field<&T::zombieIcon>("zombieIcon"),
                      Field<&T::defanceCamp>("defanceCamp"),
                      Field<&T::attackCamp>("attackCamp"),
                      Field<&T::blastIcon>("blastIcon"),
                      Field<&T::vbIcon>("vbIcon"),
                      Field<&T::tIcon>("tIcon"),
                      Field<&T::zombieRoot>("zombieRoot"),
                      Field<&T::zombieAttackProgress>("zombieAttackProgress"),
                      Field<&T::zombieModeUI>("zombieModeUI"),
                      Field<&T::zombieCountDowmUI>("zombieCountDowmUI"),
                      Field<&T::zombieAttackProgressUI>("zombieAttackProgressUI"),
                      Field<&T::zombieImgUI>("zombieImgUI"),
                      Field<&T::zombieCountdownTxt>("zombieCountdownTxt"),
                      Field<&T::zombieEffectImage>("zombieEffectImage"),
                      Field<&T::scoreRoot>("scoreRoot"),
                      Field<&T::timeRoot>("timeRoot"),
                      Field<&T::AIcon>("AIcon"),
                      Field<&T::BIcon>("BIcon"),
                      Field<&T::countDownTime>("countDownTime"),
                      Field<&T::blueListRoot>("blueListRoot"),
                      Field<&T::redListRoot>("redListRoot"),
                      Field<&T::blueColorNormal>("blueColorNormal"),
                      Field<&T::redColorNormal>("redColorNormal"),
                      Field<&T::blueColorDead>("blueColorDead"),
                      Field<&T::redColorDead>("redColorDead"),
                      Field<&T::countDownAni>("countDownAni"),
                      Field<&T::zombieCountPos>("zombieCountPos"),
                      Field<&T::normalCountPos>("normalCountPos")};
}

} // namespace game
