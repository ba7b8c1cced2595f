/*
 * Runs the content check on the shipped content, which must pass, and on copies with one thing
 * damaged, which must be reported at the right file and JSON path. The fixture copies the content
 * into a scratch folder; a test edits the copy as JSON, table lines or raw text, then calls
 * CheckContent on the folder. Tests with several cases call Fresh before each one, since the
 * damage would otherwise pile up. One further test feeds the same damaged files to the game's own
 * readers and expects them to refuse too.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/assets/DataAssetDocuments.h"
#include "data/assets/WeaponInfo.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/ShippedContent.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "tests/support/ScratchFolder.h"
#include "tools/contentcheck/JsonFormatting.h"

namespace game::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The check's caller registers the game's component types, as the contentcheck executable does.
class GameComponentsEnvironment : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test, so CheckContent finds the component types
    // registered in each test.
    void SetUp() override { GameComponents::Register(); }
};
// Static initialisation adds the environment before the tests are run. GoogleTest takes ownership
// of the object, so nothing here deletes it; the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const gameComponents =
    ::testing::AddGlobalTestEnvironment(new GameComponentsEnvironment);

// The content in the source tree itself. Tests that damage something work on the fixture's copy,
// so the tree stays as it is.
const fs::path ShippedContent() {
    return fs::path(FPS_SOURCE_DIR) / "content";
}

// The text of `file` with `member` (a JSON member's text) put first in its top object.
void InsertFirstMember(const fs::path& file, const std::string& member) {
    // Works on text, so a very deeply nested value can go in without being parsed or written by
    // the JSON library. With the member "deep": [], a file starting {"name" becomes {"deep":
    // [],"name". The added comma means that the object must already have a member.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.insert(text.find('{') + 1, member + ",");
    std::ofstream(file) << text;
}

// One line per error, and empty when there are none, so it suits both failure messages and
// searches. Notes are left out.
std::string Describe(const ContentCheckResult& result) {
    std::string text;
    for (const ContentIssue& issue : result.errors) {
        text += issue.ToString() + "\n";
    }
    return text;
}

TEST(ContentCheckTest, TheShippedContentPasses) {
    const ContentCheckResult result = CheckContent(ShippedContent());
    EXPECT_TRUE(result.ok()) << Describe(result);
    // Guards against a check that passes because it looked at next to nothing.
    EXPECT_GE(result.documentsChecked, 8 + 4 + 2);
    EXPECT_TRUE(result.unresolvedTemplates.empty()) << "every template name has its document";
}

TEST(ContentCheckTest, TheWeaponsWithoutAnUpgradeRowAreNamedAsNotesNotProblems) {
    const ContentCheckResult result = CheckContent(ShippedContent());
    EXPECT_TRUE(result.ok()) << Describe(result);
    std::set<std::string> named;
    for (const ContentIssue& note : result.notes) {
        EXPECT_EQ(note.file, "LocalData/Data/WeaponInfo.json");
        // A note's message begins with the weapon's name, so the text before the first blank is
        // taken: "C4 ..." gives "C4". Rewording those messages would break this test.
        named.insert(note.message.substr(0, note.message.find(' ')));
    }
    // the mounted gatling, the zombie arms and the bomb have no level panel; every other gun and
    // knife has one
    EXPECT_EQ(named, (std::set<std::string>{"Changeless_Gatling", "Zombie1", "Zombie2", "Zombie3", "C4"}));
}

// A copy of the shipped content with one document changed.
class ContentCheckBreakTest : public ::testing::Test {
protected:
    // ScratchFolder has only made an empty folder by now; the content is copied in here, before
    // each test.
    void SetUp() override { Fresh(); }
    void Fresh() {
        // Emptied first because fs::copy reports an error when a target file already exists. The
        // shipped "behaviours" folder is not among those copied, so a test that needs it creates
        // or copies it itself.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        fs::copy(ShippedContent() / "LocalData", folder.Path() / "LocalData", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "scenes", folder.Path() / "scenes", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "tables", folder.Path() / "tables", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "Sound", folder.Path() / "Sound", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "Input", folder.Path() / "Input", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "templates", folder.Path() / "templates", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "Animators", folder.Path() / "Animators", fs::copy_options::recursive);
        fs::copy(ShippedContent() / "Sprites", folder.Path() / "Sprites", fs::copy_options::recursive);
    }
    void Edit(const std::string& relative, const std::function<void(json&)>& change) {
        const fs::path file = folder.Path() / relative;
        // The stream is a temporary and is closed at the end of this statement, before the same
        // file is opened for writing.
        json document = json::parse(std::ifstream(file));
        change(document);
        // Written through the formatter because the check also reports JSON in another layout, and
        // that would add a second error to the one a test is after.
        std::ofstream(file) << JsonFormatting::Format(document.dump());
    }
    // Rewrites each line of a table source; a line emptied by `change` is left out.
    void EditTableLines(const std::string& table, const std::function<void(std::string&)>& change) {
        const fs::path file = folder.Path() / "tables" / (table + ".csv");
        std::ifstream in(file);
        std::string changed;
        std::string line;
        while (std::getline(in, line)) {
            change(line);
            // Lines that were blank in the source are dropped as well. getline removes the line
            // end, so it is added again.
            if (!line.empty()) {
                changed += line + "\n";
            }
        }
        // Closed before the same file is opened for writing, which empties it.
        in.close();
        std::ofstream(file) << changed;
    }
    // Its path is built from the name of the running test, which is known by the time GoogleTest
    // constructs the fixture.
    testing_support::ScratchFolder folder;
};

TEST_F(ContentCheckBreakTest, EachBrokenReferenceIsReportedWithItsFileAndJsonPath) {
    struct Row {
        const char* name;
        const char* file;
        std::function<void(json&)> change;
        const char* wantFile;
        const char* wantPath;
    };
    // The indexes are positions in the shipped documents, so adding, removing or moving entries
    // there can change what a row hits and which path it expects. The reported file is not always
    // the edited one: a gun model with the wrong weapon type is reported in PreCreatedInfo.json,
    // at the entry that refers to the model. "(no error)" marks changes that must be accepted.
    const Row rows[] = {
        {"a field of the wrong type", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["items"][2]["data"]["tCountMax"] = "many"; }, "LocalData/Data/LevelInfo.json",
         "/items/2/data/tCountMax"},
        {"a campaign level beyond the Levels table", "LocalData/Data/LevelInfo.json",
         [](json& d) {
             // A copy and not a reference: push_back may move the list's storage while the loop
             // below is still adding.
             json level = d["items"][0];
             level["data"]["killCount"] = 20; // every star within reach: only the row is missing
             // Enough copies to run past the Levels rows; the first level without one is expected
             // at index 30.
             for (int i = 0; i < 25; ++i) {
                 d["items"].push_back(level);
             }
             // Kept equal to the list's length, because a count that does not match is an error of
             // its own.
             d["levelMax"] = d["items"].size();
         },
         "LocalData/Data/LevelInfo.json", "/items/30/data"},
        {"a campaign level whose star targets lie above its best score", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["items"][0]["data"]["killCount"] = 4; }, "LocalData/Data/LevelInfo.json",
         "/items/0/data/killCount"},
        {"a level count that does not match the list", "LocalData/Data/LevelInfoCtrlGroup.json",
         [](json& d) { d["levelMax"] = 12; }, "LocalData/Data/LevelInfoCtrlGroup.json", "/levelMax"},
        {"a spawn entry in an area the level lacks", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["items"][0]["data"]["t"][1]["area"] = 1 << 12; }, "LocalData/Data/LevelInfo.json",
         "/items/0/data/t/1/area"},
        {"a bot weapon without a BotWeapons row", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["floorItems"][0]["data"]["t"][0]["mouldData"]["weapon"] = "SSG08"; }, "(no error)",
         ""},
        {"a firearm without a Weapons row", "LocalData/Data/WeaponInfo.json",
         [](json& d) { d["shooterWeapons"][3]["type"] = "None"; }, "LocalData/Data/WeaponInfo.json",
         "/shooterWeapons/3/type"},
        {"a scene entry without a scene document", "LocalData/Data/SceneInfo.json",
         [](json& d) { d["scenes"][1]["sceneName"] = "Nowhere"; }, "LocalData/Data/SceneInfo.json",
         "/scenes/1/sceneName"},
        {"a level scene without a scene entry", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["items"][4]["data"]["scene"] = "TankScene"; }, "LocalData/Data/LevelInfo.json",
         "/items/4/data/scene"},
        {"a scene document with an unknown component", "scenes/Dust2.json",
         [](json& d) { d["objects"][0]["children"][1]["components"][0]["$type"] = "Glue"; },
         "scenes/Dust2.json", "/objects/0/children/1/components/0/$type"},
        {"a scene document that places the game's own boot object and scene flow", "scenes/Splash.json",
         [](json& d) {
             // The braces decide the JSON: the innermost pair forms an object, and the pair of
             // braces around that makes a list holding the object.
             d["objects"].push_back({{"name", "Global"}, {"components", {{{"$type", "Global"}}}}});
             d["objects"].push_back({{"name", "Flow"}, {"components", {{{"$type", "FPSGameControl"}}}}});
         },
         "(no error)", ""},
        {"a scene component setting of the wrong type", "scenes/Dust2.json",
         [](json& d) { d["objects"][0]["children"][1]["components"][0]["size"] = "large"; },
         "scenes/Dust2.json", "/objects/0/children/1/components/0/size"},
        {"a template document that is no template", "templates/UI/GlobalAdRewardPrefab.json",
         [](json& d) { d["$type"] = "Scene"; }, "templates/UI/GlobalAdRewardPrefab.json", "/$type"},
        {"a template setting of the wrong type", "templates/UI/GlobalAdRewardPrefab.json",
         [](json& d) { d["components"][1]["sortingOrder"] = "top"; },
         "templates/UI/GlobalAdRewardPrefab.json", "/components/1/sortingOrder"},
        {"a template setting the component does not have", "templates/UI/GlobalInterAdPrefab.json",
         [](json& d) {
             // Four numbers in braces become a JSON list. The value does not matter, since the
             // component has no setting of this name.
             d["children"][0]["components"][1]["colour"] = {1, 1, 1, 1};
         },
         "templates/UI/GlobalInterAdPrefab.json", "/children/0/components/1/colour"},
        {"a template link to no object", "templates/UI/GlobalInterAdPrefab.json",
         [](json& d) { d["components"][2]["uiRoot"] = "GlobalInterAdPrefab/Nowhere"; },
         "templates/UI/GlobalInterAdPrefab.json", "/components/2/uiRoot"},
        {"a template link to an object without the linked component",
         "templates/UI/GlobalAdRewardPrefab.json",
         [](json& d) { d["components"][4]["loadingAni"] = "GlobalAdRewardPrefab"; },
         "templates/UI/GlobalAdRewardPrefab.json", "/components/4/loadingAni"},
        {"a data asset naming a sprite the catalogue lacks", "LocalData/Data/WeaponInfo.json",
         [](json& d) { d["shooterWeapons"][2]["weaponIcon"] = "UI/Weapons/Nothing"; },
         "LocalData/Data/WeaponInfo.json", "/shooterWeapons/2/weaponIcon"},
        {"a template naming a sprite the catalogue lacks", "templates/Player/PlayerController.json",
         [](json& d) {
             d["children"][0]["children"][0]["children"][0]["children"][0]["components"][2]["redIcon"] =
                 "UI/Crosshair/Pink";
         },
         "templates/Player/PlayerController.json",
         "/children/0/children/0/children/0/children/0/components/2/redIcon"},
        {"a sprite catalogue entry of an unknown shape", "Sprites/SpriteCatalogue.json",
         [](json& d) { d["sprites"][1]["shape"] = "Star"; }, "Sprites/SpriteCatalogue.json",
         "/sprites/1/shape"},
        {"a special function without its button icon", "LocalData/Data/PreCreatedInfo.json",
         [](json& d) { d["uiAssets"]["weaponSpecialIconDatas"].erase(5); },
         "LocalData/Data/PreCreatedInfo.json", "/uiAssets/weaponSpecialIconDatas"},
        {"an area without cells", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["floorItems"][3]["data"]["areas"][1]["areaWidth"] = 0; },
         "LocalData/Data/LevelInfo.json", "/floorItems/3/data/areas/1"},
        {"a missing buff icon", "LocalData/Data/PlayerInfo.json",
         [](json& d) { d["buffIconDatas"].erase(0); }, "LocalData/Data/PlayerInfo.json", "/buffIconDatas"},
        {"a mode without its description word", "LocalData/Data/PlayerInfo.json",
         [](json& d) { d["modes"][1]["descLanguageID"] = 0; }, "LocalData/Data/PlayerInfo.json",
         "/modes/1/descLanguageID"},
        {"a mixer that does not expose its volume", "Sound/BackgroundControll.json",
         [](json& d) { d["exposed"] = json::array(); }, "Sound/BackgroundControll.json", "/exposed"},
        {"a keyboard stick without its up key", "Input/KeyboardTouches.json",
         [](json& d) { d["sticks"][0].erase("up"); }, "Input/KeyboardTouches.json", "/"},
        {"an input button with a key the engine does not know", "Input/Buttons.json",
         [](json& d) { d["buttons"][0]["keys"][0] = "Hyper"; }, "Input/Buttons.json", "/"},
        {"three game-over clips", "LocalData/Data/PreCreatedInfo.json",
         [](json& d) { d["audioAssets"]["gameOverClip"].erase(3); }, "LocalData/Data/PreCreatedInfo.json",
         "/audioAssets/gameOverClip"},
        {"a bot weapon type without a weapon model", "LocalData/Data/PreCreatedInfo.json",
         [](json& d) { d["commonAssets"]["AIWeaponList"].erase(1); }, "LocalData/Data/PreCreatedInfo.json",
         "/commonAssets/AIWeaponList"},
        {"a gun model of another weapon type", "templates/AI/Weapons/AWP.json",
         [](json& d) { d["components"][0]["weaponType"] = "AK47"; }, "LocalData/Data/PreCreatedInfo.json",
         "/commonAssets/AIWeaponList/1/weaponPrefab"},
        {"a blade model without its melee weapon", "templates/AI/Weapons/Katana.json",
         [](json& d) { d["components"].erase(0); }, "LocalData/Data/PreCreatedInfo.json",
         "/commonAssets/AIWeaponList/9/weaponPrefab"},
        {"a bot bullet template without its bullet", "templates/AI/BulletShooter.json",
         [](json& d) { d["components"] = json::array(); }, "LocalData/Data/PreCreatedInfo.json",
         "/commonAssets/AIBulletShooter/prefab"},
        {"a bot grenade template without a rigid body", "templates/AI/BulletGrenadeVB.json",
         [](json& d) { d["components"].erase(1); }, "LocalData/Data/PreCreatedInfo.json",
         "/commonAssets/AIBulletGrenadeVB/prefab"},
        {"an arena mode without maps", "LocalData/Data/LevelInfoPVPModeData.json",
         [](json& d) { d["sniperMaps"] = json::array(); }, "LocalData/Data/LevelInfoPVPModeData.json",
         "/pvpTypes/2"},
        {"a bomb map without its two sites", "LocalData/Data/LevelInfoPVPModeData.json",
         [](json& d) {
             json& areas = d["blastingMaps"][1]["levelData"]["data"]["areas"];
             // Keeps areas 0 to 19 and drops the rest, which takes the map's two sites with them.
             areas.erase(areas.begin() + 20, areas.end());
         },
         "LocalData/Data/LevelInfoPVPModeData.json", "/pvpTypes/6"},
        {"a weapon spot in an area the map lacks", "LocalData/Data/LevelInfoPVPModeData.json",
         [](json& d) { d["eliminationMaps"][0]["vbSpecialArea"] = 1 << 25; },
         "LocalData/Data/LevelInfoPVPModeData.json", "/pvpTypes/3"},
    };
    for (const Row& row : rows) {
        // Undoes the row before; its error could otherwise come first in the list and be compared
        // with this row's path.
        Fresh();
        Edit(row.file, row.change);
        const ContentCheckResult result = CheckContent(folder.Path());
        if (std::string(row.wantFile) == "(no error)") {
            // The check must not invent problems (SSG08 has a bot weapon row; the game builds
            // documents that place its own components).
            EXPECT_TRUE(result.ok()) << row.name << "\n" << Describe(result);
        } else {
            // ASSERT, because errors[0] needs at least one error. Only the first is compared, as a
            // change may cause others after it.
            ASSERT_FALSE(result.ok()) << row.name;
            EXPECT_EQ(result.errors[0].file, row.wantFile) << row.name << "\n" << Describe(result);
            EXPECT_EQ(result.errors[0].jsonPath, row.wantPath) << row.name << "\n" << Describe(result);
        }
    }
}

TEST_F(ContentCheckBreakTest, ADocumentThatDoesNotParseIsReportedWithItsFileAndJsonPath) {
    struct Row {
        const char* name;
        const char* file;
        std::function<void(json&)> mark; // puts the string "@@" where `raw` goes
        std::string raw;
        const char* wantPath;
    };
    // 100,000 nested lists, far more than a document needs, so a reader must stop at some depth
    // instead of recursing to the end.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // 1e400 is past the largest double, about 1.8e308. Neither this number nor the deep list can
    // be set through an edit of the parsed document, so a marker is placed first and swapped for
    // raw text afterwards.
    const Row rows[] = {
        {"a data asset number past the double range", "LocalData/Data/LevelInfo.json",
         [](json& d) { d["items"][2]["data"]["tCountMax"] = "@@"; }, "1e400", "/items/2/data/tCountMax"},
        {"a data asset nested too deep", "LocalData/Data/WeaponInfo.json",
         [](json& d) { d["shooterWeapons"][1]["type"] = "@@"; }, deep, "/shooterWeapons/1/type/0/0"},
        {"a scene document number past the double range", "scenes/Dust2.json",
         [](json& d) { d["objects"][0]["children"][1]["components"][0]["x"] = "@@"; }, "-1e400",
         "/objects/0/children/1/components/0/x"},
        {"a scene document nested too deep", "scenes/Blood.json",
         [](json& d) { d["objects"][0]["deep"] = "@@"; }, deep, "/objects/0/deep/0/0/0"},
    };
    for (const Row& row : rows) {
        Fresh();
        Edit(row.file, row.mark);
        const fs::path file = folder.Path() / row.file;
        std::string text;
        {
            // The block closes the reading stream before the file is opened again for writing.
            std::ifstream in(file);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The 4 covers the marker's two characters and both its quotes, so the raw text stands as
        // a bare JSON value and not inside a string.
        text.replace(text.find("\"@@\""), 4, row.raw);
        std::ofstream(file) << text;
        const ContentCheckResult result = CheckContent(folder.Path());
        ASSERT_FALSE(result.ok()) << row.name;
        EXPECT_EQ(result.errors[0].file, row.file) << row.name << "\n" << Describe(result);
        // Only the start of the path is compared: for the nested lists the reported path may go on
        // with as many "/0" steps as the reader took before it stopped.
        EXPECT_EQ(result.errors[0].jsonPath.substr(0, std::string(row.wantPath).size()), row.wantPath)
            << row.name << "\n"
            << Describe(result);
    }
}

TEST_F(ContentCheckBreakTest, AJsonFileOutOfTheOneFormattingIsReportedAndFormatMendsIt) {
    const char* file = "templates/Fx/Hit/Wall.json";
    const json document = json::parse(std::ifstream(folder.Path() / file));
    // Three ways to miss the layout: all on one line, an indent of two, and the right indent of
    // one but no line end at the close of the file.
    for (const std::string& text : {document.dump(), document.dump(2) + "\n", document.dump(1)}) {
        std::ofstream(folder.Path() / file) << text;
        ContentCheckResult result = CheckContent(folder.Path());
        ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
        EXPECT_EQ(result.errors[0].file, file);
        EXPECT_NE(result.errors[0].message.find("contentcheck --format"), std::string::npos);

        // Rewrite returns the files it changed. A list of just this one also shows that the rest
        // of the copy was already in the right layout.
        EXPECT_EQ(JsonFormatting::Rewrite(folder.Path()), std::vector<fs::path>{folder.Path() / file});
        result = CheckContent(folder.Path());
        EXPECT_TRUE(result.ok()) << Describe(result);
        // Compared as parsed values, so layout plays no part and only a change of content would
        // fail.
        EXPECT_EQ(json::parse(std::ifstream(folder.Path() / file)), document) << "the same document";
    }
    // "b" stays before "a", so the formatter keeps the order of keys and does not sort them; an
    // empty object stays on one line.
    EXPECT_EQ(JsonFormatting::Format(R"({"b": [1, 2.5, {}], "a": "x"})"),
              "{\n \"b\": [\n  1,\n  2.5,\n  {}\n ],\n \"a\": \"x\"\n}\n")
        << "keys as written, one item a line";
}

TEST_F(ContentCheckBreakTest, ABotsTableTooShortForTheLargestMatchIsRefused) {
    const fs::path bots = folder.Path() / "tables" / "Bots.csv";
    std::ifstream in(bots);
    std::string kept;
    std::string line;
    // The count is tested before getline runs, so reading stops after 11 lines without taking a
    // twelfth.
    for (int i = 0; i < 11 && std::getline(in, line); ++i) {
        kept += line + "\n"; // the header and ten bots
    }
    in.close();
    std::ofstream(bots) << kept;
    const ContentCheckResult result = CheckContent(folder.Path());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].file, "tables/Bots.csv") << Describe(result);
    EXPECT_NE(result.errors[0].message.find("needs 49 bots"), std::string::npos) << Describe(result);
}

TEST_F(ContentCheckBreakTest, ASignInGunThatCostsNoEnergyIsRefused) {
    EditTableLines("Weapons", [](std::string& line) {
        // rfind with position 0 tests whether the line starts with this text. The whole row is
        // then replaced with one whose energy cost is zero. If no line matched, nothing would
        // change and the assertion on one error would fail.
        if (line.rfind("48,Famas_Skin2,SignIn,", 0) == 0) {
            line = "48,Famas_Skin2,SignIn,0,6500,0,0,Famas_Skin2";
        }
    });
    const ContentCheckResult result = CheckContent(folder.Path());
    ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
    EXPECT_EQ(result.errors[0].file, "tables/Weapons.csv");
    EXPECT_NE(result.errors[0].message.find("sign-in gun Famas_Skin2"), std::string::npos)
        << Describe(result);
}

TEST_F(ContentCheckBreakTest, AFunctionWithoutAnUnlockRowIsRefused) {
    EditTableLines("FunctionUnlock", [](std::string& line) {
        // An emptied line is left out by EditTableLines, so the row disappears and leaves no blank
        // line behind.
        if (line.rfind("7,StoreFun,", 0) == 0) {
            line.clear();
        }
    });
    const ContentCheckResult result = CheckContent(folder.Path());
    ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
    EXPECT_EQ(result.errors[0].file, "tables/FunctionUnlock.csv");
    EXPECT_NE(result.errors[0].message.find("function StoreFun has no unlock row"), std::string::npos)
        << Describe(result);
}

TEST_F(ContentCheckBreakTest, StrictTemplatesReportEveryTemplateThatDoesNotResolve) {
    // The document has to go as well: a template counts as present if its document exists,
    // whatever the callback answers.
    fs::remove(folder.Path() / "templates" / "UI" / "StoreUI.json");
    ContentCheckOptions options;
    // Vouches for all other names, so StoreUI is the only one that can be reported.
    options.templateExists = [](const std::string& name) { return name != "UI/StoreUI"; };
    const ContentCheckResult result = CheckContent(folder.Path(), options);
    ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
    EXPECT_EQ(result.errors[0].file, "LocalData/Data/PreCreatedInfo.json");
    EXPECT_EQ(result.errors[0].jsonPath, "/uiAssets/storeUI/prefab");
}

// The build's check: every template name must have its document.
ContentCheckOptions BuildOptions() {
    ContentCheckOptions options;
    options.templateExists = [](const std::string&) { return false; }; // documents only
    return options;
}

TEST(ContentCheckTest, TheShippedContentPassesTheBuildsStrictCheckWithEveryTemplatePresent) {
    // The callback in BuildOptions vouches for nothing, so the pass rests on the documents alone.
    const ContentCheckResult result = CheckContent(ShippedContent(), BuildOptions());
    EXPECT_TRUE(result.ok()) << Describe(result);
    EXPECT_TRUE(result.unresolvedTemplates.empty()) << Describe(result);
}

TEST_F(ContentCheckBreakTest, AMissingBodyOrEffectDocumentFailsTheBuildsCheckNamingTheFileItNeeds) {
    struct Row {
        const char* document;
        const char* jsonPath;
    };
    // The paths point at the entries of PreCreatedInfo.json that name these templates, so
    // reordering its lists means updating the indexes here.
    const Row rows[] = {
        {"AI/Models/SAS_T", "/commonAssets/AIModelList/9/modelPrefab"},
        {"Fx/AddHealth", "/commonAssets/FxAddHealth/prefab"},
        {"Characters/Ragdoll/GSG_9_VB", "/shooterAssets/Character/5/radgollPrefab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.document);
        Fresh();
        // A template's name is its path under "templates" without the extension: "Fx/AddHealth" is
        // templates/Fx/AddHealth.json.
        fs::remove(folder.Path() / "templates" / (std::string(row.document) + ".json"));
        const ContentCheckResult result = CheckContent(folder.Path(), BuildOptions());
        ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
        EXPECT_EQ(result.errors[0].file, "LocalData/Data/PreCreatedInfo.json");
        EXPECT_EQ(result.errors[0].jsonPath, row.jsonPath);
        // Compares the whole message, for instance: no object template "Fx/AddHealth"
        // (templates/Fx/AddHealth.json).
        EXPECT_EQ(result.errors[0].message, "no object template \"" + std::string(row.document) +
                                                "\" (templates/" + row.document + ".json)");
    }
}

// A template holding a copy of another: a missing one, or one whose own document is bad, is a
// problem of the holder.
TEST_F(ContentCheckBreakTest, AnInstanceOfAMissingOrBrokenTemplateIsAProblemOfTheDocumentHoldingIt) {
    struct Row {
        const char* name;
        const char* held;
        const char* reported;
    };
    // In the first row the name has no document and the error gives the place in the holder. In
    // the second the document exists but is bad, and the holder's error passes on what is wrong
    // inside it.
    const Row rows[] = {
        {"missing", "Fx/Nowhere", "/children/0/template: no template \"Fx/Nowhere\""},
        {"broken", "Fx/Broken", "in a template it holds: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // Written for both rows, and not in the standard layout, so other errors are expected
        // beside the wanted one. The test therefore searches the full description and does not
        // count errors.
        std::ofstream(folder.Path() / "templates" / "Fx" / "Broken.json")
            << R"({"$type": "Template", "name": "Broken", "components": [{"$type": "MeshRenderer", "mesh": "Cone"}]})";
        std::ofstream(folder.Path() / "templates" / "Holder.json")
            << R"({"$type": "Template", "name": "Holder", "components": [], "children": [{"name": "Held", "template": ")"
            << row.held << R"("}]})";
        const ContentCheckResult result = CheckContent(folder.Path());
        const std::string described = Describe(result);
        EXPECT_NE(described.find("templates/Holder.json: "), std::string::npos) << described;
        EXPECT_NE(described.find(row.reported), std::string::npos) << described;
    }
}

TEST_F(ContentCheckBreakTest, ABehaviourGraphNamingAnUnknownActionIsReportedWithItsFileAndJsonPath) {
    kit::BehaviourRegistry registry; // the kit's own decisions only
    // Fresh does not copy this folder, and an ofstream creates no folders.
    fs::create_directories(folder.Path() / "behaviours");
    // The first state uses a decision the registry knows, and only the action of the second is
    // unknown. The text goes through the formatter so that its layout adds no second error.
    std::ofstream(folder.Path() / "behaviours" / "soldier.json") << JsonFormatting::Format(R"({
        "$type": "BehaviourGraph", "name": "soldier", "entry": "Patrol",
        "states": [{"name": "Patrol", "transitions": [
            {"decisions": [{"name": "Check FSM State", "stateIndex": 0}], "true": "Patrol"}]},
          {"name": "Fight", "actions": [{"name": "vPatrolAction Q"}]}]})");
    ContentCheckOptions options;
    // The options hold a pointer, so the registry must live until CheckContent returns.
    options.behaviours = &registry;
    const ContentCheckResult result = CheckContent(folder.Path(), options);
    ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
    EXPECT_EQ(result.errors[0].file, "behaviours/soldier.json");
    EXPECT_EQ(result.errors[0].jsonPath, "/states/1/actions/0/name");
    EXPECT_NE(result.errors[0].message.find("unknown action \"vPatrolAction Q\""), std::string::npos);
}

TEST_F(ContentCheckBreakTest, AnAnimationControllerNamingAnUnknownStateIsReportedWithItsFile) {
    // Replaces the Dagger controller. Its only state is "Ready", so both the default state "Aim"
    // and the target "Nowhere" are unknown, yet a single error is expected for the document.
    std::ofstream(folder.Path() / "Animators" / "Weapons" / "Dagger.json") << JsonFormatting::Format(R"({
        "name": "Dagger", "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "Aim", "states": [{"name": "Ready",
            "transitions": [{"to": "Nowhere"}]}]}]})");
    const ContentCheckResult result = CheckContent(folder.Path());
    ASSERT_EQ(result.errors.size(), 1u) << Describe(result);
    EXPECT_EQ(result.errors[0].file, "Animators/Weapons/Dagger.json");
}

// The game reads these documents with the readers contentcheck runs (the boot reads them all
// before the game starts), so the two refuse the same damaged files.
TEST_F(ContentCheckBreakTest, EachDamagedDocumentKindIsRefusedByTheGameAndByContentcheckAlike) {
    // The text of a whole member, name included, as InsertFirstMember wants it.
    const std::string deep = "\"deep\": " + std::string(100'000, '[') + std::string(100'000, ']');
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> damage;
        const char* where; // the JSON path, in the path field or the message
    };
    // Wraps a JSON edit as a `damage` function. The path passed to it is ignored because Edit
    // finds the file from the relative name. `change` is captured by value, as the parameter is
    // gone by the time a row runs.
    auto edit = [this](const char* relative, std::function<void(json&)> change) {
        return [this, relative, change](const fs::path&) { Edit(relative, change); };
    };
    // `where` is searched for in the whole text and need not be a path: for the animator without a
    // name it is part of the message.
    const Row rows[] = {
        {"an unknown key in a behaviour graph", "behaviours/Soldier.json",
         edit("behaviours/Soldier.json", [](json& d) { d["speed"] = 3; }), "/speed"},
        {"an unknown key in a behaviour graph's state", "behaviours/Soldier.json",
         edit("behaviours/Soldier.json", [](json& d) { d["states"][0]["loop"] = true; }), "/states/0/loop"},
        {"a 100,000-deep list under an unknown key", "behaviours/Soldier.json",
         [&deep](const fs::path& file) { InsertFirstMember(file, deep); }, "/deep"},
        {"an animator without a name", "Animators/AI/Soldier.json",
         edit("Animators/AI/Soldier.json", [](json& d) { d.erase("name"); }), "has no name"},
        {"an unknown key in an animator's state", "Animators/AI/Soldier.json",
         edit("Animators/AI/Soldier.json", [](json& d) { d["layers"][0]["states"][0]["colour"] = "red"; }),
         "/layers/0/states/0/colour"},
        {"a template without its components", "templates/AI/Models/Hostage.json",
         edit("templates/AI/Models/Hostage.json", [](json& d) { d.erase("components"); }), "/components"},
        {"a scene without its objects", "scenes/Blood.json",
         edit("scenes/Blood.json", [](json& d) { d.erase("objects"); }), "/objects"},
        {"a weapon asset without its firearms", "LocalData/Data/WeaponInfo.json",
         edit("LocalData/Data/WeaponInfo.json", [](json& d) { d.erase("shooterWeapons"); }),
         "/shooterWeapons"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // Added before the damage is done, since the first rows change a file in this folder.
        fs::copy(ShippedContent() / "behaviours", folder.Path() / "behaviours", fs::copy_options::recursive);
        row.damage(folder.Path() / row.file);

        const ContentCheckResult checked = CheckContent(folder.Path());
        const std::string problems = Describe(checked);
        EXPECT_NE(problems.find(std::string(row.file) + ": "), std::string::npos) << problems;
        EXPECT_NE(problems.find(row.where), std::string::npos) << problems;

        // A data asset is tested by loading it, the other kinds through the scan of the content
        // folder.
        const bool isAsset = std::string(row.file).starts_with("LocalData/");
        // Loading an asset gives no text, so a refusal is turned into the expected text and a
        // success into an empty one, which makes the search below fail. The other kinds return the
        // damage found, as text. The class is qualified with game:: because the function
        // ShippedContent above hides its name here.
        const std::string refused =
            isAsset ? (DataAssetDocuments::Load<WeaponInfo>(folder.Path() / row.file) ? "" : row.where)
                    : game::ShippedContent::FirstDamage(folder.Path(), folder.Path());
        EXPECT_NE(refused.find(row.where), std::string::npos) << "the game: " << refused;
        // For an asset `refused` is only the row's own text, which does not contain the file name.
        if (!isAsset) {
            EXPECT_NE(refused.find(row.file), std::string::npos) << refused;
        }
    }
}

} // namespace
} // namespace game::tools
