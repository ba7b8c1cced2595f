/*
 * Checks obstacle behaviour on objects assembled in code, so that distances, health and timings
 * are known exactly. A test builds the parts, hands a level record to the handle's Init, and then
 * drives them through Trigger, damage or frames. Doors are judged by where they move, barrels by
 * the health that bodies around them lose, and traps by the values that reach their parts. The
 * handle is the common entry point: Init spreads the record over the parts, and GetData collects
 * it again.
 */
#include "actors/obstacles/ObstacleHandle.h"

#include <gtest/gtest.h>

#include "actors/obstacles/ObstacleBomb.h"
#include "actors/obstacles/ObstacleDoor.h"
#include "actors/obstacles/ObstacleTraps.h"
#include "actors/traps/DamageSource.h"
#include "actors/traps/Trap.h"
#include "actors/traps/TrapAnimator.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class ObstacleTest : public kit_test::KitFixture {
protected:
    // A door obstacle: a handle on the root and a door part as its child.
    static Ref<ObstacleDoor> Door(Ref<ObstacleHandle>& handle, DoorAnimType type) {
        // The suffix matters: a later test expects the name to read MuMen once Init has run.
        auto root = GameObject::Create("MuMen(Clone)");
        handle = root->AddComponent<ObstacleHandle>();
        auto leaf = GameObject::Create("leaf");
        leaf->transform()->SetParent(root->transform(), false);
        // Nothing here links the door to the handle. Init and Trigger have to reach it through its
        // place below the root.
        auto door = leaf->AddComponent<ObstacleDoor>();
        door->type = type;
        // Only the axis is set. The length of the way stays at the door's default, which the
        // expected values show to be 2 units for sliding and 180 degrees for turning.
        door->axis = Vector3::forward();
        return door;
    }
    static LevelObstacleData DoorRecord(int32_t round, float progress) {
        LevelObstacleData record;
        record.objType = ObstacleObjectType::MuMen;
        record.type = ObstacleType::Animator;
        record.round = round;
        record.progress = progress;
        record.scale = Vector3::one();
        return record;
    }
};

TEST_F(ObstacleTest, ADoorsTargetIsItsSignedShareOfTheWayClampedToTheWhole) {
    struct Row {
        const char* name;
        DoorAnimType type;
        float progress;
        Vector3 position;
        float angle;
    };
    // Progress is limited to the range -1 to 1 and multiplied by the full way. So -0.5 gives -0.5
    // * 2 = -1 along z, 3.0 is cut to 1 and gives 2, and 0.5 gives 90 degrees.
    const Row rows[] = {
        {"half back slides one unit against its axis", DoorAnimType::Movement, -0.5f, {0, 0, -1}, 0.0f},
        {"three times the way slides the whole way", DoorAnimType::Movement, 3.0f, {0, 0, 2}, 0.0f},
        {"half turns a quarter", DoorAnimType::Rotate, 0.5f, {0, 0, 0}, 90.0f},
        {"back a whole turns half round the other way", DoorAnimType::Rotate, -1.0f, {0, 0, 0}, 180.0f},
    };
    for (const Row& row : rows) {
        Ref<ObstacleHandle> handle;
        auto door = Door(handle, row.type);
        handle->Init(DoorRecord(1, row.progress));
        if (row.type == DoorAnimType::Movement) {
            EXPECT_EQ(door->TargetPosition(Vector3::zero()), row.position) << row.name;
        } else {
            // The angle between two rotations has no sign, so a turn of -180 degrees is measured
            // as 180.
            const float angle =
                engine::Quaternion::Angle(engine::Quaternion::identity(), door->TargetRotation());
            EXPECT_NEAR(angle, row.angle, 1e-3f) << row.name;
        }
    }
}

