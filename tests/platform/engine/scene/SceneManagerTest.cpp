/*
 * Checks when SceneManager swaps scenes, in what order objects wake, and which of them survive. A
 * load call only files a request; the swap happens when HeadlessDriver runs a frame, so the tests
 * look at the world after RunFrames. Recorder components and the scene-loaded callback write into
 * one shared list of calls, which gives the order across objects.
 */
#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public EngineTest {
protected:
    void TearDown() override {
        // The id is still 0 in tests that add no callback, so this call must accept an id that was
        // never handed out.
        SceneManager::RemoveSceneLoaded(callbackId);
        SceneManager::ClearRegistry();
        EngineTest::TearDown();
    }
    int32_t callbackId = 0;
};

TEST_F(SceneManagerTest, LoadingASceneReplacesTheActiveOneAndKeepsDontDestroyOnLoadRoots) {
    SceneManager::RegisterScene("Battle", [] {
        auto first = GameObject::Create("First")->AddComponent<Recorder>();
        // Awake of First runs after Second exists: the scene is complete before it wakes.
        first->actions["Awake"] = [](Recorder&) {
            Calls().push_back(GameObject::Find("Second") ? "sees Second" : "alone");
        };
        GameObject::Create("Second")->AddComponent<Recorder>();
    });
    // The id is kept in the fixture so that teardown removes the callback even when the test ends
    // early.
    callbackId = SceneManager::AddSceneLoaded(
        [](Scene scene, LoadSceneMode) { Calls().push_back("loaded " + scene.name()); });
    auto old = GameObject::Create("Old");
    old->AddComponent<Recorder>();
    auto kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>();
    // Only the parent is marked below; the child has to survive because it hangs under a kept
    // root.
    auto keptChild = GameObject::Create("KeptChild");
    keptChild->transform()->SetParent(kept->transform());
    Object::DontDestroyOnLoad(kept);
    // Drops the calls recorded during setup, so that the list compared below begins with the load
    // itself.
    TakeCalls();

    SceneManager::LoadScene("Battle");
    EXPECT_TRUE(old) << "the load happens at the next frame";
    HeadlessDriver().RunFrames(1);

    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Battle");
    EXPECT_EQ(kept->scene(), SceneManager::GetDontDestroyOnLoadScene());
    std::vector<std::string> calls = TakeCalls();
    // Only the first nine calls are fixed; what follows in the same frame is left open. If fewer
    // arrive, resize pads with empty strings and the comparison fails.
    calls.resize(9);
    EXPECT_THAT(calls,
                ElementsAre("Old.OnDisable", "Old.OnDestroy", "First.Awake", "sees Second", "First.OnEnable",
                            "Second.Awake", "Second.OnEnable", "loaded Battle", "Kept.Start"));
}

TEST_F(SceneManagerTest, AnUnknownSceneIsReportedAndChangesNothing) {
    auto stays = GameObject::Create("Stays");
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    HeadlessDriver().RunFrames(1);
    // Checked after a frame has run, since a load wrongly accepted would only destroy the object
    // then.
    EXPECT_TRUE(stays);
    EXPECT_TRUE(log.Contains("no scene is registered as 'Nowhere'"));
}

TEST_F(SceneManagerTest, AnAsyncLoadHeldByAllowSceneActivationStaysAtNinetyPercent) {
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("MenuRoot"); });
    auto operation = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(operation);
    operation->allowSceneActivation = false;
    HeadlessDriver driver;
    // One frame is enough for a load that is free to finish, as the second half shows, so after
    // three it is the flag that holds this one back.
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(GameObject::Find("MenuRoot"));

    operation->allowSceneActivation = true;
    driver.RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
}

TEST_F(SceneManagerTest, ScenesUnknownToTheRegistryAreAskedOfTheSources) {
    // The return type is spelled out because the two returns differ, nullopt and a lambda, and
    // could not be deduced to one type. Returning nullopt means this source does not know the
    // name.
    SceneManager::AddSceneSource([](std::string_view name) -> std::optional<SceneManager::Builder> {
        if (name != "Level_3") {
            return std::nullopt;
        }
        return [] { GameObject::Create("FromDocument"); };
    });
    // The name was never passed to RegisterScene, so a true answer shows that IsRegistered asks
    // the sources too.
    EXPECT_TRUE(SceneManager::IsRegistered("Level_3"));
    SceneManager::LoadScene("Level_3");
    HeadlessDriver().RunFrames(1);
    EXPECT_TRUE(GameObject::Find("FromDocument"));
}

TEST_F(SceneManagerTest, DontDestroyOnLoadOfAChildIsReportedAndKeepsNothing) {
    SceneManager::RegisterScene("Next", [] {});
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    LogCapture log;
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("'Child' is not a root object"));
    SceneManager::LoadScene("Next");
    HeadlessDriver().RunFrames(1);
    // The refused call leaves the child under its parent in the active scene, so both go when
    // "Next" replaces it.
    EXPECT_FALSE(child);
}

} // namespace
} // namespace engine::test
