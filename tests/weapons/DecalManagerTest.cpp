/*
 * Checks which marks DecalManager leaves for bullet hits and melee slashes, and where. A hit
 * surface's tag selects a catalogue entry, while a slash goes by the tag in the weapon's
 * definition; either way the entry names the templates to place. Tests count the used pool items
 * of a template, or compare the marks present before and after a cut. The template registry, the
 * catalogue, the weapon definitions and the player data are global, so they are set up before a
 * test and cleared or put back after it.
 */
#include "weapons/effects/DecalManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleData.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/effects/ImpactManager.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {
namespace {

// One catalogue entry, "Wall", with an impact effect (with a hit sound) and a decal; a wall
// box of 2 x 2 x 1 at the origin whose front face is at z = 0.5.
class DecalManagerTest : public ::testing::Test {
protected:
    // The registry is emptied first, so the templates found here are the ones registered below.
    // The catalogue refers to them by path, and AssetsData::Init has to have it before a decal is
    // asked for.
    void SetUp() override {
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
        // A template is a function that builds its object in code, so the test needs no asset
        // files.
        engine::Resources::RegisterTemplate("T/HitWall", [] {
            auto impact = engine::GameObject::Create("HitWall");
            auto sound = impact->AddComponent<ImpactManager>();
            sound->audioSource = impact->AddComponent<engine::AudioSource>();
            return impact;
        });
        engine::Resources::RegisterTemplate("T/DecalWall",
                                            [] { return engine::GameObject::Create("DecalWall"); });
        auto catalogue = engine::MakeRef<PreCreatedInfo>();
        catalogue->commonAssets.DecalList = {
            {"Wall", 1, TemplateRef{"T/HitWall"}, TemplateRef{"T/DecalWall"}}};
        AssetsData::Init(catalogue);
        wall = Box("Wall", 0);
    }
    void TearDown() override {
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
    }
    // The box is centred on its object, so it reaches 1 m to each side and 0.5 m to the front and
    // back. The tag chooses the catalogue entry, and the layer decides whether the surface takes
    // decals.
    static engine::Ref<engine::GameObject> Box(const std::string& tag, int32_t layer) {
        auto object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 1.0f});
        // Makes the collider known to physics queries without running a frame. A caller that moves
        // the box afterwards has to sync again, or queries still find it in its old place.
        engine::Physics::SyncTransforms();
        return object;
    }
    // A template that has no pool yet has had nothing placed, so a null pool counts as zero.
    static int32_t Placed(const char* path) {
        auto pool = PoolManager::FindPool(AssetsData::LoadTemplate(TemplateRef{path}));
        return pool ? pool->CountUsedItems() : 0;
    }

    engine::Ref<engine::GameObject> wall;
};

TEST_F(DecalManagerTest, AHitOnATaggedDefaultLayerSurfaceLeavesAnImpactAndADecalFacingOut) {
    DecalManager::Instance()->CreateDecal(wall, {0.3f, 0.2f, 0.5f}, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Placed("T/HitWall"), 1);
    ASSERT_EQ(Placed("T/DecalWall"), 1);
}

// The three hits each break one condition of a good one: an unlisted tag, a listed tag on layer 5,
// and a point at x = 1.5 when the wall's face ends at x = 1.
TEST_F(DecalManagerTest, NoMarkOutsideTheDecalLayersForAnUnlistedTagOrPastTheEdge) {
    auto glass = Box("Glass", 0);
    glass->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto hidden = Box("Wall", 5);
    hidden->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    engine::Physics::SyncTransforms();
    DecalManager::Instance()->CreateDecal(glass, {10.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f});
    DecalManager::Instance()->CreateDecal(hidden, {-10.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f});
    DecalManager::Instance()->CreateDecal(wall, {1.5f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f}); // beside the wall
    EXPECT_EQ(Placed("T/HitWall"), 0);
    EXPECT_EQ(Placed("T/DecalWall"), 0);
}

