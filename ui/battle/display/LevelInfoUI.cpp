/*
 * Writes the battle's counters into the mode panel. ResetData picks the visible groups for a mode
 * and clears the timers; UpdateLevelModeUI then refreshes the figures of that mode. Blue is side
 * VB and red side T, but in zombie mode blue counts humans and red zombies. UpdateBombCountDown
 * stores the beep interval that ShowBombCountDownState works through frame by frame, and
 * ZombieSkill2DEffect starts the effect that ShowlightningEff later ends.
 */
#include "ui/battle/display/LevelInfoUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/utils/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/ScreenWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

// A target of 0 gives an empty bar instead of a division by zero.
float Ratio(int32_t part, int32_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) {
        // Moves the bar without raising the slider's change event.
        slider->SetValueWithoutNotify(value);
    }
}

// A share as a whole percentage ("50%").
std::string Percent(float share) {
    return std::to_string(static_cast<int32_t>(std::lround(share * 100.0f))) + "%";
}

// Both states count, so the beeps carry on while the state is Uninstalling.
bool FusePlanted() {
    const TimeBombState state = FPSTimeBombControl::Instance()->currentBombState;
    return state == TimeBombState::Settlement || state == TimeBombState::Uninstalling;
}

} // namespace

// Gathers the pips once, inactive ones included. A missing root leaves an empty list, for which
// ColourPips does nothing.
void LevelInfoUI::Awake() {
    for (const auto& [root, pips] : {std::pair{blueListRoot, &blueList}, std::pair{redListRoot, &redList}}) {
        *pips = root ? root->GetComponentsInChildren<engine::Image>(true)
                     : std::vector<engine::Ref<engine::Image>>{};
    }
}

// Reads PlayerIsZombie once, so the flag has to be settled before this call; a later change does
// not swap the human and zombie widgets.
void LevelInfoUI::ResetData(LevelType mode) {
    const bool zombieMode = mode == LevelType::PVPZombie;
    const bool zombiePlayer = BattleData::Settlement.PlayerIsZombie;
    Show(killRoot, mode == LevelType::Mission || mode == LevelType::Skyscraper);
    Show(crownIcon, mode == LevelType::Mission);
    Show(towerIcon, mode == LevelType::Skyscraper);
    Show(pvpRoot, ModeData::IsPVP(mode));
    Show(zombieRoot, zombieMode);
    Show(scoreRoot, mode == LevelType::PVPElimination || mode == LevelType::PVPBlasting);
    // From 0, any first human count looks like a rise, so ShowZombies opens at 0%.
    lastCount = 0;
    isInZombieSkillEff = false;
    zombieDamageDt = 0.0f;
    Show(zombieCountDowmUI, zombieMode && !zombiePlayer);
    Show(zombieAttackProgressUI, zombieMode && !zombiePlayer);
    Show(zombieImgUI, zombieMode && zombiePlayer);
    Show(zombieModeUI, zombieMode);
    Show(zombieEffectImage, false);
    Show(timeRoot, false);
    lastNum = 0;
    currentTime = 0.0f;
    currentInternalTime = internalTime3;
    beeps = 0;
    if (countDownAni) {
        countDownAni->Stop();
    }
}

void LevelInfoUI::UpdateLevelModeUI(LevelType mode) {
    switch (mode) {
    case LevelType::Mission:
    case LevelType::Skyscraper:
        ShowKills();
        break;
    case LevelType::PVPMelee:
    case LevelType::PVPSniper:
    case LevelType::PVPTeam:
    case LevelType::PVPPersonal:
        ShowTeamKills();
        break;
    case LevelType::PVPElimination:
        ShowRounds(false);
        break;
    case LevelType::PVPBlasting:
        ShowRounds(true);
        break;
    case LevelType::PVPZombie:
        ShowZombies();
        break;
    // Modes not listed leave the panel as it is.
    default:
        break;
    }
}

void LevelInfoUI::ShowKills() {
    const SettlementData& counts = BattleData::Settlement;
    const int32_t target = BattleData::Mode.LevelData.killCount;
    SetText(KillCount, std::to_string(counts.KillCount) + "/" + std::to_string(target));
    SetValue(killSlider, Ratio(counts.KillCount, target));
    SetText(crownTxt, Utils::GetCountDownFormat(counts.PvpCountdown, false));
    // The crown is lit while the countdown is above 0 and grey once it reaches 0.
    Show(crownLight, counts.PvpCountdown > 0);
    Show(crownGray, counts.PvpCountdown <= 0);
    Show(blastIcon, false);
    SetBlastIcon(false);
    Show(scoreRoot, false);
}

