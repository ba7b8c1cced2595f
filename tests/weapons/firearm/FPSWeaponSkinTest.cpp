/*
 * Checks that a weapon skin is applied to a copy of the model's material and that this copy is
 * shared by the renderers of the model and its children. The first InitMaterial call makes the
 * copy and later calls only rewrite its properties, so the pointer kept from the first call stays
 * valid for comparison.
 */
#include "weapons/firearm/FPSWeaponSkin.h"

#include <gtest/gtest.h>

#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

namespace game {
namespace {

// The runtime is reset on both sides of each test, so objects made here do not reach the next one.
class FPSWeaponSkinTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Builds a definition that names no material of its own, which makes InitMaterial copy the one
    // on the model. Only colour and smoothness vary between calls.
    static ShooterWeaponItem Skin(engine::Color color, float smoothness) {
        ShooterWeaponItem item;
        item.mainColor = color;
        item.emissionColor = engine::Color::black();
        item.smoothness = smoothness;
        item.scale = 1.5f;
        item.mainTexture.path = "AK47_Gold";
        return item;
    }
};

TEST_F(FPSWeaponSkinTest, TheModelsRenderersShareOneSkinMaterialCopiedOnceAndRecolouredEachTime) {
    auto model = engine::GameObject::Create("AK47");
    auto body = model->AddComponent<engine::MeshRenderer>();
    auto own = engine::MakeRef<engine::Material>("Lit", "Gun");
    body->SetSharedMaterial(own);
    auto stock = engine::GameObject::Create("Stock");
    stock->transform()->SetParent(model->transform(), false);
    // The child renderer gets no material here, yet it must end up with the same copy as the body.
    auto stockRenderer = stock->AddComponent<engine::MeshRenderer>();
    auto skin = model->AddComponent<FPSWeaponSkin>();

    skin->InitMaterial(Skin(engine::Color::red(), 0.4f));
    const engine::Ref<engine::Material> dressed = skin->SkinMaterial();
    ASSERT_TRUE(dressed);
    EXPECT_NE(dressed, own) << "a copy: the model's own material is left as it was";
    EXPECT_EQ(dressed->shader(), "Lit") << "without a material of its own the definition takes the model's";
    EXPECT_EQ(body->sharedMaterial(), dressed);
    EXPECT_EQ(stockRenderer->sharedMaterial(), dressed);
    EXPECT_EQ(dressed->GetColor(FPSWeaponSkin::MainColor), engine::Color::red());
    EXPECT_FLOAT_EQ(dressed->GetFloat(FPSWeaponSkin::Smoothness), 0.4f);
    EXPECT_FLOAT_EQ(dressed->GetFloat(FPSWeaponSkin::Scale), 1.5f);
    EXPECT_EQ(dressed->GetTexture(FPSWeaponSkin::MainTexture), "AK47_Gold");
    // The original never gained the property, so the colour was written to the copy alone.
    EXPECT_FALSE(own->HasProperty(FPSWeaponSkin::MainColor));

    skin->InitMaterial(Skin(engine::Color::blue(), 0.9f));
    EXPECT_EQ(skin->SkinMaterial(), dressed) << "made once";
    EXPECT_EQ(dressed->GetColor(FPSWeaponSkin::MainColor), engine::Color::blue());
}

// With no renderer there is no material to copy and nothing to dress, so the skin material stays
// null.
TEST_F(FPSWeaponSkinTest, AModelWithoutRenderersIsLeftAlone) {
    auto skin = engine::GameObject::Create("Empty")->AddComponent<FPSWeaponSkin>();
    skin->InitMaterial(Skin(engine::Color::red(), 0.4f));
    EXPECT_FALSE(skin->SkinMaterial());
}

} // namespace
} // namespace game
