/*
 * Throws a grenade through its full cycle on a stepped engine and checks what comes out: sounds,
 * callbacks, the thrown body's velocity and the blast. SetUp registers the audio mixer and
 * explosive template, wires the grenade to its eye, parts and animators, then runs until the draw
 * is over. Tests then press, release or cancel by hand and advance frames, because throws and
 * callbacks arrive with the animation rather than inside the calls. The shared journal records
 * callback order, so its length also serves as a progress marker.
 */
#include "weapons/grenade/FPSThrowWeapon.h"

#include <memory>
#include <string>
#include <vector>

#include "core/framework/audio/AudioManager.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/Resources.h"
#include "tests/weapons/melee/MeleeFixture.h"
#include "weapons/grenade/FPSBulletExplode.h"

namespace game {
namespace {

// A grenade in TouchUp mode with the shipped controllers, an eye 1.6 m up looking along +z and
// an explosive template (a timed fuse on a gravity-free body, so the flight is straight). Every
// callback and sound goes to one journal.
class FPSThrowWeaponTest : public melee_test::ContentFixture {
protected:
    // The registry is filled by SetUp for every test, so it is emptied here and no mixer or
    // template carries over into the next one.
    void TearDown() override {
        ContentFixture::TearDown();
        engine::Resources::ClearRegistry();
    }
    void SetUp() override {
        ContentFixture::SetUp();
        // Registered before InitAudioSound, so the mixer path already resolves when audio starts.
        // The exposed parameter carries the name in EFFECT_MIXER and belongs to the Master group.
        engine::Resources::Register(AudioManager::EffectMixerPath, [] {
            auto mixer = engine::MakeRef<engine::AudioMixer>("Effects");
            mixer->ExposeParameter(AudioManager::EFFECT_MIXER, 0.0f, mixer->AddGroup("Master"));
            return engine::Ref<engine::Object>(mixer);
        });
        AudioManager::Instance()->InitAudioSound();
        AudioManager::Instance()->SetSoundVolume(1.0f);
        FPSThrowWeapon::RegisterAnimationEvents();
        engine::Resources::RegisterTemplate("Test/Explosive", [] {
            auto object = engine::GameObject::Create("Explosive");
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            auto bomb = object->AddComponent<FPSBulletExplode>();
            bomb->maxExplosionRadius = 3.0f;
            bomb->minExplosionRadius = 1.0f;
            // With the timer method the blast moment depends on triggerTime and not on what the
            // body touches, which lets a test measure the fuse.
            bomb->method = ExplosiveMethod::timer;
            return object;
        });
        auto eye = engine::GameObject::Create("Eye");
        eye->transform()->SetPosition({0.0f, 1.6f, 0.0f});
        auto object = engine::GameObject::Create("M67");
        grenade = object->AddComponent<FPSThrowWeapon>();
        grenade->playerCamera = eye->transform();
        grenade->weaponAnimator = Machine(object, "Animators/Weapons/M67");
        grenade->explosive = "Test/Explosive";
        // Both part pointers are filled through their addresses. Each needs a real object, since a
        // test later reads whether the bomb in the hand is still active.
        for (auto* part : {&grenade->throwBombObj, &grenade->throwBlotObj}) {
            *part = engine::GameObject::Create("Part");
            (*part)->transform()->SetParent(object->transform(), false);
        }
        grenade->pullpinClip = engine::MakeRef<engine::AudioClip>("PullPin", 0.5f);
        grenade->throwClip = engine::MakeRef<engine::AudioClip>("Throw", 0.5f);
        grenade->UpdateData(FPSThrowWeaponType::M67, "Player");
        grenade->fireMode = FPSFireInputMode::TouchUp;
        // These values reappear in the expectations: a force of 10 must give 10 m/s along z, and a
        // trigger time of 3 must give a blast 3 s after release.
        grenade->throwForce = 10.0f;
        grenade->triggerTime = 3.0f;
        grenade->weaponDamage = 80;
        // The first argument is a bit mask, while Target takes a layer number: 1 << 15 admits
        // layer 15.
        grenade->SetLayerAndTags(1 << 15, {"Enemy"}, {});
        grenade->UpdateAnimator(Machine(engine::GameObject::Create("Arms"), "Animators/Arms/M67"));
        // The callbacks capture the fixture and write one word each, so a single vector comparison
        // checks both their order and that none fired twice.
        grenade->onAttackBegin = [this] { journal.push_back("begin"); };
        grenade->onThrow = [this] { journal.push_back("thrown"); };
        grenade->onThrowEnd = [this] { journal.push_back("throw end"); };
        grenade->onAttackEnd = [this] { journal.push_back("end"); };
        driver.RunSeconds(0.6); // the draw ends in "Aim"
    }
    bool Playing(const char* clip) const {
        return AudioManager::Instance()->IsPlaying(clip, AudioManager::AUDIO_FX_MUSK);
    }