void LevelInfoUI::ShowTeamKills() {
    const SettlementData& counts = BattleData::Settlement;
    const int32_t target = BattleData::Mode.LevelData.killCount;
    SetText(targetCount, std::to_string(target));
    SetText(targetTime, Utils::GetCountDownFormat(counts.PvpCountdown, false));
    SetText(redCount, std::to_string(counts.PvpTKillCount));
    SetText(blueCount, std::to_string(counts.PvpVBKillCount));
    // Each bar is a side's own kills over the target: 15 of 30 fills half.
    SetValue(blueProgress, Ratio(counts.PvpVBKillCount, target));
    SetValue(redProgress, Ratio(counts.PvpTKillCount, target));
    ShowCamp();
    Show(peopleIcon, false);
    Show(zombieIcon, false);
    PlaceCounts(normalCountPos);
    SetBlastIcon(false);
    Show(scoreRoot, false);
}

void LevelInfoUI::ShowRounds(bool bombVariant) {
    const SettlementData& counts = BattleData::Settlement;
    const LevelSingleData& level = BattleData::Mode.LevelData;
    SetText(targetCount, std::to_string(level.killCount));
    Show(targetCount, true);
    // This text carries the rounds won, VB first, where the team-kill and zombie modes show the
    // time left.
    SetText(targetTime, std::to_string(counts.VBWinRound) + " : " + std::to_string(counts.TWinRound));
    // A side's living are its full number less the other side's kills: 5 VB fighters and 2 kills
    // by T leave 3. The floor of 0 holds when the kills exceed the side's number.
    const int32_t blue = std::max(0, level.vbCountMax - counts.PvpTKillCount);
    const int32_t red = std::max(0, level.tCountMax - counts.PvpVBKillCount);
    ColourPips(blueList, blue, blueColorDead, blueColorNormal);
    ColourPips(redList, red, redColorDead, redColorNormal);
    SetText(redCount, std::to_string(red));
    SetText(blueCount, std::to_string(blue));
    SetValue(blueProgress, Ratio(blue, level.vbCountMax));
    SetValue(redProgress, Ratio(red, level.tCountMax));
    ShowCamp();
    Show(peopleIcon, false);
    Show(zombieIcon, false);
    PlaceCounts(normalCountPos);
    Show(scoreRoot, true);
    if (!bombVariant) {
        // The bomb variant only picks the sprite; whether its group is visible is left to callers
        // of SetBlastIcon.
        SetBlastIcon(false);
    } else if (blastIcon) {
        blastIcon->sprite = MatchData::currentFactionType == FactionType::VB ? vbIcon : tIcon;
    }
}

void LevelInfoUI::ShowZombies() {
    const SettlementData& counts = BattleData::Settlement;
    const int32_t humans = counts.ZombieModePersonCount;
    SetText(targetTime, Utils::GetCountDownFormat(counts.PvpCountdown, false));
    SetText(blueCount, std::to_string(humans));
    // Whoever of the 10 is no longer human counts as a zombie: 7 humans leave 3.
    SetText(redCount, std::to_string(ZombieHumans - humans));
    // The attack share starts again whenever a human joins (and at the first update).
    const float attack = humans > lastCount ? 0.0f : std::max(0.0f, (8 - humans) * 0.5f);
    SetText(zombieAttackProgress, Percent(attack));
    lastCount = humans;
    SetValue(redProgress, Ratio(ZombieHumans - humans, ZombieHumans));
    SetValue(blueProgress, Ratio(humans, ZombieHumans));
    ShowCamp();
    Show(peopleIcon, true);
    Show(zombieIcon, true);
    Show(targetCount, false);
    PlaceCounts(zombieCountPos);
}

void LevelInfoUI::ShowCamp() {
    Show(attackCamp, BattleData::Mode.IsSameFaction(FactionType::T));
    Show(defanceCamp, BattleData::Mode.IsSameFaction(FactionType::VB));
}

void LevelInfoUI::PlaceCounts(float x) {
    for (const engine::Ref<engine::Text>& count : {blueCount, redCount}) {
        auto rect = count ? count->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        const engine::Vector2 at = rect->anchoredPosition();
        // The two numbers sit mirrored about the panel's centre.
        rect->SetAnchoredPosition({at.x < 0.0f ? -x : x, at.y});
    }
}

