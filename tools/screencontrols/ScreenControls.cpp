#include "tools/screencontrols/ScreenControls.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace game::tools {

namespace {

using ButtonDocs = std::vector<std::pair<std::string_view, std::string_view>>;

// The profile's buttons on one tab: the tab buttons, the player's information (hidden on the
// settings tab), the tab's own buttons and the close button.
ButtonDocs ProfileButtons(const ButtonDocs& tab, bool mainInfo, std::string_view close) {
    ButtonDocs buttons = {{"AchievementTab", "the achievement counters"},
                          {"HeadTab", "the head icons to pick from"},
                          {"CountryTab", "the countries to pick from"},
                          {"LevelTab", "the military rank rewards"},
                          {"SettingTab", "the settings"}};
    if (mainInfo) {
        buttons.insert(buttons.end(), {{"MainInfo/HeadBtn", "the head icons (as the tab)"},
                                       {"MainInfo/CountryBtn", "the countries (as the tab)"},
                                       {"MainInfo/RankBtn", "the rank rewards (as the tab)"},
                                       {"MainInfo/Gold/AddButton", "more gold: the advertisement offer"}});
    }
    buttons.insert(buttons.end(), tab.begin(), tab.end());
    buttons.emplace_back("Close", close);
    return buttons;
}

const ScreenDoc Screens[] = {
    {"UI/ConfirmUIPrefab",
     "Reward offer (advertisement, gold or revive)",
     {{"PlayAdBtn", "watch the advertisement (or pay the gold) for what the offer shows"},
      {"CloseBtn", "refuse the offer; a paused battle goes on"}}},
    {"UI/AdConfirmUI",
     "Advertisement trial",
     {{"CloseBtn", "no trial"}, {"PropAdBtn", "watch an advertisement to try what it shows"}}},
    {"UI/ItemGetUI",
     "Items received",
     {{"CloseButton", "on the weapon page: on to the goods page; on the last page: close"}}},
    {"UI/PvpSelectPrefab",
     "Arena weapon pick",
     {{"MainTab", "show the rifles (when the mode allows them)"},
      {"SniperTab", "show the sniper rifles (when the mode allows them)"},
      {"ShotgunTab", "show the shotguns (when the mode allows them)"},
      {"MeleeTab", "show the melee weapons (when the mode allows them)"},
      {"ConfirmBtn", "start the life with the marked weapons (by itself after 15 s)"}}},
    {"UI/MatchSelectMapUI",
     "Arena map picker",
     {{"Map0", "mark the random entry: any map of the mode"},
      {"Map1", "mark Arena1"},
      {"Map2", "mark Arena2"},
      {"Map3", "mark Arena3"},
      {"Map4", "mark Arena4"},
      {"Map5", "mark Arena5"},
      {"Map6", "mark Arena6"},
      {"Map7", "mark Dust2"},
      {"Map8", "mark JiJingling"},
      {"StartBtn", "start with the marked map"},
      {"CloseBtn", "close without a map"}}},
    {"UI/MilitaryRankRewardUI",
     "Rank rewards",
     {{"Panel/Row0/Claim", "takes the rank's rewards (shown while they wait to be claimed)"},
      {"Panel/Row1/Claim", "as above, second row"},
      {"Panel/Row2/Claim", "as above, third row"},
      {"Panel/Row3/Claim", "as above, fourth row"},
      {"Panel/Row4/Claim", "as above, fifth row"},
      {"Panel/Previous", "the five ranks before"},
      {"Panel/Next", "the five ranks after"},
      {"Panel/Close", "closes the list"}}},
    {"UI/TowerAewardUI",
     "Tower floor rewards",
     {{"Panel/Previous", "the five floors below"},
      {"Panel/Next", "the five floors above"},
      {"Panel/Close", "closes the list"}}},
    {"UI/BattleReadyUI",
     "Battle ready",
     {{"Panel/Talent0/Upgrade",
       "buys the next health level for the gold shown (short of gold: the gold offer)"},
      {"Panel/Talent1/Upgrade", "the same for moving speed"},
      {"Panel/Talent2/Upgrade", "the same for base damage"},
      {"Panel/Talent3/Upgrade", "the same for head-shot damage"},
      {"Panel/Prop0", "more grenades: the prop pop-up"},
      {"Panel/Prop1", "more blood tonics"},
      {"Panel/Prop2", "more ammunition boxes"},
      {"Panel/Prop3", "more rockets"},
      {"Panel/Play", "starts the battle"},
      {"Panel/Close", "back without a battle"}}},
    {"UI/MultipleRewardUI",
     "Reward multiplier",
     {{"Panel/AdBtn", "stops the arrow; after the advertisement, pays its multiple of 600 gold"},
      {"Panel/Close", "no multiplier: closes"}}},
    {"UI/BattleSettingUI",
     "Pause panel",
     {{"ContinueBtn", "close the panel; the battle goes on"},
      {"ReplayGroup/ReplayBtn", "start the battle again (not in the arena modes)"},
      {"HomeBtn", "leave the battle for the main menu"},
      {"SettingBtn", "the settings tab over the panel; the battle stays paused"}}},
    {"UI/PvpBattleInfoUI", "Arena scoreboard", {{"CloseBtn", "close the scoreboard"}}},
    {"UI/WeaponRewardUI",
     "Weapon energy",
     {{"UnlockButton", "watch an advertisement for one energy point toward the gun"},
      {"CloseBtn", "close; tells whether the gun was unlocked here"}}},
    {"UI/SceneUI",
     "Main menu",
     {{"Badge", "the profile"},
      {"FunContainer/CharacterBtn", "the characters (from level 5)"},
      {"FunContainer/StarBtn", "the star track (from level 3)"},
      {"FunContainer/StoreBtn", "the store (from level 4)"},
      {"FunContainer/SettingBtn", "the settings"},
      {"LevelContainer/ModeTabs/Campaign", "campaign: the level list"},
      {"LevelContainer/ModeTabs/Team", "team arena (from level 4): its map list"},
      {"LevelContainer/ModeTabs/Melee", "melee arena (from level 6)"},
      {"LevelContainer/ModeTabs/Sniper", "sniper arena (from level 7)"},
      {"LevelContainer/ModeTabs/Zombie", "zombie arena (from level 8)"},
      {"LevelContainer/ModeTabs/Elimination", "elimination arena (from level 9)"},
      {"LevelContainer/ModeTabs/Tower", "the tower (from level 10)"},
      {"LevelContainer/ModeTabs/FreeForAll", "free-for-all arena (from level 11)"},
      {"LevelContainer/ModeTabs/Bomb", "bomb arena (from level 12)"},
      {"LevelContainer/LevelRoot/Prev", "select the level before"},
      {"LevelContainer/LevelRoot/Next", "select the level after"},
      {"GoldRoot/AddButton", "watch an advertisement for 1200 gold"},
      {"StartBtn", "start the selected level or map (from level 2 the first press opens the weapon panel)"},
      {"FunContainer/WeaponBtn", "as start (from level 2)"}}},
    {"UI/CharacterWeaponUI",
     "Weapon screen",
     {{"MainSlotBtn", "the rifle slot's weapons"},
      {"SecSlotBtn", "the sniper slot's weapons"},
      {"HandgunBtn", "the shotgun slot's weapons"},
      {"MeleeBtn", "the melee weapons"},
      {"SpecialBtn", "the zombie arms (zombie mode only)"},
      {"PropBtn", "the props"},
      {"EquipBtn", "equip the selected weapon (saved)"},
      {"GoldUnlock", "unlock the selected weapon, or buy the prop, with the gold shown"},
      {"AdTryBtn", "watch an advertisement to use the weapon for one battle"},
      {"UpgradeBtn", "spend the gold shown for the next upgrade level"},
      {"BackBtn", "close; the model stage hides its model"}}},
    {"UI/StoreUI",
     "Store",
     {{"Gold/AddButton", "the gold offer: an advertisement for 1200 gold"},
      {"Close", "close the store"},
      {"Tabs/Rewards", "scroll to the daily rewards"},
      {"Tabs/GunsForGold", "scroll to the guns sold for gold"},
      {"Tabs/GunsForAds", "scroll to the guns earned by advertisements"}}},
    {"UI/SignInRewardUI",
     "Sign-in",
     {{"Close", "close; the menu goes on with its next pop-up"},
      {"ClaimButton", "take today's reward (gold, props or a gun); shown while it waits"}}},
    {"UI/PlayerCharacterUI",
     "Character screen",
     {{"WeaponTab", "the owned weapons page (with the slot buttons)"},
      {"CharacterTab", "the characters page"},
      {"TalentTab", "the talents page (the four attribute rows)"},
      {"Gold/AddButton", "watch an advertisement for gold"},
      {"CloseBtn", "close; the character leaves the model stage"},
      {"WeaponPanel/Slot0", "the character holds the main-slot gun"},
      {"WeaponPanel/Slot1", "the character holds the sniper-slot gun"},
      {"WeaponPanel/Slot2", "the character holds the shotgun-slot gun"},
      {"WeaponPanel/Slot3", "the character holds the melee weapon"}}},
    {"UI/CharacterUnlockUI",
     "Character buy panel (beside the characters page, for a locked model)",
     {{"Root/BuyBtn", "buy the selected model with the gold shown (short of gold: the gold offer)"}}},
    {"UI/PlayerInfoUI", "Profile", ProfileButtons({}, true, "close; the name and the settings are saved")},
    {"UI/PlayerInfoUI",
     "Profile, head icon and country tabs",
     ProfileButtons({{"Confirm", "save the marked head icon and country"}}, true,
                    "close; a mark not confirmed is not saved"),
     {{"AchievementRoot", false}, {"CountryRoot", true}, {"Confirm", true}}},
    {"UI/PlayerInfoUI",
     "Profile, rank reward tab",
     ProfileButtons(
         {{"LevelRoot/Row0/Claim", "takes the rank's rewards (shown while they wait to be claimed)"},
          {"LevelRoot/Row1/Claim", "as above, second row"},
          {"LevelRoot/Row2/Claim", "as above, third row"},
          {"LevelRoot/Row3/Claim", "as above, fourth row"},
          {"LevelRoot/Previous", "the four ranks before"},
          {"LevelRoot/Next", "the four ranks after"}},
         true, "close"),
     {{"AchievementRoot", false}, {"LevelRoot", true}}},
    {"UI/PlayerInfoUI",
     "Profile, settings tab (from the pause panel only this tab is offered)",
     ProfileButtons(
         {{"SettingRoot/RotateReduce", "look sensitivity one step lower (the slider beside it drags)"},
          {"SettingRoot/RotateAdd", "look sensitivity one step higher"},
          {"SettingRoot/SniperReduce", "scope sensitivity one step lower"},
          {"SettingRoot/SniperAdd", "scope sensitivity one step higher"},
          {"SettingRoot/FireReduce", "firing sensitivity one step lower"},
          {"SettingRoot/FireAdd", "firing sensitivity one step higher"},
          {"SettingRoot/MusicReduce", "volume (music and sounds) 1 % lower"},
          {"SettingRoot/MusicAdd", "volume 1 % higher"}},
         false, "close; the settings are saved"),
     {{"AchievementRoot", false}, {"MainInfo", false}, {"SettingRoot", true}}},
    {"UI/GlobalHandPrefab",
     "Guide hand (placed over the widget it points at)",
     {{"Hand/Enter", "the pointed-at widget: ends the guide as taken"},
      {"Back", "leave the guide: ends it as refused"}}},
};

std::string PathBelow(const engine::Ref<engine::Transform>& top, engine::Ref<engine::Transform> node) {
    std::string path;
    while (node && node != top) {
        path = path.empty() ? node->gameObject()->name() : node->gameObject()->name() + "/" + path;
        node = node->parent();
    }
    return path;
}

std::string Round(float value) {
    return std::to_string(static_cast<int32_t>(std::lround(value)));
}

} // namespace

