// The game executable run as a player runs it: headless, with scripted touches at the places the
// README's Controls table gives, bad options, two games on one save folder, and a campaign win
// from a new save checked against the saved game.

#include "platform/engine/save/SaveStore.h"
#include "tests/support/ScratchFolder.h"

#include <csignal>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ScratchFolder;

const std::string Executable = std::string(FPS_BINARY_DIR) + "/app/fps";

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game with `arguments` to its end; its output is kept in `folder`.
GameRun RunGame(const ScratchFolder& folder, const std::string& arguments) {
    const std::string out = folder.File("out.txt");
    const std::string err = folder.File("err.txt");
    const std::string command = Executable + " " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    GameRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

void WriteScript(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// A player's script at the README's places: hold fire (1140, 230) with one finger while another
// turns on the look pad (to the left, then sways to and fro across the soldiers' line), with
// the stick (200, 180) pushed right first on campaign level 1 to step out from behind the low
// wall. A headless run is exactly repeatable for a seed, so each row's seed names a run in
// which the player kills.
std::string SwayingFire(double start, int turnTo, int sway, bool stepRight) {
    std::ostringstream script;
    script << "# hold fire with finger 1, turn with finger 2\n";
    if (stepRight) {
        script << start << " down 3 200 180\n"
               << start + 0.05 << " move 3 255 180\n"
               << start + 0.8 << " up 3 255 180\n";
        start += 1.0;
    }
    script << start << " drag 2 1000 360 " << turnTo << " 360 0.5\n" << start + 0.6 << " down 1 1140 230\n";
    double t = start + 0.8;
    for (int i = 0; i < 20; ++i, t += 2.5) {
        const int from = i % 2 == 0 ? 1000 : 1000 + sway;
        const int to = i % 2 == 0 ? 1000 + sway : 1000;
        script << t << " drag 2 " << from << " 360 " << to << " 360 2.4\n";
    }
    return script.str();
}

// A patient player on campaign level 1: the sniper rifle (slot 2 at 640, 60), its scope (the
// special at 960, 230), a turn a little right and up over the low wall in front, then fire (1140,
// 230) held; the rifle fires each time it is ready. At 55 s the result screen's "next" (640, 130).
const std::string SniperBehindTheWall = "7 tap 5 640 60\n"
                                        "7.8 tap 5 960 230\n"
                                        "8.3 drag 2 1000 360 1022 363 0.5\n"
                                        "8.9 down 1 1140 230\n"
                                        "45 up 1 1140 230\n"
                                        "55 tap 6 640 130\n";

TEST(FpsExecutableTest, APlayerHoldingTheReadmesFirePlaceShootsAndKills) {
    struct Row {
        const char* battle;
        int seed;
        std::string script;
    };
    const Row rows[] = {
        {"Mission:1", 1, SniperBehindTheWall},
        // the floor starts from its buff choice's start button (640, 82)
        {"Skyscraper", 15, "6.9 tap 4 640 82\n" + SwayingFire(7.0, 960, -15, false)},
    };
    for (const Row& row : rows) {
        ScratchFolder folder;
        WriteScript(folder.Path() / "touches.txt", row.script);
        const GameRun run = RunGame(folder, "--headless --seconds 60 --seed " + std::to_string(row.seed) +
                                                " --save " + folder.File("save") + " --battle " + row.battle +
                                                " --input " + folder.File("touches.txt"));
        ASSERT_EQ(run.status, 0) << row.battle << ": " << run.err;
        std::smatch shots;
        ASSERT_TRUE(std::regex_search(run.out, shots, std::regex(R"(shots: (\d+) fired by the player)")))
            << row.battle << ": the battle did not end\n"
            << run.out;
        EXPECT_GE(std::stoi(shots[1].str()), 5) << row.battle;
        EXPECT_NE(run.out.find("kill: Player killed"), std::string::npos) << row.battle << "\n" << run.out;
    }
}

// What one campaign battle's log says the player did and was paid.
struct BattleLog {
    bool won = false;
    int kills = 0;
    int headShots = 0;
    int stars = -1;
    int earned = -1;
    int settledKills = -1;
    int total = -1;
};

BattleLog ReadBattleLog(const std::string& out) {
    BattleLog log;
    log.won = out.find("battle end: VBWin") != std::string::npos;
    const std::regex kill(R"(kill: Player killed \S+ with \S+( head shot)?)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), kill); it != std::sregex_iterator(); ++it) {
        ++log.kills;
        log.headShots += (*it)[1].matched ? 1 : 0;
    }
    std::smatch settled;
    if (std::regex_search(out, settled,
                          std::regex(R"(settlement: stars (\d+) gold (\d+) kills (\d+) total (\d+))"))) {
        log.stars = std::stoi(settled[1].str());
        log.earned = std::stoi(settled[2].str());
        log.settledKills = std::stoi(settled[3].str());
        log.total = std::stoi(settled[4].str());
    }
    return log;
}

// The game-constant row of the shipped tables, by column name.
std::map<std::string, int> GameConstants() {
    std::ifstream in(std::string(FPS_SOURCE_DIR) + "/content/tables/GameConst.csv");
    std::string header;
    std::string first;
    std::getline(in, header);
    std::getline(in, first);
    std::map<std::string, int> row;
    std::stringstream names(header);
    std::stringstream values(first);
    for (std::string name, value; std::getline(names, name, ',') && std::getline(values, value, ',');) {
        row[name] = std::stoi(value);
    }
    return row;
}

// A campaign battle pays its kills and head shots; a win also pays each star and the crown
// the level had not had before.
TEST(FpsExecutableTest, ACampaignWinFromANewSavePaysByTheRuleAndAReplayPaysNoFirstTimeRewardAgain) {
    ScratchFolder folder;
    WriteScript(folder.Path() / "touches.txt", SniperBehindTheWall);
    const std::string options = "--headless --seconds 70 --seed 1 --save " + folder.File("save") +
                                " --input " + folder.File("touches.txt");
    std::map<std::string, int> pay = GameConstants();
    const int starRewards[] = {pay["Star1Rewrad"], pay["Star2Rewrad"], pay["Star3Rewrad"]};

    const GameRun first = RunGame(folder, options); // a first launch plays campaign level 1
    ASSERT_EQ(first.status, 0) << first.err;
    const BattleLog won = ReadBattleLog(first.out);
    ASSERT_TRUE(won.won) << first.out;
    EXPECT_EQ(won.kills, won.settledKills);
    EXPECT_GE(won.stars, 1);
    // the result screen's "next" goes to the menu
    const std::size_t closed = first.out.find("screen closed: BattleResUI");
    ASSERT_NE(closed, std::string::npos) << first.out;
    EXPECT_NE(first.out.find("scene loaded: GameMain", closed), std::string::npos) << first.out;

    int crown = 0;
    {
        engine::SaveStore store(folder.File("save") + "/save.db");
        const nlohmann::json level = store.Load<nlohmann::json>("ZQ_LevelStarState").at("1");
        EXPECT_EQ(level.at("starCount").get<int>(), won.stars);
        crown = level.at("isCrown").get<bool>() ? pay["CrownReward"] : 0;
        int expected = won.kills * pay["KillReward"] + won.headShots * pay["HeadshotReward"] + crown;
        for (int star = 0; star < won.stars; ++star) {
            expected += starRewards[star];
        }
        EXPECT_EQ(won.earned, expected);
        EXPECT_EQ(won.total, expected) << "a new save starts without gold";
        EXPECT_EQ(store.Load<int32_t>("ZQ_PlayerGold"), expected);
        EXPECT_EQ(store.Load<int32_t>("ZQ_CurrentLevel"), 2);
        EXPECT_EQ(store.Load<int32_t>("ZQ_KillCount"), won.kills);
    }

    const GameRun again = RunGame(folder, options + " --battle Mission:1");
    ASSERT_EQ(again.status, 0) << again.err;
    const BattleLog replay = ReadBattleLog(again.out);
    ASSERT_TRUE(replay.won) << again.out;
    EXPECT_EQ(replay.stars, won.stars);
    EXPECT_EQ(replay.earned, replay.kills * pay["KillReward"] + replay.headShots * pay["HeadshotReward"])
        << "the stars and the crown were paid the first time";
    engine::SaveStore store(folder.File("save") + "/save.db");
    EXPECT_EQ(store.Load<int32_t>("ZQ_PlayerGold"), won.earned + replay.earned);
    EXPECT_EQ(replay.total, won.earned + replay.earned);
    EXPECT_EQ(store.Load<int32_t>("ZQ_CurrentLevel"), 2);
    EXPECT_EQ(store.Load<int32_t>("ZQ_KillCount"), won.kills + replay.kills);
    EXPECT_EQ(store.Load<nlohmann::json>("ZQ_LevelStarState").at("1").at("starCount").get<int>(), won.stars);
}

TEST(FpsExecutableTest, ABattleChoicePastTheContentIsRefusedWithItsRange) {
    struct Row {
        const char* battle;
        const char* message;
    };
    const Row rows[] = {
        {"PVPTeam:99", "--battle PVPTeam:99: the mode's maps are 1 to "},
        {"PVPZombie:3", "--battle PVPZombie:3: the mode's maps are 1 to "},
        {"Mission:999", "--battle Mission:999: the campaign's levels are 1 to 10"},
    };
    for (const Row& row : rows) {
        ScratchFolder folder;
        const GameRun run = RunGame(folder, "--headless --seconds 30 --seed 1 --save " + folder.File("save") +
                                                " --battle " + row.battle);
        EXPECT_EQ(run.status, 2) << row.battle;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << row.battle << ": " << run.err;
        EXPECT_EQ(run.out.find("battle start"), std::string::npos) << row.battle << " played a battle";
    }
}

TEST(FpsExecutableTest, OneGameAtATimeHoldsASaveFolderAndAKilledGameLetsItGo) {
    ScratchFolder folder;
    const std::string save = folder.File("save");
    const std::string firstOut = folder.File("first.txt");
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const std::string command = "exec " + Executable + " --headless --seconds 1000000 --seed 1 --save " +
                                    save + " >" + firstOut + " 2>/dev/null";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The lock is taken before the first line is printed.
    for (int wait = 0; wait < 200 && ReadFile(firstOut).find("fps: data") == std::string::npos; ++wait) {
        usleep(50'000);
    }
    ASSERT_NE(ReadFile(firstOut).find("fps: data"), std::string::npos) << "the first game did not start";

    const GameRun second = RunGame(folder, "--headless --seconds 1 --save " + save);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("boot:"), std::string::npos) << "the second game read the save";

    ASSERT_EQ(kill(first, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    const GameRun third = RunGame(folder, "--headless --seconds 1 --save " + save);
    EXPECT_EQ(third.status, 0) << third.err;
}

} // namespace
