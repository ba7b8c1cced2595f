/*
 * Checks three kinds of singleton that are made on first use: a component whose carrier object
 * outlives scene loads, one whose carrier dies with its scene, and a plain class without a game
 * object. The fixture resets the runtime and registers a second scene, and the tests compare the
 * instance held before a scene load or a destruction with the one returned afterwards.
 */
#include "core/framework/singletons/PersistentSingleton.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/singletons/Singleton.h"
#include "core/framework/singletons/SingletonT.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

// A manager that records what its creation callback saw.
class RecordingManager : public PersistentSingleton<RecordingManager> {
public:
    static constexpr std::string_view typeName = "RecordingManager";

    void Awake() override { instanceWasSetInAwake = static_cast<bool>(_instance); }

    // Starts as true so that the test also fails if Awake never runs; only an Awake that finds no
    // instance yet turns it false.
    bool instanceWasSetInAwake = true;
    int counter = 0;
};

class SceneManagerOfTest : public Singleton<SceneManagerOfTest> {
public:
    static constexpr std::string_view typeName = "SceneManagerOfTest";
};

class Settings : public SingletonT<Settings> {
public:
    int value = 0;

private:
    // The base makes the object, so it needs access to the private constructor; without this line
    // Instance() would not compile.
    friend class SingletonT<Settings>;
    Settings() = default;
};

static_assert(detail::CompilerSimpleNameOf<RecordingManager>() == "RecordingManager");
static_assert(detail::CompilerSimpleNameOf<engine::GameObject>() == "GameObject");
static_assert(detail::CompilerSimpleNameOf<PersistentSingleton<RecordingManager>>().empty(),
              "a class template's name is not read");

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // The scene's only content is a named object, whose presence tells LoadNextScene that the
        // switch took place.
        engine::SceneManager::RegisterScene("SingletonTest.Next",
                                            [] { engine::GameObject::Create("SceneObject"); });
    }
    void TearDown() override { engine::SceneManager::UnregisterScene("SingletonTest.Next"); }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
    // test that called it.
    void LoadNextScene() {
        engine::SceneManager::LoadScene("SingletonTest.Next");
        driver.RunFrames(1);
        ASSERT_TRUE(engine::GameObject::Find("SceneObject")) << "the next scene is active";
    }

    engine::HeadlessDriver driver;
};

TEST_F(Singletons, TheFirstUseMakesOneCarrierThatOutlivesSceneLoads) {
    const engine::Ref<RecordingManager> first = RecordingManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->instanceWasSetInAwake) << "the creation callback runs before the instance is set";
    // The carrier is named after its type, in upper case between double underscores.
    EXPECT_EQ(first->gameObject()->name(), "__RECORDINGMANAGER__");
    EXPECT_EQ(RecordingManager::Instance(), first);

    LoadNextScene();
    EXPECT_EQ(RecordingManager::Instance(), first);
    EXPECT_TRUE(engine::GameObject::Find("__RECORDINGMANAGER__"));
    // Counting the components catches a second carrier, which comparing references alone would not
    // reveal.
    EXPECT_EQ(engine::Object::FindObjectsOfType<RecordingManager>().size(), 1u);

    EXPECT_EQ(PoolManager::Instance()->gameObject()->name(), "__POOLMANAGER__");
}

TEST_F(Singletons, ADestroyedInstanceIsReplacedByAFreshOne) {
    const engine::Ref<RecordingManager> first = RecordingManager::Instance();
    first->counter = 5;
    // The id is read while the carrier still exists, as it is needed for the comparison after the
    // destruction.
    const int32_t firstCarrier = first->gameObject()->GetInstanceID();
    engine::Object::DestroyImmediate(first->gameObject());

    const engine::Ref<RecordingManager> second = RecordingManager::Instance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(second->gameObject()->GetInstanceID(), firstCarrier);
    EXPECT_EQ(second->gameObject()->name(), "__RECORDINGMANAGER__");
    EXPECT_EQ(second->counter, 0);
}

TEST_F(Singletons, AComponentPlacedByHandIsNotTheInstance) {
    const engine::Ref<RecordingManager> placed =
        engine::GameObject::Create("Placed")->AddComponent<RecordingManager>();
    // Instance() does not adopt the placed component but makes its own beside it. That call has to
    // come before the count, which then finds two.
    EXPECT_NE(RecordingManager::Instance(), placed);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RecordingManager>().size(), 2u);
}

TEST_F(Singletons, TheSceneSingletonDiesWithItsScene) {
    const engine::Ref<SceneManagerOfTest> first = SceneManagerOfTest::Instance();
    EXPECT_EQ(first->gameObject()->name(), "__SCENEMANAGEROFTEST__");
    EXPECT_EQ(SceneManagerOfTest::Instance(), first);

    LoadNextScene();
    // The variable still holds its reference, but a reference to a destroyed component tests as
    // false.
    EXPECT_FALSE(first);
    const engine::Ref<SceneManagerOfTest> second = SceneManagerOfTest::Instance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST(SingletonPlainClass, IsMadeOnceThroughItsNonPublicConstructor) {
    Settings& first = Settings::Instance();
    first.value = 3;
    // Equal addresses show that it is the same object, not an equal copy, so the 3 written through
    // one reference is read back through another call.
    EXPECT_EQ(&Settings::Instance(), &first);
    EXPECT_EQ(Settings::Instance().value, 3);
}

} // namespace
} // namespace game
