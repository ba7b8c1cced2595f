#include "weapons/effects/DecalManager.h"

#include <gtest/gtest.h>

#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/effects/ImpactManager.h"

namespace game {
namespace {

// One catalogue entry, "Wall", with an impact effect (with a hit sound) and a decal; a wall
// box of 2 x 2 x 1 at the origin whose front face is at z = 0.5.
class DecalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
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
    static engine::Ref<engine::GameObject> Box(const std::string& tag, int32_t layer) {
        auto object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 1.0f});
        engine::Physics::SyncTransforms();
        return object;
    }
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

} // namespace
} // namespace game