// A step is 0.06 and the way is 2, so 33 steps reach 1.98 and the 34th covers the remaining 0.02.
// Trigger takes the first step itself, which is why 32 frames make 33 steps and one more frame
// ends the move.
TEST_F(ObstacleTest, ADoorArrivesOnItsThirtyFourthStep) {
    Ref<ObstacleHandle> handle;
    auto door = Door(handle, DoorAnimType::Movement);
    handle->Init(DoorRecord(2, 1.0f));
    handle->Trigger(2);
    EXPECT_NEAR(door->transform()->localPosition().z, 0.06f, 1e-4f); // the first step at once
    driver.RunFrames(32);
    EXPECT_LT(door->transform()->localPosition().z, 2.0f - 1e-3f); // 33 steps
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(door->transform()->localPosition().z, 2.0f);
    // Further frames must leave the door exactly at its target, with no overshoot.
    driver.RunFrames(5);
    EXPECT_FLOAT_EQ(door->transform()->localPosition().z, 2.0f);
}

TEST_F(ObstacleTest, OnlyADoorObstacleOfTheReachedRoundOpens) {
    struct Row {
        const char* name;
        ObstacleType type;
        int32_t round;
        int32_t reached;
        bool opens;
    };
    const Row rows[] = {
        {"its round", ObstacleType::Animator, 1, 1, true},
        {"another round", ObstacleType::Animator, 1, 2, false},
        {"a door of no round", ObstacleType::Animator, -1, -1, false},
        {"a negative round reached", ObstacleType::Animator, -1, -1, false},
        {"a plain obstacle", ObstacleType::Normal, 1, 1, false},
    };
    for (const Row& row : rows) {
        Ref<ObstacleHandle> handle;
        auto door = Door(handle, DoorAnimType::Movement);
        LevelObstacleData record = DoorRecord(row.round, 1.0f);
        record.type = row.type;
        handle->Init(record);
        handle->Trigger(row.reached);
        // Forty frames are more than the 34 steps a full opening needs. A door that opens
        // therefore ends at 2 and one that stays shut remains at 0, with the limit of 1 halfway
        // between.
        driver.RunFrames(40);
        EXPECT_EQ(door->transform()->localPosition().z > 1.0f, row.opens) << row.name;
    }
}

TEST_F(ObstacleTest, InitPlacesTheObstacleAndGetDataGivesItsRecordBack) {
    Ref<ObstacleHandle> handle;
    Door(handle, DoorAnimType::Rotate);
    LevelObstacleData record = DoorRecord(3, -0.25f);
    record.position = {1, 2, 3};
    record.rotate = {0, 90, 0};
    record.scale = {2, 2, 2};
    record.mergeGroup = 4;
    handle->Init(record);
    EXPECT_EQ(handle->owner().name(), "MuMen");
    const LevelObstacleData back = handle->GetData();
    EXPECT_EQ(back.position, record.position);
    // The rotation is compared with a tolerance, because angles that pass through a quaternion may
    // come back slightly changed. Position and scale are expected back exactly.
    EXPECT_NEAR(back.rotate.y, 90.0f, 1e-3f);
    EXPECT_EQ(back.scale, record.scale);
    EXPECT_EQ(back.type, record.type);
    EXPECT_EQ(back.objType, record.objType);
    EXPECT_EQ(back.round, 3);
    EXPECT_EQ(back.mergeGroup, 4);
    // The sign must survive the round trip, since it holds the direction in which the door opens.
    EXPECT_FLOAT_EQ(back.progress, -0.25f);
}

// barrel

class ObstacleBombTest : public ObstacleTest {
protected:
    Ref<ObstacleBomb> bomb;
    Ref<kit::HealthControllerBase> barrelHealth;

