// The shipped obstacle templates, built from their documents and set up from level records.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actors/obstacles/LevelObjectComponents.h"
#include "actors/obstacles/ObstacleHandle.h"
#include "core/framework/utils/EnumNames.h"
#include "data/enums/KillWeaponType.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class ObstacleTemplatesTest : public kit_test::KitFixture {
protected:
    // The floor has to be laid before the navigation mesh is built over it, and component types
    // and templates are registered before a test loads an obstacle.
    void SetUp() override {
        KitFixture::SetUp();
        LevelObjectComponents::Register();
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
        Floor();
        BuildNavMesh();
    }
    // Builds an obstacle the way a level does, from a template and a record. The result is null
    // when the template does not load or carries no handle, and Init runs only when there is one.
    static Ref<ObstacleHandle> Place(ObstacleObjectType objType, ObstacleType type) {
        // The enumerator's name is the template's file name: TrapLaser loads
        // DynamicObstacle/TrapLaser. Renaming either one alone breaks the lookup.
        auto prefab = engine::Resources::Load<GameObject>("DynamicObstacle/" + EnumName(objType));
        if (!prefab) {
            return nullptr;
        }
        auto root = GameObject::Create("LevelObstacleRoot");
        auto obstacle = engine::Object::Instantiate(prefab, root->transform(), false);
        LevelObstacleData record;
        record.objType = objType;
        record.type = type;
        record.scale = Vector3::one();
        // Tests below rely on these two values: 30 is the damage they expect a body to lose, and
        // 10 is the health that a single shot of 10 uses up.
        record.explodDamage = 30;
        record.health = 10;
        record.cooldownDamage = 0.3f;
        record.maxDistance = 8.0f;
        record.sync = true;
        auto handle = obstacle->GetComponent<ObstacleHandle>();
        if (handle) {
            handle->Init(record);
        }
        return handle;
    }
    static Ref<kit::AIControllerBase> Soldier(Vector3 position) {
        auto body = Body<kit::AIControllerBase>("soldier", position);
        body->BeginLife();
        // The maximum is raised before ResetHealth so that the body starts full at 1000. That
        // outlasts a long exposure: a hit of 30 every 0.3 seconds for 6 seconds comes to about
        // 600.
        body->maxHealth = 1000.0f;
        body->ResetHealth();
        return body;
    }
};

TEST_F(ObstacleTemplatesTest, EveryObstacleTypeHasATemplateWithAHandleOfItsType) {
    // Walking the enum itself means that a new enumerator without a template fails here with its
    // name.
    for (ObstacleObjectType objType : EnumValues<ObstacleObjectType>()) {
        auto prefab = engine::Resources::Load<GameObject>("DynamicObstacle/" + EnumName(objType));
        ASSERT_TRUE(prefab) << EnumName(objType);
        auto handle = prefab->GetComponent<ObstacleHandle>();
        ASSERT_TRUE(handle) << EnumName(objType);
        EXPECT_EQ(handle->objType, objType) << EnumName(objType);
    }
}

TEST_F(ObstacleTemplatesTest, EveryObstacleCopyThatRanIsFreedWhenDestroyed) {
    for (ObstacleObjectType objType : EnumValues<ObstacleObjectType>()) {
        auto prefab = engine::Resources::Load<GameObject>("DynamicObstacle/" + EnumName(objType));
        ASSERT_TRUE(prefab) << EnumName(objType);
        // The type comes from the template's own handle, so the record given to Init agrees with
        // the kind of obstacle being placed.
        Ref<ObstacleHandle> handle = Place(objType, prefab->GetComponent<ObstacleHandle>()->type);
        ASSERT_TRUE(handle) << EnumName(objType);
        // Place returns only the handle, so the root it created is found again by name. Destroying
        // that root takes the obstacle below it along.
        Ref<GameObject> root = GameObject::Find("LevelObstacleRoot");
        driver.RunSeconds(0.5);
        // The weak pointer observes the object without keeping it alive. The handle and root
        // references are cleared for the same reason: a strong reference left here would look like
        // a leak. The half second of running beforehand gives the obstacle's components the chance
        // to take references of their own.
        const std::weak_ptr<GameObject> watch = handle->gameObject().shared();
        handle = nullptr;
        GameObject::Destroy(root);
        root = nullptr;
        // Destroy does not remove the object on the spot, so frames have to pass before the check.
        driver.RunFrames(2);
        EXPECT_TRUE(watch.expired()) << EnumName(objType);
    }
}

TEST_F(ObstacleTemplatesTest, EachTrapHurtsABodyInItsReachWithItsOwnKillWeapon) {
    struct Row {
        ObstacleObjectType objType;
        ObstacleType type;
        Vector3 body;
        KillWeaponType weapon;
    };
    // The body stands where the particular trap reaches: at the origin for the sawblade and
    // spikes, 2 units along z for the flames and 3 along z for the laser.
    const Row rows[] = {
        {ObstacleObjectType::TrapSawbladeSingle,
         ObstacleType::TrapSawtooth,
         {0, 0, 0},
         KillWeaponType::TrapSawblade},
        {ObstacleObjectType::TrapFlametwr, ObstacleType::TrapFire, {0, 0, 2}, KillWeaponType::TrapFlametwr},
        {ObstacleObjectType::TrapLaser, ObstacleType::TrapLaser, {0, 0, 3}, KillWeaponType::TrapLaser},
        {ObstacleObjectType::TrapSpike, ObstacleType::TrapSpikes, {0, 0, 0}, KillWeaponType::TrapSpike},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.objType));
        auto handle = Place(row.objType, row.type);
        ASSERT_TRUE(handle);
        auto body = Soldier(row.body);
        // Six seconds leave room for a trap that does not strike at once. The checks look at the
        // last hit and at some loss of health, not at a number of hits.
        driver.RunSeconds(6.0);
        EXPECT_GT(body->maxHealth - body->currentHealth, 0.0f);
        EXPECT_EQ(body->lastDamage().killWeapon, static_cast<int32_t>(row.weapon));
        EXPECT_EQ(body->lastDamage().attacker, kit::Attacker::Hazard());
        EXPECT_EQ(body->lastDamage().value, 30); // from the record
        // Both go immediately, because the next row places its trap at the same spot and a
        // leftover trap could hurt the new body.
        engine::Object::DestroyImmediate(handle->gameObject());
        engine::Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(ObstacleTemplatesTest, TheBarrelTemplateBlowsUpWhenShotAndHurtsTheBodyBesideIt) {
    auto handle = Place(ObstacleObjectType::Youqitong01, ObstacleType::Bomb);
    ASSERT_TRUE(handle);
    auto body = Soldier({1.0f, 0, 0});
    driver.RunFrames(2);
    kit::DamageInfo shot;
    // The shot equals the health of 10 set by Place, so one hit is enough to set the barrel off.
    shot.value = 10;
    shot.attacker = kit::Attacker::Player();
    kit::ApplyDamage(handle->gameObject(), shot);
    // No frame runs between the shot and this check, so the blast must do its damage inside
    // ApplyDamage. At 1 metre the body takes the full 30, without falloff.
    EXPECT_FLOAT_EQ(body->maxHealth - body->currentHealth, 30.0f);
    EXPECT_TRUE(body->lastDamage().attacker.isPlayer());
    // The object is held separately because IsAlive must still be asked about it after the barrel
    // has been removed.
    auto barrel = handle->gameObject();
    driver.RunSeconds(0.2);
    EXPECT_FALSE(engine::IsAlive(barrel));
}

} // namespace
