/*
 * Checks how trigger volumes make AI bodies act, which objects a TriggerFilter lets in, and how
 * often a TriggerAction reports an entry. The fixture builds a floor, a navigation mesh and one
 * TriggerAIAction volume at the origin with a target outside it. A body inside is counted first,
 * and a later check starts its action if the body's own flag is open. The filter and one-shot
 * tests set up their own objects beside the fixture's volume.
 */
#include "actors/triggers/TriggerAIAction.h"

#include <gtest/gtest.h>

#include "actors/triggers/TriggerAction.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class TriggerAIActionTest : public kit_test::KitFixture {
protected:
    Ref<TriggerAIAction> trigger;
    Ref<GameObject> target;

    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        BuildNavMesh();
        auto volume = GameObject::Create("TriggerAction(Clone)");
        // Inactive until the box, filter and target are in place, so the trigger never runs half
        // configured.
        volume->SetActive(false);
        auto box = volume->AddComponent<engine::BoxCollider>();
        box->SetSize({4, 2, 4});
        box->SetCenter({0, 1, 0});
        box->SetIsTrigger(true);
        trigger = volume->AddComponent<TriggerAIAction>();
        trigger->filter.triggerMask = 1 << 9;
        trigger->filter.SetTagNames({"Enemy"});
        target = GameObject::Create("actionTarget");
        target->transform()->SetParent(volume->transform(), false);
        // The box ends at z = 2, so a body that reaches z = 6 has clearly been carried out of the
        // volume.
        target->transform()->SetPosition({0, 0, 6});
        trigger->actionTarget = target->transform();
        volume->SetActive(true);
    }
    static Ref<kit::AIControllerBase> Soldier(const std::string& name, Vector3 position, bool jumpOpen) {
        auto body = Body<kit::AIControllerBase>(name, position);
        body->BeginLife();
        body->isOpenJumpTrigger = jumpOpen;
        return body;
    }
};

TEST_F(TriggerAIActionTest, BodiesInsideJumpToTheTargetAtTheNextCheckOnlyWhenTheirFlagIsOpen) {
    auto first = Soldier("first", {-1, 0, 0}, true);
    auto second = Soldier("second", {1, 0, 0}, true);
    auto closed = Soldier("closed", {0, 0, 1}, false);
    driver.RunFrames(2);
    // The count includes the body whose flag is closed: the flag decides about jumping, not about
    // being inside.
    EXPECT_EQ(trigger->enterCount(), 3);
    EXPECT_FALSE(first->isJumping());
    // Entering does not start the jump; the trigger's next check does, and it falls within this
    // tenth of a second.
    driver.RunSeconds(0.1);
    EXPECT_TRUE(first->isJumping());
    EXPECT_TRUE(second->isJumping());
    EXPECT_FALSE(closed->isJumping());
    EXPECT_FALSE(first->isOpenJumpTrigger); // consumed
    driver.RunSeconds(1.5);
    EXPECT_NEAR(first->transform()->position().z, 6.0f, 0.3f);
    EXPECT_NEAR(second->transform()->position().z, 6.0f, 0.3f);
}

TEST_F(TriggerAIActionTest, LeavingClearsTheFlagUnlessTheTriggerKeepsIt) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset on exit" : "kept on exit");
        trigger->exitResetTrigger = reset;
        trigger->type = TriggerActionType::Roll;
        auto body = Soldier("runner", {0, 0, 0}, false);
        driver.RunFrames(2);
        // Closed while inside, then opened only after the move with no frame in between, so the
        // trigger cannot use the flag up by starting a roll. Whatever happens to it afterwards is
        // the exit's doing.
        body->isOpenRollTrigger = false;
        body->transform()->SetPosition({10, 0, 10});
        body->isOpenRollTrigger = true;
        driver.RunFrames(3);
        EXPECT_EQ(trigger->enterCount(), 0);
        // With reset on, the exit closes the flag; with it off, the flag stays open.
        EXPECT_EQ(body->isOpenRollTrigger, !reset);
        engine::Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(TriggerAIActionTest, OnlyAnObjectWithATagAndALayerOfTheFilterIsTaken) {
    struct Row {
        const char* name;
        int32_t layer;
        const char* tag;
        bool taken;
    };
    const Row rows[] = {
        {"tag and layer", 9, "Enemy", true},
        {"tag on another layer", 10, "Enemy", false},
        {"layer with another tag", 9, "Player", false},
        {"layer 31 never matches", 31, "Enemy", false},
    };
    TriggerFilter filter;
    // The shift is done unsigned because 1 << 31 does not fit a signed int. The bit really is in
    // the mask, yet the row for layer 31 must still be refused.
    filter.triggerMask = (1 << 9) | static_cast<int32_t>(1u << 31);
    filter.SetTagNames({"Enemy"});
    for (const Row& row : rows) {
        auto object = GameObject::Create(row.name);
        object->SetLayer(row.layer);
        object->SetTag(row.tag);
        EXPECT_EQ(filter.Accepts(*object), row.taken) << row.name;
    }
    auto eitherTag = GameObject::Create("either");
    eitherTag->SetTag("Enemy");
    // Only the tag was set on this object: AcceptsEither is content with one match where Accepts
    // wants both.
    EXPECT_TRUE(filter.AcceptsEither(*eitherTag));
}

TEST_F(TriggerAIActionTest, AOneShotTriggerHandsOverOneEntryPerArming) {
    auto volume = GameObject::Create("goal");
    auto box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    // Far from the fixture's volume, so the two do not mix. The box spans z from 14 to 16, which
    // puts z = 19 outside.
    volume->transform()->SetPosition({15, 1, 15});
    auto action = volume->AddComponent<TriggerAction>();
    action->filter.triggerMask = 1 << 9;
    action->filter.SetTagNames({"Enemy"});
    std::vector<std::string> arrived;
    action->triggerEvent = [&](const Ref<GameObject>& object) { arrived.push_back(object->name()); };
    auto body = Soldier("escort", {15, 0, 15}, false);
    driver.RunFrames(2);
    EXPECT_TRUE(arrived.empty()); // disarmed at the start
    // Armed while the body is still inside; it then leaves and enters twice, and only the first of
    // those entries is reported.
    action->ResetTrigger();
    body->transform()->SetPosition({15, 0, 19});
    driver.RunFrames(2);
    body->transform()->SetPosition({15, 0, 15});
    driver.RunFrames(2);
    body->transform()->SetPosition({15, 0, 19});
    driver.RunFrames(2);
    body->transform()->SetPosition({15, 0, 15});
    driver.RunFrames(2);
    EXPECT_EQ(arrived, std::vector<std::string>{"escort"});
    // The reported entry disarmed the trigger, so another ResetTrigger is needed before it reports
    // again.
    EXPECT_FALSE(action->isActive);
}

} // namespace