    void SetUp() override {
        ObstacleTest::SetUp();
        auto barrel = GameObject::Create("Youqitong01");
        barrel->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        barrelHealth = barrel->AddComponent<kit::HealthControllerBase>();
        bomb = barrel->AddComponent<ObstacleBomb>();
        bomb->minExplosionRadius = 2.0f;
        bomb->maxExplosionRadius = 6.0f;
        // The mask selects layer 9, the layer Body assigns. A target must match this mask and also
        // carry one of the tag names set below.
        bomb->applyDamageLayer = 1 << 9;
        bomb->SetTagNames({"Enemy"});
        barrel->AddComponent<ObstacleHandle>();
    }
    // Health and damage are the two values the barrel tests vary: zero health keeps damage from
    // setting the barrel off, and zero damage makes a blast that hurts nobody.
    void Init(int32_t health, int32_t damage) {
        LevelObstacleData record;
        record.objType = ObstacleObjectType::Youqitong01;
        record.type = ObstacleType::Bomb;
        record.health = health;
        record.explodDamage = damage;
        record.scale = Vector3::one();
        bomb->GetComponent<ObstacleHandle>()->Init(record);
    }
    // A body whose nearest bound point lies `distance` metres from the barrel, along x.
    static Ref<kit::HealthControllerBase> Body(const std::string& name, float distance) {
        auto object = GameObject::Create(name);
        object->SetLayer(9);
        object->SetTag("Enemy");
        // The box is 1 wide, so its centre is set half a unit further out to put the near face at
        // the requested distance: for 2.0 the centre is at 2.5 and the face at 2.0.
        object->transform()->SetPosition({distance + 0.5f, 0, 0});
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        auto health = object->AddComponent<kit::HealthControllerBase>();
        // Lost subtracts from the same 500, so the two numbers have to change together.
        health->maxHealth = 500.0f;
        health->ResetHealth();
        return health;
    }
    static float Lost(const Ref<kit::HealthControllerBase>& health) { return 500.0f - health->currentHealth; }
    // The hit names no attacker, so the credit to the player that the blast test expects comes
    // from the barrel and not from this shot.
    void Shoot(int32_t value) {
        kit::DamageInfo hit;
        hit.value = value;
        barrelHealth->TakeDamage(hit);
    }
};

// Damage is full up to the inner radius of 2 and falls in a straight line to zero at 6. At 4
// metres the share is (6 - 4) / (6 - 2) = 0.5, so 80 becomes 40; at 5 it is a quarter, or 20.
TEST_F(ObstacleBombTest, TheBlastFallsOffFromTheInnerToTheOuterRadiusAndIsCreditedToThePlayer) {
    Init(10, 80);
    auto inner = Body("inner", 2.0f);
    auto middle = Body("middle", 4.0f);
    auto outside = Body("outside", 7.0f);
    auto friendTag = Body("friend", 1.0f);
    // The body stays on layer 9 and stands within the inner radius, so the changed tag is the only
    // thing that spares it.
    friendTag->owner().SetTag("Player");
    Shoot(10);
    EXPECT_FLOAT_EQ(Lost(inner), 80.0f);
    EXPECT_FLOAT_EQ(Lost(middle), 40.0f);
    EXPECT_FLOAT_EQ(Lost(outside), 0.0f);
    EXPECT_FLOAT_EQ(Lost(friendTag), 0.0f); // untagged for the blast
    const kit::DamageInfo& hit = inner->lastDamage();
    EXPECT_EQ(hit.attacker, kit::Attacker::Player());
    EXPECT_EQ(hit.killWeapon, static_cast<int32_t>(KillWeaponType::Oil));
    EXPECT_FLOAT_EQ(bomb->GetPercentageForce(6.0f, 80.0f), 0.0f);
    EXPECT_FLOAT_EQ(bomb->GetPercentageForce(5.0f, 80.0f), 20.0f);
}

TEST_F(ObstacleBombTest, ABarrelExplodesOnceHurtsEachTargetOnceAndIsRemovedAfterATenthOfASecond) {
    Init(10, 80);
    auto target = Body("target", 2.0f);
    // With two colliders the same body can be found twice by the blast, yet it must lose 80 and
    // not 160.
    target->owner().AddComponent<engine::SphereCollider>()->SetRadius(0.5f); // a second collider
    Shoot(10);
    // The shot has already set the barrel off, so both of these calls must do nothing more.
    bomb->Explode();
    bomb->TriggerExplod(bomb->gameObject());
    EXPECT_FLOAT_EQ(Lost(target), 80.0f);
    EXPECT_TRUE(bomb->isTriggerExplod());
    auto barrel = bomb->gameObject();
    // The first wait ends at 0.05 seconds, before the removal is due at 0.1, and the second brings
    // the total to 0.15, past it.
    driver.RunSeconds(0.05);
    EXPECT_TRUE(engine::IsAlive(barrel));
    driver.RunSeconds(0.1);
    EXPECT_FALSE(engine::IsAlive(barrel));
}