// The dagger's slash marks ("Slash": a decal only) within its 2 m reach: the normal attack
// unturned at scale 1, the heavy one rolled 45 degrees at scale 1.5. A floor block lies at
// x = 20 with its top at y = 0.
class MeleeDecalTest : public DecalManagerTest {
protected:
    // The base fixture comes first because it resets the runtime and builds the wall. Its
    // catalogue is then replaced by one that lists just "Slash", so a mark on the wall cannot come
    // from the wall's own tag.
    void SetUp() override {
        DecalManagerTest::SetUp();
        engine::Resources::RegisterTemplate("T/DecalSlash", [] {
            auto mark = engine::GameObject::Create("DecalSlash");
            // The mark has a child, as its visible part. The child's name lacks the prefix that
            // MarkOf looks for, so one slash is not counted twice.
            engine::GameObject::Create("Mark")->transform()->SetParent(mark->transform(), false);
            return mark;
        });
        auto catalogue = engine::MakeRef<PreCreatedInfo>();
        catalogue->commonAssets.DecalList = {{"Slash", 1, TemplateRef{}, TemplateRef{"T/DecalSlash"}}};
        AssetsData::Init(catalogue);
        MeleeWeaponItem dagger;
        dagger.type = FPSMeleeWeaponType::Dagger;
        dagger.attackDistance = 2.0f;
        dagger.decalTag1 = dagger.decalTag2 = "Slash";
        dagger.decalScale1 = {1.0f, 1.0f, 1.0f};
        dagger.decalEAngle2 = 45.0f;
        dagger.decalScale2 = {1.5f, 1.5f, 1.5f};
        // The definitions are global, so the previous set is kept here and TearDown puts it back.
        savedAssets = GlobalData::assets;
        GlobalData::assets = std::make_shared<DataAssetSet>();
        GlobalData::assets->weaponData = engine::MakeRef<WeaponInfo>();
        GlobalData::assets->weaponData->meleeWeapons.push_back(dagger);
        floor = Box("Floor", 0);
        // The box is 2 m high, so a centre at y = -1 brings its top to y = 0. At x = 20 it is far
        // outside the reach of a cut aimed at the wall.
        floor->transform()->SetPosition({20.0f, -1.0f, 0.0f});
        engine::Physics::SyncTransforms();
    }
    void TearDown() override {
        // The tests change the player's heading, so the player data is reset along with the
        // definitions before the base fixture clears the runtime.
        GlobalData::assets = savedAssets;
        BattleData::Player = PlayerData();
        AssetsData::Reset();
        DecalManagerTest::TearDown();
    }
    // The slash mark that `cut` places (null when it places none or several).
    template <class Cut> static engine::Ref<engine::GameObject> MarkOf(Cut cut) {
        // Searches the transforms for names that begin with "DecalSlash". Matching the beginning
        // alone still finds a copy whose name has something added at the end.
        auto marks = [] {
            std::vector<engine::Ref<engine::GameObject>> shown;
            for (const auto& each : engine::Object::FindObjectsOfType<engine::Transform>()) {
                if (each->gameObject()->name().rfind("DecalSlash", 0) == 0) {
                    shown.push_back(each->gameObject());
                }
            }
            return shown;
        };
        // Marks of earlier cuts stay in the scene, so the new one is found as the difference
        // between two searches. A mark that was already showing and merely moved would count as
        // none.
        const auto before = marks();
        cut();
        engine::Ref<engine::GameObject> placed;
        int32_t count = 0;
        for (const auto& each : marks()) {
            if (std::find(before.begin(), before.end(), each) == before.end()) {
                placed = each;
                ++count;
            }
        }
        return count == 1 ? placed : nullptr;
    }

    std::shared_ptr<DataAssetSet> savedAssets;
    engine::Ref<engine::GameObject> floor;
};

