#pragma once

#include <functional>

namespace game {

// The task pass the settlement runs over the battle's end record, reached through this seam
// because the tasks sit above the battle: the boot installs the task controller's pass, tests
// install a recorder. Nothing installed: the settlement moves no task.
class SettlementProgress {
public:
    using TaskPass = std::function<void()>;

    static void InstallTaskPass(TaskPass pass) { Pass() = std::move(pass); }
    static void RunTaskPass() {
        if (Pass()) {
            Pass()();
        }
    }

private:
    static TaskPass& Pass() {
        static TaskPass pass;
        return pass;
    }
};

} // namespace game
