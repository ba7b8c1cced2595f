// The close-combat bodies' documents (templates/AI/Models and templates/Zombies/AI): what a copy
// taken from the catalogue is made of, for every melee, bomber and zombie model.
#include "actors/melee/AIMelee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actors/aiweapons/AIMeleeWeapon.h"
#include "actors/zombie/AIZombie.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/combat/MeleeManager.h"
#include "tests/platform/kit/KitFixture.h"

namespace game {
namespace {

// SetUp fills the shared registries that loading a body draws on, and Copy then builds one body
// per model path. A test has to go through Copy after SetUp, because the loaded body is expected
// to come with game components, clips and an animator controller already in place.
class MeleeBodyDocumentTest : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        GameComponents::Register();
        // Clips are read from the content folder under the build directory, while controllers and
        // templates are read from the source tree, so both folders have to exist for the models to
        // pass.
        GameLauncher::RegisterClips(std::filesystem::path(FPS_BINARY_DIR) / "content"); // rise and death
        AnimatorControllerDocuments::SetContentRoot(std::filesystem::path(FPS_SOURCE_DIR) / "content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
    }
    // Instantiating keeps the loaded original apart from what is tested, so the reference checks
    // below can tell an object of the copy from one of the template. A path that loads nothing
    // gives null, which the caller asserts on.
    static engine::Ref<engine::GameObject> Copy(const std::string& model) {
        engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(model);
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
};

// Each body strikes with a trigger box before its chest, switched by its animator's attack clips;
// a zombie's box is its kind's claws.
TEST_F(MeleeBodyDocumentTest, EveryCloseCombatBodyHasItsControllerStrikeBoxAndAnimator) {
    // One expected body. The zombie flag picks which half of the loop body runs, and claws is read
    // only in the zombie half, hence None in the other rows.
    struct Model {
        std::string path;
        bool zombie;
        int32_t layer;
        KillWeaponType claws;
    };
    // The list is written by hand, so a new body is covered only once it has a row. Layers differ
    // between near-identical names: SAS_T_Melee expects 9 and SAS_VB_Melee expects 10.
    const Model models[] = {{"AI/Models/CrazyBlaster", false, 9, KillWeaponType::None},
                            {"AI/Models/ShieldBearer", false, 9, KillWeaponType::None},
                            {"AI/Models/MeleeTerrorist", false, 9, KillWeaponType::None},
                            {"AI/Models/MeleeTerrorist2", false, 9, KillWeaponType::None},
                            {"AI/Models/ShieldTerrorist", false, 9, KillWeaponType::None},
                            {"AI/Models/MeleeBulwark", false, 9, KillWeaponType::None},
                            {"AI/Models/SAS_T_Melee", false, 9, KillWeaponType::None},
                            {"AI/Models/SAS_VB_Melee", false, 10, KillWeaponType::None},
                            {"AI/Models/GSG9_T_Melee", false, 9, KillWeaponType::None},
                            {"AI/Models/GSG9_VB_Melee", false, 10, KillWeaponType::None},
                            {"Zombies/AI/Zombie1", true, 19, KillWeaponType::Zombie1},
                            {"Zombies/AI/Zombie2", true, 19, KillWeaponType::Zombie2},
                            {"Zombies/AI/Zombie3", true, 19, KillWeaponType::Zombie3}};
    for (const Model& model : models) {
        SCOPED_TRACE(model.path);
        engine::Ref<engine::GameObject> body = Copy(model.path);
        // ASSERT guards references that are dereferenced further down, while EXPECT lets the
        // remaining checks go on. A failed ASSERT leaves the whole test, so later models in the
        // table are then not checked.
        ASSERT_TRUE(body);
        EXPECT_EQ(body->layer(), model.layer);
        EXPECT_TRUE(body->GetComponent<kit::MeleeManager>());
        engine::Ref<engine::Animator> animator = body->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->runtimeAnimatorController()) << "the attack clips switch the strike box";
        // The path is resolved from the body's root, so renaming or moving one of these nodes in a
        // document breaks the lookup.
        engine::Ref<engine::Transform> strike = body->transform()->Find("Hips/Chest/Strike");
        ASSERT_TRUE(strike);
        engine::Ref<engine::BoxCollider> box = strike->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger());
        ASSERT_TRUE(strike->GetComponent<kit::MeleeAttackObject>());
        if (model.zombie) {
            engine::Ref<AIZombie> zombie = body->GetComponent<AIZombie>();
            ASSERT_TRUE(zombie);
            // Comparing with the copy's own Shadow child makes a reference that still points into
            // the template fail, even though it would not be null.
            EXPECT_EQ(zombie->shadowRender, body->transform()->Find("Shadow")->gameObject());
            EXPECT_TRUE(zombie->reviveClip && zombie->deadClip);
            EXPECT_EQ(strike->GetComponent<AIMeleeWeapon>()->killType, model.claws);
            // These fields hold resource paths rather than objects, so a filled string proves
            // nothing until it loads. The loop takes pointers to avoid copying the strings and
            // prints the path that failed.
            for (const std::string* effect : {&zombie->reviveObj, &zombie->huDunObj, &zombie->jiPaoObj}) {
                EXPECT_TRUE(engine::Resources::Load<engine::GameObject>(*effect)) << *effect;
            }
            continue;
        }
        engine::Ref<AIMelee> fighter = body->GetComponent<AIMelee>();
        ASSERT_TRUE(fighter);
        EXPECT_EQ(fighter->weaponContainer, body->transform()->Find("Hips/Chest/RightArm/WeaponContainer"))
            << "the copy's own container";
        // Both weapons are looked up on each non-zombie model, whatever its name suggests:
        // CrazyBlaster must know the Katana and MeleeTerrorist must know the Bom.
        EXPECT_TRUE(fighter->GetWeaponConfig(AIWeaponType::Katana));
        EXPECT_TRUE(fighter->GetWeaponConfig(AIWeaponType::Bom));
        EXPECT_FALSE(fighter->GetWeaponConfig(AIWeaponType::None)) << "unarmed bodies fight bare-handed";
    }
}

} // namespace
} // namespace game
