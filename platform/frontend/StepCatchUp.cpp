/*
 * Turns elapsed wall time into a capped count of fixed steps.
 */
#include "platform/frontend/StepCatchUp.h"

#include <algorithm>
#include <cmath>

namespace engine {

StepCatchUp::StepCatchUp(double step, int maxSteps) : step(step), maxSteps(std::max(1, maxSteps)) {}

void StepCatchUp::Start(double wallNow) {
    last = wallNow;
    owed = 0.0;
}

int StepCatchUp::StepsAt(double wallNow) {
    owed += std::max(0.0, wallNow - last);
    last = wallNow;
    // With step 0.02 and maxSteps 5, 0.05 owed gives 2 and carries 0.01; 0.11 gives 5 and carries
    // nothing.
    const double whole = std::floor(owed / step);
    if (whole >= maxSteps) {
        owed = 0.0;
        return maxSteps;
    }
    owed -= whole * step;
    return static_cast<int>(whole);
}

} // namespace engine