void LevelInfoUI::ColourPips(const std::vector<engine::Ref<engine::Image>>& pips, int32_t living,
                             const engine::Color& dead, const engine::Color& normal) {
    // Dead pips fill from the front: 5 pips with 3 living darken the first 2. More living than
    // pips makes this negative, and no pip is darkened.
    const int32_t deadPips = static_cast<int32_t>(pips.size()) - living;
    for (int32_t i = 0; i < static_cast<int32_t>(pips.size()); ++i) {
        if (pips[i]) {
            pips[i]->color = i < deadPips ? dead : normal;
        }
    }
}

void LevelInfoUI::UpdateZombieCountDown(int32_t num) {
    if (num <= 0) {
        Show(zombieCountDowmUI, false);
        return;
    }
    // The argument is one less than the number shown, so 3 asks for counter 2; the check above
    // keeps it from going negative. Each call that gets here asks for a sound, so repeating a
    // number repeats its sound.
    FPSBattleAudioControl::Instance()->PlayCounter(num - 1);
    Show(zombieCountDowmUI, true);
    SetText(zombieCountdownTxt, std::to_string(num));
}

void LevelInfoUI::UpdateBombCountDown(int32_t num) {
    if (num <= 0) {
        Show(timeRoot, false);
        return;
    }
    if (timeRoot && !timeRoot->activeSelf()) {
        if (countDownAni) {
            countDownAni->Play(CountDownClip);
        }
        timeRoot->SetActive(true);
    }
    const int32_t site = FPSTimeBombControl::Instance()->bombInstallArea;
    Show(AIcon, site == 0);
    Show(BIcon, site == 1);
    SetText(countDownTime, std::to_string(num));
    lastNum = num;
    // These are the values for 10 s and less: red, clip speed 1.5, a beep interval of 0.7 s. From
    // 11 to 20 s it is yellow, 1.0 and 1.5 s; from 21 s up it is white, 0.7 and 2 s.
    float speed = 1.5f;
    engine::Color colour = engine::Color::red();
    currentInternalTime = internalTime1;
    if (num >= 21) {
        speed = 0.7f;
        colour = engine::Color::white();
        currentInternalTime = internalTime3;
        if (countDownAni) {
            countDownAni->Play(CountDownClip);
        }
    } else if (num >= 11) {
        speed = 1.0f;
        colour = engine::Color::yellow();
        currentInternalTime = internalTime2;
    }
    if (countDownTime) {
        countDownTime->color = colour;
    }
    // The lookup by clip name can yield null, just as the animation can be missing; the speed is
    // then left alone.
    if (engine::AnimationState* state = countDownAni ? (*countDownAni)[CountDownClip] : nullptr) {
        state->speed = speed;
    }
}

void LevelInfoUI::ShowBombCountDownState() {
    // Once a count has come in, lastNum stays positive until ResetData, so from then on the bomb
    // state alone decides.
    if (lastNum <= 0 || !FusePlanted()) {
        return;
    }
    // With a 2 s interval and 0.5 s frames, four frames fill the time and the fifth beeps. Time
    // already gathered is kept when the interval shortens, so 1 s waited is enough at once for an
    // interval of 0.7 s.
    if (currentTime < currentInternalTime) {
        currentTime += engine::Time::deltaTime();
        return;
    }
    currentTime = 0.0f;
    ++beeps;
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BombClip);
}

// Switches the icon's parent, so whatever is grouped with the icon goes with it. An icon without a
// parent is left alone.
void LevelInfoUI::SetBlastIcon(bool state) {
    if (blastIcon) {
        if (engine::Ref<engine::Transform> group = blastIcon->transform()->parent()) {
            group->gameObject()->SetActive(state);
        }
    }
}

// A further call while the effect is showing starts its time again from 0.
void LevelInfoUI::ZombieSkill2DEffect() {
    Show(zombieEffectImage, true);
    isInZombieSkillEff = true;
    zombieDamageDt = 0.0f;
}

void LevelInfoUI::ShowlightningEff() {
    if (!isInZombieSkillEff) {
        return;
    }
    zombieDamageDt += engine::Time::deltaTime();
    // Hides the image in the first frame past 5 s, counted in frame time; ResetData can end the
    // effect earlier.
    if (zombieDamageDt > ZombieSkillSeconds) {
        isInZombieSkillEff = false;
        Show(zombieEffectImage, false);
    }
}

void LevelInfoUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
