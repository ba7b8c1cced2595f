#pragma once

#include <cstdint>

namespace game {

// A firearm's rounds: the clip and the reserve. Counts never go below 0.
struct FirearmAmmo {
    int32_t ammo = 5;             // rounds in the clip
    int32_t clipSize = 5;         // rounds a full clip holds
    int32_t totalAmmo = 3;        // the reserve
    int32_t totalAmmoDefault = 3; // the reserve at the start of the life

    bool HasAmmo() const { return ammo > 0; }
    bool IsClipFull() const { return ammo >= clipSize; }
    // A full clip and a reserve of `clipCount` clips.
    void Fill(int32_t clipRounds, int32_t clipCount);
    // A shot: answers whether a round leaves; with an empty clip the shot becomes a reload request.
    bool TakeRound() {
        if (!HasAmmo()) {
            return false;
        }
        UseAmmo(1);
        return true;
    }
    // Spends rounds from the clip; answers whether this emptied it (nothing with an empty clip).
    bool UseAmmo(int32_t count);
    // The end of a reload: the clip topped up from the reserve (the reserve is kept with
    // infinite ammunition).
    void Reload(bool isInfinityAmmo);
    // One shell in: clip + 1 unless full, reserve − 1 unless infinite; answers whether loading
    // ends (reserve spent or clip full). A late shell event on a full clip adds nothing.
    bool LoadShell(bool isInfinityAmmo);
    // Rounds added to the reserve (negative amounts are refused).
    void AddReserve(int32_t rounds);
};

// The rocket launcher's rounds are the saved RPGBullet props: `propCount` of them, at most
// `clipSize` in the clip and the rest in reserve. A negative count reads as none.
void SetRocketAmmo(FirearmAmmo& ammo, int32_t propCount);

// Whether the rocket launcher's refill may top it up: only when clip and reserve are both empty.
inline bool RocketNeedsRefill(const FirearmAmmo& ammo) {
    return ammo.ammo <= 0 && ammo.totalAmmo <= 0;
}

} // namespace game