    engine::Ref<FPSThrowWeapon> grenade;
    std::vector<std::string> journal;
};

TEST_F(FPSThrowWeaponTest, PressPullsThePinReleaseThrowsAlongTheViewAndTheFuseRunsFromTheRelease) {
    // The enemy stands at eye height straight ahead, in the line of flight. Its 1000 health
    // outlasts a weapon damage of 80, so it is still there to be read after the blast.
    auto enemy = Target("Enemy", 15, {0.0f, 1.6f, 6.0f}, 1000.0f);
    ASSERT_TRUE(grenade->CanAttack());
    grenade->AttackBegin();
    EXPECT_TRUE(Playing("PullPin"));
    driver.RunFrames(2);
    EXPECT_TRUE(grenade->CanAttack()) << "holding the pulled pin still aims";
    grenade->Attack();
    grenade->AttackEnd();
    EXPECT_TRUE(Playing("Throw"));
    // The callbacks come in the order begin, end, thrown, so three entries mean that the grenade
    // has left the hand. Only then is there an explosive to find; at() would throw on an empty
    // result.
    ASSERT_TRUE(driver.RunUntil([this] { return journal.size() >= 3; }, 120));
    const engine::Ref<FPSBulletExplode> thrown = engine::Object::FindObjectsOfType<FPSBulletExplode>().at(0);
    EXPECT_FALSE(grenade->throwBombObj->activeSelf()) << "the hand is empty";
    EXPECT_FALSE(grenade->CanAttack()) << "the next throw waits";
    // Taken in the frame in which the throw was reported, this is the zero point for the fuse
    // measurement below.
    const float released = engine::Time::time();
    // Six frames of 1/60 s at 10 m/s cover about 1 m, well short of the enemy, so the velocity is
    // read in free flight.
    driver.RunFrames(6);
    const engine::Vector3 velocity = thrown->gameObject()->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(velocity.z, 10.0f, 0.01f);
    EXPECT_NEAR(velocity.y, 0.0f, 0.01f);
    // The limit of 400 frames is about 6.7 s, more than twice the fuse, so a blast that never
    // comes fails here instead of hanging the test.
    ASSERT_TRUE(driver.RunUntil([&] { return enemy->currentHealth < 1000.0f; }, 400));
    // The tolerance of 0.05 s is three frames, room for the frame in which the fuse runs out and
    // the one in which the loss is noticed.
    EXPECT_NEAR(engine::Time::time() - released, 3.0f, 0.05f);
    EXPECT_EQ(enemy->lastDamage().attacker, kit::Attacker::Player());
    ASSERT_TRUE(driver.RunUntil([this] { return journal.size() == 4; }, 120));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "thrown", "throw end"}));
}

TEST_F(FPSThrowWeaponTest, ACancelledPinGoesBackWithoutAThrowOrItsSound) {
    grenade->AttackBegin();
    // Cancelling comes before the release, so the AttackEnd that follows must find nothing to
    // throw. The journal still expects exactly one end for the pair of calls.
    grenade->CancelAttack();
    grenade->AttackEnd();
    driver.RunSeconds(1.5);
    EXPECT_FALSE(Playing("Throw"));
    EXPECT_TRUE(engine::Object::FindObjectsOfType<FPSBulletExplode>().empty());
    EXPECT_TRUE(grenade->weaponAnimator->GetCurrentAnimatorStateInfo(0).IsName("Aim"));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
}

// The manager's callbacks may hold what holds the grenade; here they hold the grenade itself.
TEST_F(FPSThrowWeaponTest, ADestroyedGrenadeWhoseCallbacksHoldItIsFreed) {
    // Each copy of the reference inside a callback makes a cycle: grenade, callback, grenade.
    // Counting alone would never free it, so destruction has to drop the callbacks.
    for (auto* callback :
         {&grenade->onThrow, &grenade->onThrowEnd, &grenade->onAttackBegin, &grenade->onAttackEnd}) {
        *callback = [held = grenade] { held->throwForce = 0.0f; };
    }
    // Set apart from the loop because this callback takes an argument and so has another type.
    grenade->onActionEnd = [held = grenade](FPSWeaponSpecialType) { held->throwForce = 0.0f; };
    // The weak pointer does not keep the grenade alive. Once the object is destroyed and the
    // fixture's own reference reset, only an uncleared callback could still hold it.
    const std::weak_ptr<engine::Object> watch = grenade.shared();
    engine::Object::DestroyImmediate(grenade->gameObject());
    grenade.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace game
