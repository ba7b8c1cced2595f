#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::test {

// The calls of every Recorder, in order, as "<object>.<callback>".
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A behaviour that records its callbacks and may run an action in any of them.
class Recorder : public Behaviour {
public:
    std::map<std::string, std::function<void(Recorder&)>> actions;
    int copiedValue = 0;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& callback) {
        Calls().push_back(name() + "." + callback);
        if (auto action = actions.find(callback); action != actions.end()) {
            auto run = action->second; // the action may replace the table
            run(*this);
        }
    }
};

// Every test starts on a fresh engine and leaves it fresh.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Calls().clear();
    }
    void TearDown() override {
        // Actions may capture the test's locals, which are gone by now.
        for (const Ref<Recorder>& recorder : Object::FindObjectsOfType<Recorder>(true)) {
            recorder->actions.clear();
        }
        Runtime::Reset();
        Calls().clear();
    }

    // The calls recorded since the last call of this function.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls = std::move(Calls());
        Calls().clear();
        return calls;
    }
};

} // namespace engine::test