std::span<const ScreenDoc> DocumentedScreens() {
    return Screens;
}

engine::Ref<engine::GameObject> BuildScreen(std::string_view templateName) {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(templateName);
    if (!prefab) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> screen = engine::Object::Instantiate(prefab);
    if (engine::Ref<engine::Canvas> canvas = screen->GetComponent<engine::Canvas>()) {
        canvas->UpdateLayout();
    }
    return screen;
}

std::vector<ScreenControl> ListControls(const engine::Ref<engine::GameObject>& screen, const ScreenDoc& doc) {
    for (const auto& [path, shown] : doc.shows) {
        if (engine::Ref<engine::Transform> part = screen->transform()->Find(std::string(path))) {
            part->gameObject()->SetActive(shown);
        }
    }
    std::vector<ScreenControl> controls;
    for (const engine::Ref<engine::Button>& button : screen->GetComponentsInChildren<engine::Button>(false)) {
        engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(button->gameObject());
        const std::array<engine::Vector3, 4> corners = rect->worldCorners();
        ScreenControl control;
        control.button = PathBelow(screen->transform(), button->gameObject()->transform());
        control.centre = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        control.widget = button;
        for (const auto& [path, does] : doc.buttons) {
            if (path == control.button) {
                control.does = does;
            }
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

std::string MarkdownTable(const ScreenDoc& doc, const std::vector<ScreenControl>& controls) {
    std::string table =
        std::string(doc.title) + " (`content/templates/" + std::string(doc.templateName) + ".json`):\n\n";
    table += "| button | centre | what it does |\n|---|---|---|\n";
    for (const ScreenControl& control : controls) {
        table += "| " + control.button + " | " + Round(control.centre.x) + ", " + Round(control.centre.y) +
                 " | " + control.does + " |\n";
    }
    return table;
}

} // namespace game::tools
