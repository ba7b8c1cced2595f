/*
 * Produces the README's tables of screen buttons from the real templates, so the tap positions
 * come from the laid-out screen and only the descriptions are written by hand. A caller takes a
 * ScreenDoc from the list, builds its template with BuildScreen, passes the result to ListControls
 * and hands the controls to MarkdownTable. The hand-written and the built sides meet only through
 * the button paths, which must agree exactly. Centres depend on the screen size at the time of
 * building.
 */
#include "tools/screencontrols/ScreenControls.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace game::tools {

namespace {

// Each entry holds the template name, the heading and pairs of button path and description. A path
// starts below the screen's root and must be spelled as PathBelow spells it, with case and every
// parent included: "Panel/Row0/Claim", not "Claim". Renaming or moving an object in a template
// therefore means changing its path here, or the button's description comes out empty. The
// descriptions repeat figures such as unlock levels and gold amounts as plain text, so they do not
// follow a change in the game's data.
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
    {"UI/GlobalHandPrefab",
     "Guide hand (placed over the widget it points at)",
     {{"Hand/Enter", "the pointed-at widget: ends the guide as taken"},
      {"Back", "leave the guide: ends it as refused"}}},
};

// Climbs from `node` to `top`, putting each parent's name in front: Claim, then Row0/Claim, then
// Panel/Row0/Claim. The name of `top` itself is left out, so a button on the root has an empty
// path. If `top` is not above `node`, the climb ends at the last parent and the path holds every
// name on the way.
std::string PathBelow(const engine::Ref<engine::Transform>& top, engine::Ref<engine::Transform> node) {
    std::string path;
    while (node && node != top) {
        path = path.empty() ? node->gameObject()->name() : node->gameObject()->name() + "/" + path;
        node = node->parent();
    }
    return path;
}

// Rounds to the nearest whole pixel, halves away from zero: 412.5 gives "413". A plain cast would
// cut the fraction off and give "412".
std::string Round(float value) {
    return std::to_string(static_cast<int32_t>(std::lround(value)));
}

} // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const ScreenDoc> DocumentedScreens() {
    return Screens;
}

engine::Ref<engine::GameObject> BuildScreen(std::string_view templateName) {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(templateName);
    // A template that does not load gives null; callers must test for it before ListControls,
    // which uses the screen at once.
    if (!prefab) {
        return nullptr;
    }
    // The screen is an instance of its own, so laying it out does not touch the loaded template.
    engine::Ref<engine::GameObject> screen = engine::Object::Instantiate(prefab);
    if (engine::Ref<engine::Canvas> canvas = screen->GetComponent<engine::Canvas>()) {
        // The layout has to run before any rectangle is read, since ListControls takes the button
        // centres from the corners it settles. A template with no canvas on its root is returned
        // without this step.
        canvas->UpdateLayout();
    }
    return screen;
}

std::vector<ScreenControl> ListControls(const engine::Ref<engine::GameObject>& screen, const ScreenDoc& doc) {
    std::vector<ScreenControl> controls;
    // The false argument leaves out buttons on inactive objects, so a button the screen hides at
    // first gets no row even when the document describes it.
    for (const engine::Ref<engine::Button>& button : screen->GetComponentsInChildren<engine::Button>(false)) {
        // Each button's object needs a RectTransform, as the centre is worked out from its
        // corners.
        engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(button->gameObject());
        const std::array<engine::Vector3, 4> corners = rect->worldCorners();
        ScreenControl control;
        control.button = PathBelow(screen->transform(), button->gameObject()->transform());
        // Corners 0 and 2 are taken as opposite ones, so their average is the middle of the
        // rectangle: (100, 40) and (300, 120) give (200, 80).
        control.centre = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        control.widget = button;
        // Looks the button up by its exact path. Without a match `does` stays empty and the button
        // is still listed, which shows up as a blank cell in the table. Should a path be listed
        // twice, the later description replaces the earlier one.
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
    // The blank line after the heading separates it from the table, which Markdown would otherwise
    // run together with the paragraph.
    std::string table =
        std::string(doc.title) + " (`content/templates/" + std::string(doc.templateName) + ".json`):\n\n";
    table += "| button | centre | what it does |\n|---|---|---|\n";
    for (const ScreenControl& control : controls) {
        // A row reads "| Panel/Play | 640, 96 | starts the battle |". The texts go in as they
        // stand, so a '|' or a line break in a name or description would break the row.
        table += "| " + control.button + " | " + Round(control.centre.x) + ", " + Round(control.centre.y) +
                 " | " + control.does + " |\n";
    }
    return table;
}

} // namespace game::tools
