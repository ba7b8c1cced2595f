// Runs are repeatable from their seed: the random stream is seeded once at start, the seed is
// the first game line, and the same seed with the same input plays the same game.

#include "tests/flow/boot/BootFixture.h"

#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/math/Random.h"

#include <string>
#include <vector>

namespace game::testing_boot {
namespace {

// In the editor: the publisher kit stand-in lives for the process, so a second in-process run
// would find it already started; the executable starts it once per run.
class ReplayTest : public BootTest {
protected:
    ReplayTest() { inEditor = true; }

    struct Run {
        std::vector<std::string> gameLines;
        engine::RandomStream::State randomAfter;
    };

    // One launch on a fresh save folder through a first battle and a menu tap, then the end.
    Run Play(std::optional<int32_t> runSeed) {
        testing_support::ScratchFolder folder;
        seed = runSeed;
        input = engine::ScriptedInput::Parse("40 tap 0 200 300\n", "menu tap");
        engine::LogCapture log;
        LaunchWith(PackagedData(), folder.Path());
        RunSeconds(45.0);
        Run run{{}, engine::Random::state()};
        for (const engine::LogCapture::Line& line : log.Lines()) {
            if (line.channel == "game") {
                run.gameLines.push_back(line.message);
            }
        }
        Stop();
        return run;
    }
};

TEST_F(ReplayTest, TwoRunsWithTheSameSeedAndInputLogTheSameGame) {
    const Run first = Play(7);
    const Run second = Play(7);
    ASSERT_FALSE(first.gameLines.empty());
    EXPECT_EQ(first.gameLines.front(), "[0.000 s] random seed 7") << "the seed is the first game line";
    EXPECT_EQ(first.gameLines, second.gameLines);
    EXPECT_EQ(first.randomAfter, second.randomAfter) << "the same draws were made";
    EXPECT_NE(Play(8).randomAfter, first.randomAfter) << "the seed is what the stream starts from";
}

TEST_F(ReplayTest, WithoutASeedTheStreamStartsFromTheClock) {
    const int32_t fromClock = static_cast<int32_t>(1'700'000'000'000LL & 0x7fffffff);
    const Run run = Play(std::nullopt);
    EXPECT_EQ(run.gameLines.front(), "[0.000 s] random seed " + std::to_string(fromClock));
    EXPECT_EQ(run.randomAfter, Play(fromClock).randomAfter);
    clock.SetUnixSeconds(1'700'000'001);
    EXPECT_NE(Play(std::nullopt).gameLines.front(), run.gameLines.front()) << "a later start, another seed";
}

} // namespace
} // namespace game::testing_boot