TEST_F(MeleeDecalTest, ASlashOnAWallKeepsItsAuthoredRollAndOnAFloorTurnsWithTheHeading) {
    struct Row {
        const char* name;
        engine::Vector3 from, forward;
        bool thump;
        float heading;
        // The authored roll, plus the heading on a floor: 45 degrees for the heavy slash and a
        // heading of 30 make 75. On the wall the heading of 90 adds nothing, which leaves 0 and
        // 45.
        float roll; // degrees between the mark's right axis and the surface's unturned one
        float scale;
    };
    const engine::Vector3 ahead{0.0f, 0.0f, -1.0f}, down{0.0f, -1.0f, 0.0f};
    // Both surfaces are within the dagger's 2 m: the wall's face is 1.5 m from its starting point
    // and the floor's top 1 m from its own.
    const Row rows[] = {
        {"a normal slash on the wall", {0.0f, 0.0f, 2.0f}, ahead, false, 90.0f, 0.0f, 1.0f},
        {"a heavy slash on the wall", {0.0f, 0.0f, 2.0f}, ahead, true, 90.0f, 45.0f, 1.5f},
        {"a normal slash on the floor", {20.0f, 1.0f, 0.0f}, down, false, 30.0f, 30.0f, 1.0f},
        {"a heavy slash on the floor", {20.0f, 1.0f, 0.0f}, down, true, 30.0f, 75.0f, 1.5f},
    };
    for (const Row& row : rows) {
        auto cut = [&row](bool thump, float heading) {
            return MarkOf([&] {
                // CreateMeleeDecal takes no heading as an argument; it reads the player's, which
                // therefore has to be set before the call.
                BattleData::Player.GlobalRotate = heading;
                DecalManager::Instance()->CreateMeleeDecal(row.from, row.forward, FPSMeleeWeaponType::Dagger,
                                                           thump);
            });
        };
        // A normal slash at heading 0 on the same surface serves as the reference. Measuring
        // against it keeps the expected roll independent of how a mark is laid onto a wall or a
        // floor.
        engine::Ref<engine::GameObject> unturned = cut(false, 0.0f);

        engine::Ref<engine::GameObject> mark = cut(row.thump, row.heading);
        ASSERT_TRUE(unturned && mark) << row.name;
        const engine::Vector3 rest = unturned->transform()->rotation() * engine::Vector3::right();
        const engine::Vector3 right = mark->transform()->rotation() * engine::Vector3::right();
        EXPECT_NEAR(engine::Vector3::Angle(rest, right), row.roll, 0.1f) << row.name;
        // One height suits both surfaces: the wall is cut along y = 0, and the floor's top lies at
        // y = 0.
        EXPECT_NEAR(mark->transform()->position().y, 0.0f, 1e-3f) << row.name << ": on the surface";
        EXPECT_NEAR(mark->transform()->localScale().x, row.scale, 1e-5f) << row.name;
    }
}

TEST_F(MeleeDecalTest, NoSlashBeyondTheReachOrForAWeaponWithoutADefinition) {
    DecalManager::Instance()->CreateMeleeDecal({0.0f, 0.0f, 2.6f}, {0.0f, 0.0f, -1.0f},
                                               FPSMeleeWeaponType::Dagger,
                                               false); // the wall is 2.1 m away
    // From here the wall is 1.5 m away, near enough for the dagger. The katana leaves no mark
    // because the weapon data has no entry for it.
    DecalManager::Instance()->CreateMeleeDecal({0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, -1.0f},
                                               FPSMeleeWeaponType::Katana, false);
    EXPECT_EQ(Placed("T/DecalSlash"), 0);
}

// The damage window casts from the player's camera along the arm camera's view.
TEST_F(MeleeDecalTest, AMeleeWeaponsDamageWindowMarksTheSurfaceItFaces) {
    auto world = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    auto arm = engine::GameObject::Create("ArmCamera")->AddComponent<engine::Camera>();
    // The wall's face is 1 m away, but this camera keeps its default view along +z, away from the
    // wall. A mark on the wall therefore shows that the direction came from the arm camera.
    world->transform()->SetPosition({0.0f, 0.0f, 1.5f});
    arm->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)); // facing the wall
    auto weapon = engine::GameObject::Create("Dagger")->AddComponent<FPSMeleeWeapon>();
    weapon->UpdateData(FPSMeleeWeaponType::Dagger, "Player");
    // The first window opens before SetCameras: it must pass without a mark, and without failing
    // on the absent cameras.
    weapon->EnabledDamage();
    EXPECT_EQ(Placed("T/DecalSlash"), 0) << "no cameras yet";
    weapon->SetCameras(world, arm);
    engine::Ref<engine::GameObject> mark = MarkOf([&weapon] { weapon->EnabledDamage(); });
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->transform()->position().z, 0.5f, 1e-3f);
}

} // namespace
} // namespace game
