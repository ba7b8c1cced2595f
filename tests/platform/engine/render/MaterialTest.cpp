/*
 * Checks how a material keeps its named properties and how a renderer passes from a material
 * shared between objects to one of its own. In the renderer tests a cube gets a shared material,
 * the first ask through material() or materials() puts a copy in its place, and later edits reach
 * that copy but not the shared one. Results are compared by reference as well as by content, since
 * two equal materials would not show who owns which. Each test begins and ends with a runtime
 * reset.
 */
#include "platform/engine/render/Material.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }

    // Assigned as shared, so no copy exists until a test asks for one.
    static Ref<MeshRenderer> Cube(const std::string& name, const Ref<Material>& shared) {
        auto renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetMesh(PrimitiveType::Cube);
        renderer->SetSharedMaterial(shared);
        return renderer;
    }
};

} // namespace

TEST_F(MaterialTest, PropertiesKeepTheirKindAndBadReadsAreReported) {
    Material skin("Lit", "Skin");
    EXPECT_EQ(skin.color(), Color::white());
    skin.SetFloat("_Smoothness", 0.4f);
    skin.SetColor("_BaseColor", Color::red());
    skin.SetTexture("_BaseMap", "Rifle_D");
    EXPECT_FLOAT_EQ(skin.GetFloat("_Smoothness"), 0.4f);
    EXPECT_EQ(skin.GetVector("_BaseColor"), Vector4(1.0f, 0.0f, 0.0f, 1.0f)); // colours read as vectors
    EXPECT_EQ(skin.GetTexture("_BaseMap"), "Rifle_D");

    LogCapture log;
    // Reading a name that was never set still returns a value, 0, and the report names the
    // material, its shader and the property.
    EXPECT_FLOAT_EQ(skin.GetFloat("_Missing"), 0.0f);
    EXPECT_TRUE(log.Contains("Material 'Skin' (shader \"Lit\"): no property \"_Missing\""));
    EXPECT_EQ(skin.GetTexture("_Smoothness"), "");
    EXPECT_TRUE(log.Contains("property \"_Smoothness\" is a float, not a texture"));
    EXPECT_FLOAT_EQ(skin.GetFloat("_Smoothness"), 0.4f); // a bad read changes nothing
}

TEST_F(MaterialTest, AskingForARenderersMaterialGivesItAnOwnCopyOnce) {
    auto shared = MakeRef<Material>("Lit", "Wall");
    shared->renderQueue = Material::AlphaTestQueue;
    Ref<MeshRenderer> first = Cube("first", shared);
    Ref<MeshRenderer> second = Cube("second", shared);

    // The ask stores the copy in the renderer, which is why sharedMaterial() returns it too
    // further down. The render queue is carried over and the name gains a suffix.
    Ref<Material> own = first->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Wall (Instance)");
    EXPECT_EQ(own->renderQueue, Material::AlphaTestQueue);
    own->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(first->material(), own); // copied once
    EXPECT_EQ(first->sharedMaterial(), own);
    EXPECT_EQ(second->sharedMaterial(), shared);

    // Assigning a shared material again ends the ownership: the next ask copies that one.
    first->SetSharedMaterial(shared);
    EXPECT_NE(first->material(), own);
    // A material handed over with SetMaterial is used as it is.
    auto handed = MakeRef<Material>("Lit", "Glow");
    second->SetMaterial(handed);
    EXPECT_EQ(second->material(), handed);
}

TEST_F(MaterialTest, EverySlotIsCopiedOnAskAndAnEmptySlotStaysEmpty) {
    auto a = MakeRef<Material>("Lit", "A");
    Ref<MeshRenderer> renderer = Cube("two slots", a);
    // Replaces the single slot that Cube filled. The empty slot must keep its place in the result,
    // or slot indices would shift.
    renderer->SetSharedMaterials({a, nullptr});
    std::vector<Ref<Material>> own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a);
    EXPECT_EQ(own[1].get(), nullptr);

    renderer->SetSharedMaterials({});
    EXPECT_EQ(renderer->material().get(), nullptr);
}

TEST_F(MaterialTest, AnInstantiatedRendererNeverEditsTheOriginalsOwnCopy) {
    auto shared = MakeRef<Material>("Lit", "Crate");
    Ref<MeshRenderer> original = Cube("crate", shared);
    Ref<Material> originalOwn = original->material();
    Ref<MeshRenderer> clone = Object::Instantiate(original);
    // The clone starts out sharing the original's copy, so its first ask has to copy again;
    // otherwise the blue would show on the original.
    EXPECT_EQ(clone->sharedMaterial(), originalOwn);
    clone->material()->SetColor(Color::blue());
    EXPECT_EQ(originalOwn->color(), Color::white());
    EXPECT_NE(clone->material(), originalOwn);
}
