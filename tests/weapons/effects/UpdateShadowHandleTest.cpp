/*
 * Builds two bodies from a single material, makes only the first one immortal and compares colours
 * after some frames. The second body and the shared material act as the controls, since neither
 * may change. Engine state is global, so the runtime is reset before anything is created and again
 * at the end.
 */
#include "weapons/effects/UpdateShadowHandle.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/MeshRenderer.h"

namespace game {
namespace {

// Two bodies dressed from one material: each blinks on a copy of its own.
TEST(UpdateShadowHandleTest, EachBodyBlinksOnItsOwnCopyAndTheSharedMaterialStaysAsItWas) {
    engine::Runtime::Reset();
    const auto shared = engine::MakeRef<engine::Material>();
    shared->SetColor("_BaseColor", engine::Color::red());
    auto body = [&](const char* name) {
        auto object = engine::GameObject::Create(name);
        // The object stays inactive until all three references are assigned, so the handle is
        // switched on with its material, renderer and effect already in place.
        object->SetActive(false);
        auto handle = object->AddComponent<UpdateShadowHandle>();
        handle->targetMat = shared;
        handle->renderMesh = object->AddComponent<engine::MeshRenderer>();
        handle->immortalEff = object->AddComponent<ImmortalEffect>();
        object->SetActive(true);
        return handle;
    };
    auto first = body("First");
    auto second = body("Second");
    ASSERT_TRUE(first->material());
    EXPECT_NE(first->material(), shared);
    EXPECT_NE(first->material(), second->material());
    EXPECT_EQ(first->renderMesh->sharedMaterial(), first->material());

    first->SetImmortal(true);
    EXPECT_TRUE(first->immortalEff->IsImmortal());
    // Ten frames give the effect time to move the first body's colour away from the second's.
    engine::HeadlessDriver driver;
    driver.RunFrames(10);
    EXPECT_NE(first->material()->GetColor("_BaseColor"), second->material()->GetColor("_BaseColor"));
    EXPECT_EQ(shared->GetColor("_BaseColor"), engine::Color::red());
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
