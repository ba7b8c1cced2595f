#pragma once

namespace engine {

// How many fixed steps a drawn frame runs so game time keeps up with the wall clock: the wall
// time passed since the last frame, in whole steps, with the remainder carried to the next one.
// At most `maxSteps` per frame: time owed beyond that is dropped, so a machine too slow for the
// game slows it down instead of running ever more steps per frame.
class StepCatchUp {
public:
    StepCatchUp(double step, int maxSteps);

    // Starts counting from `wallNow` (seconds), owing nothing.
    void Start(double wallNow);
    // The steps owed at `wallNow`, from 0 (none due yet) to maxSteps; they count as run.
    int StepsAt(double wallNow);
    // The wall time the next step falls due.
    double nextDue() const { return last + step - owed; }

private:
    double step;
    int maxSteps;
    double last = 0.0;
    double owed = 0.0; // wall time not yet turned into steps, below one step
};

} // namespace engine
