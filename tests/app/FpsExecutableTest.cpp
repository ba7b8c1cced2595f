// The game executable run as a player runs it: headless, with scripted touches at the places the
// README's Controls table gives, bad options, and two games on one save folder.

#include "tests/support/ScratchFolder.h"

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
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

TEST(FpsExecutableTest, APlayerHoldingTheReadmesFirePlaceShootsAndKills) {
    struct Row {
        const char* battle;
        int seed;
        std::string script;
    };
    const Row rows[] = {
        {"Mission:1", 1, SwayingFire(7.0, 925, 20, true)},
        // the floor starts from its buff choice's start button (640, 82)
        {"Skyscraper", 10, "6.9 tap 4 640 82\n" + SwayingFire(7.0, 960, -15, false)},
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
        EXPECT_GT(std::stoi(shots[1].str()), 10) << row.battle;
        EXPECT_NE(run.out.find("kill: Player killed"), std::string::npos) << row.battle << "\n" << run.out;
    }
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
