#pragma once

namespace game {

// Dual pistols fire alternately, starting with the hand the template names; the animations
// learn which hand fires through "IsLeftFire".
class DualHands {
public:
    explicit DualHands(bool startLeft) : isLeftFire(startLeft) {}

    bool IsLeftFire() const { return isLeftFire; }
    // After each shot the other hand fires next.
    void AfterShot() { isLeftFire = !isLeftFire; }

private:
    bool isLeftFire;
};

} // namespace game
