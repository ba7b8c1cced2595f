/*
 * Stands in for a character's body so that behaviour code can run without physics, navigation or
 * animation. A test writes the plain fields to choose what the queries answer, lets the code act,
 * then compares the journal with the sequence it expects. Move and turn orders leave a text entry
 * and move nothing: position, arrived and now stay as the test set them. Crouching and dropping
 * the target change their field at once and leave no entry.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/kit/controller/AIBodyInterface.h"

namespace kit_test {

// A body for behaviour tests: answers from plain fields and journals the orders it gets.
class FakeBody : public kit::AIBodyInterface {
public:
    // Entries stand in call order and are not cleared here, so a test that checks a second step
    // must clear the list itself.
    std::vector<std::string> orders;
    bool dead = false;
    float now = 0.0f;
    engine::Vector3 position;
    bool crouching = false;
    bool arrived = false;
    bool hasPath = true; // without one the remaining distance is infinite
    bool target = false;

    engine::Vector3 BodyPosition() const override { return position; }
    engine::Vector3 BodyForward() const override { return {0, 0, 1}; }
    bool IsDead() const override { return dead; }
    float GameTime() const override { return now; }
    void Stop() override { orders.push_back("Stop"); }
    void SetSpeed(kit::AISpeed speed) override {
        orders.push_back("Speed " + std::to_string(static_cast<int>(speed)));
    }
    void MoveTo(const engine::Vector3&) override { orders.push_back("MoveTo"); }
    void StrafeMoveTo(const engine::Vector3&, const engine::Vector3&, kit::AISpeed) override {
        // The suffix keeps the two overloads apart in the journal: "look" has a second vector,
        // "aim" does not.
        orders.push_back("StrafeMoveTo look");
    }
    void StrafeMoveTo(const engine::Vector3&, kit::AISpeed) override { orders.push_back("StrafeMoveTo aim"); }
    void TurnTo(const engine::Vector3&) override { orders.push_back("TurnTo"); }
    void ForcePathUpdate(float) override { orders.push_back("ForcePathUpdate"); }
    float StoppingDistance() const override { return 0.5f; }
    float RemainingDistance() const override {
        // hasPath is tested first, so a body without a path is infinitely far even while arrived
        // is true.
        return !hasPath ? std::numeric_limits<float>::infinity() : arrived ? 0.0f : 10.0f;
    }
    bool IsArrived() const override { return arrived; }
    engine::Vector3 DesiredVelocity() const override { return {}; }
    bool IsCrouching() const override { return crouching; }
    void SetCrouching(bool value) override { crouching = value; }
    bool HasTarget() const override { return target; }
    engine::Vector3 TargetPosition() const override { return {}; }
    float TargetDistance() const override { return target ? 5.0f : 1e9f; }
    bool CanSeeTarget() const override { return target; }
    bool NearestCandidate(engine::Vector3&) const override { return false; }
    void RemoveCurrentTarget() override { target = false; }
    void SetAnimatorTrigger(int32_t) override {}
    void SetAnimatorBool(int32_t, bool) override {}
    void SetAnimatorFloat(int32_t, float) override {}
    void SetAnimatorInteger(int32_t, int32_t) override {}
};

} // namespace kit_test
