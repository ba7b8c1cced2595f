/*
 * Declares a slot whose authored links are filled from outside and whose state is set by SetItem.
 * The owner calls Init for an empty look, SetItem to occupy the slot and StopItem to break off a
 * wait. Readiness has no flag of its own: it is read back from the object that shows it.
 */
#pragma once

#include "data/config/BotsDefine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// One slot of the match-making screen: empty, the player (ready at once) or a computer-controlled
// player that shows as matching for a random 1 to 6 s before it turns ready. Part of the screen's
// tree; its routine dies with it.
class MatchItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchItemUI";
    // Bounds in seconds for a bot's random wait; the player's slot does not use them.
    static constexpr float MinWait = 1.0f, MaxWait = 6.0f;

    // authored
    engine::Ref<engine::Animation> rootAni, circleAni;
    engine::Ref<engine::CanvasGroup> aniGroup;
    engine::Ref<engine::GameObject> loadRoot, readyRoot;
    engine::Ref<engine::Image> playerImg, bg, iconImg, levelImg, countryImg;
    engine::Ref<engine::Text> nameTxt, tip;
    engine::Color playerNameColor = engine::Color::yellow();
    engine::Color botNameColor = engine::Color::white();

    // The row last given to SetItem; Init and StopItem leave it in place, so it does not tell
    // whether the slot is occupied.
    BotsDefine itemInfo;
    bool isTItem = false;
    bool isPlayer = false;
    // Drawn anew for bots only; a slot given to the player keeps the earlier value.
    float randomWait = 0.0f;

    void Init();
    void SetItem(bool player, const BotsDefine& itemData, bool isT);
    void StopItem();
    // False without a readyRoot. It turns true at once for the player and after WaitReady for a
    // bot.
    bool IsReady() const { return readyRoot && readyRoot->activeSelf(); }

    void OnDestroy() override { StopItem(); }

    // Lists the authored members by name; the state that SetItem fills is left out.
    static constexpr auto Fields() {
        using S = MatchItemUI;
        using engine::Field;
        return std::tuple{Field<&S::rootAni>("rootAni"),
                          Field<&S::circleAni>("circleAni"),
                          Field<&S::aniGroup>("aniGroup"),
                          Field<&S::loadRoot>("loadRoot"),
                          Field<&S::readyRoot>("readyRoot"),
                          Field<&S::playerImg>("playerImg"),
                          Field<&S::bg>("bg"),
                          Field<&S::iconImg>("iconImg"),
                          Field<&S::levelImg>("levelImg"),
                          Field<&S::countryImg>("countryImg"),
                          Field<&S::nameTxt>("nameTxt"),
                          Field<&S::tip>("tip"),
                          Field<&S::playerNameColor>("playerNameColor"),
                          Field<&S::botNameColor>("botNameColor")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::Routine WaitReady(float seconds);
    // Handle of the bot's wait, kept so that StopItem can end it; StopItem empties it again.
    engine::Coroutine waitCor;
};

} // namespace game