TEST_F(ObstacleBombTest, ABarrelWithoutHealthNeverExplodesFromDamage) {
    // Zero health in the record means the barrel cannot be destroyed, so even a hit of 1000
    // neither triggers it nor harms the target beside it.
    Init(0, 80);
    auto target = Body("target", 2.0f);
    Shoot(1000);
    driver.RunSeconds(0.5);
    EXPECT_FALSE(bomb->isTriggerExplod());
    EXPECT_FLOAT_EQ(Lost(target), 0.0f);
}

TEST_F(ObstacleBombTest, ABarrelWithoutDamageHurtsNobodyButIsStillRemoved) {
    Init(10, 0);
    auto target = Body("target", 2.0f);
    auto barrel = bomb->gameObject();
    Shoot(10);
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Lost(target), 0.0f);
    EXPECT_FALSE(engine::IsAlive(barrel));
}

// traps

TEST_F(ObstacleTest, ATrapRecordSetsDamageTimingAndOnlyMatchingAnimatorLists) {
    auto root = GameObject::Create("TrapSawbladeSingle");
    // The root stays inactive until the trap, damage source and blades are wired together, so the
    // components do not start with half-filled fields.
    root->SetActive(false);
    auto trap = root->AddComponent<Trap>();
    auto damage = root->AddComponent<DamageSource>();
    auto saw = root->AddComponent<ObstacleTrapSawblade>();
    saw->trap = trap;
    saw->damageSrouce = damage;
    for (int i = 0; i < 3; ++i) {
        auto blade = GameObject::Create("blade" + std::to_string(i));
        blade->transform()->SetParent(root->transform(), false);
        auto animator = blade->AddComponent<TrapAnimator>();
        // The value 7 differs from the record's 3, which shows later whether the record was
        // applied.
        animator->duration = 7.0f;
        saw->animators.push_back(animator);
        // The trap and the sawblade list the same animators in the same order, so one delay can be
        // checked on both the trap's entries and the animators.
        trap->Mechanisms.push_back({animator, 0.0f});
        saw->transforms.push_back(blade->transform());
    }
    root->AddComponent<ObstacleHandle>();
    root->SetActive(true);

    LevelObstacleData record;
    record.objType = ObstacleObjectType::TrapSawbladeSingle;
    record.type = ObstacleType::TrapSawtooth;
    record.scale = Vector3::one();
    record.explodDamage = 35;
    record.cooldownDamage = 0.4f;
    record.sync = false;
    record.delay = 1.5f;
    // Lists are applied whole or not at all. Two entries against three blades leave each duration
    // at 7, while the transforms, three against three, are taken over in the same Init.
    record.animators.resize(2); // the template has three
    record.animators[0].duration = 3.0f;
    record.transforms.resize(3, {Vector3(0, 1, 0), Vector3::zero(), Vector3::one()});
    root->GetComponent<ObstacleHandle>()->Init(record);

    EXPECT_EQ(damage->damageValue(), 35);
    EXPECT_FLOAT_EQ(damage->tickCooldown, 0.4f);
    EXPECT_FALSE(trap->Sync);
    // The delay is a value of its own in the record, so it reaches the trap's entries even though
    // the animator list was passed over.
    for (const TrapMechanismElement& entry : trap->Mechanisms) {
        EXPECT_FLOAT_EQ(entry.Delay, 1.5f);
    }
    for (const auto& animator : saw->animators) {
        EXPECT_FLOAT_EQ(animator->duration, 7.0f);
    }
    EXPECT_EQ(saw->transforms[2]->localPosition(), Vector3(0, 1, 0));

    // Growing the list keeps the first entry's duration of 3 and adds a default third one. The
    // counts now match, so a second Init on the same handle applies the list.
    record.animators.resize(3);
    root->GetComponent<ObstacleHandle>()->Init(record);
    EXPECT_FLOAT_EQ(saw->animators[0]->duration, 3.0f);
    EXPECT_FLOAT_EQ(saw->animators[0]->nextActivate, 1.5f);
    // Reading the record back collects values that Init spread over the damage source, the
    // animators and the transforms.
    const LevelObstacleData back = root->GetComponent<ObstacleHandle>()->GetData();
    EXPECT_EQ(back.animators, record.animators);
    EXPECT_EQ(back.transforms, record.transforms);
    EXPECT_EQ(back.explodDamage, 35);
    EXPECT_FLOAT_EQ(back.delay, 1.5f);
}

} // namespace
