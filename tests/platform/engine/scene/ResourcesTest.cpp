/*
 * Checks how Resources turns a path and a type into an asset through three kinds of source: a
 * loader registered at one path, a loader for a whole type, and a template builder. Each test
 * registers its source, loads through it and compares the handles or the captured log lines. The
 * registry is reached through static calls and shared by the tests, so the fixture empties it
 * after each one.
 */
#include "platform/engine/scene/Resources.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

class ResourcesTest : public EngineTest {
protected:
    void TearDown() override {
        // Without this, a later test could still reach a loader whose captured locals are gone,
        // such as the one below that counts into loads by reference.
        Resources::ClearRegistry();
        EngineTest::TearDown();
    }
};

struct LevelData : Object {
    explicit LevelData(std::string name) : Object(std::move(name)) {}
    int enemies = 0;
};

struct OtherData : Object {
    OtherData() : Object("other") {}
};

struct Screen : Behaviour {};

// Holds a transform above it, as a moving part holds the space it moves in.
struct Anchored : Behaviour {
    Ref<Transform> anchor;
};

TEST_F(ResourcesTest, AnAssetIsLoadedOnceByItsLoaderAndFoundByPathAndType) {
    int loads = 0;
    Resources::Register("LocalData/Data/LevelData", [&] {
        ++loads;
        auto level = MakeRef<LevelData>("LevelData");
        level->enemies = 12;
        return Ref<Object>(level);
    });
    auto level = Resources::Load<LevelData>("LocalData/Data/LevelData");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->enemies, 12);
    // The same handle comes back and the counter stays at 1, so the second load is answered from
    // the first result.
    EXPECT_EQ(Resources::Load<LevelData>("LocalData/Data/LevelData"), level);
    EXPECT_EQ(loads, 1);
}

TEST_F(ResourcesTest, ATypeLoaderServesPathsThatNothingIsRegisteredAt) {
    Resources::AddTypeLoader<LevelData>([](std::string_view path) {
        // An empty Ref is how a type loader declines a path, here one outside "Levels/".
        return path.starts_with("Levels/") ? MakeRef<LevelData>(std::string(path)) : Ref<LevelData>();
    });
    auto level = Resources::Load<LevelData>("Levels/7");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name(), "Levels/7");
    EXPECT_EQ(Resources::Load<LevelData>("Levels/7"), level);
}

TEST_F(ResourcesTest, AMissOrAnAssetOfAnotherTypeYieldsNothingAndALogLine) {
    Resources::Register("Other", [] { return Ref<Object>(MakeRef<OtherData>()); });
    LogCapture log;
    EXPECT_FALSE(Resources::Load<LevelData>("Missing/Path"));
    EXPECT_TRUE(log.Contains("no LevelData at 'Missing/Path'"));
    // The path is found this time, so the log line names both types instead of reporting a miss.
    EXPECT_FALSE(Resources::Load<LevelData>("Other"));
    EXPECT_TRUE(log.Contains("'Other' is a OtherData, not a LevelData"));
}

TEST_F(ResourcesTest, LoadingAComponentTypeReturnsTheTemplatesComponent) {
    Resources::RegisterTemplate("UI/PauseUI", [] {
        auto root = GameObject::Create("PauseUI");
        root->AddComponent<Screen>();
        return root;
    });
    auto screen = Resources::Load<Screen>("UI/PauseUI");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->gameObject()->isTemplate());
    EXPECT_FALSE(screen->isActiveAndEnabled());
    auto request = Resources::LoadAsync<GameObject>("UI/PauseUI");
    // No frame has run since the call: the request is already complete when it is returned.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset, Ref<Object>(screen->gameObject()));
}

TEST_F(ResourcesTest, ATemplateLetGoOfIsFreedThoughAPartHoldsItsRoot) {
    std::weak_ptr<Object> root;
    std::weak_ptr<Object> child;
    Resources::RegisterTemplate("DynamicObstacle/Spike", [] {
        auto top = GameObject::Create("Spike");
        auto blade = GameObject::Create("Blade");
        blade->transform()->SetParent(top->transform());
        // The root reaches the blade through its transform and the blade points back up at the
        // root, a ring that plain reference counting could not free.
        blade->AddComponent<Anchored>()->anchor = top->transform();
        return top;
    });
    auto spike = Resources::Load<GameObject>("DynamicObstacle/Spike");
    ASSERT_TRUE(spike);
    root = spike.shared();
    child = spike->transform()->GetChild(0)->gameObject().shared();
    // The test's own handle must go first, or it would keep the root alive past UnloadAll and the
    // weak pointers would not expire.
    spike.reset();

    Resources::UnloadAll();
    EXPECT_TRUE(root.expired());
    EXPECT_TRUE(child.expired());
    EXPECT_TRUE(Resources::Load<GameObject>("DynamicObstacle/Spike")) << "built again on the next load";
}

} // namespace
} // namespace engine::test
