#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"

#include <functional>
#include <vector>

namespace game {

// One icon of a burst.
struct FlyIconData {
    engine::Ref<engine::GameObject> ImgPrefab; // the icon object (pooled)
    float endX = 0.0f;
    float endY = 0.0f;
    float speed = 0.0f;
    float ySpeed = 0.0f;
    float xDir = 0.0f;
    float yDir = 0.0f;
};

// A burst of icons (coins, stars) that fly out from `LocalPosStart` and home in on `GoldPosEnd`,
// in the container's local space, a step per frame. Each arrival goes back to the pool, plays the
// clip and calls `ItemCall`; when the last arrives the burst stops: `Complete` once, and with
// `playEndRlease` the burst's own object goes back to its pool. Each burst fans out π/Count
// further round than the one before; Stop brings the direction back.
class FlyIconAni : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::Transform> LocalPosStart;
    engine::Ref<engine::Transform> GoldPosEnd;
    engine::Ref<engine::AudioClip> clip;
    float Rotate = 0.0f; // radians; 0: drawn at the first burst
    float Count = 10.0f;
    float SpeedUp = 1.0f;
    float SpeedDown = 7.0f;
    float SpeedMax = 60.0f;
    float CheckMax = 40.0f;
    bool playEndRlease = true;
    std::function<void()> ItemCall;
    std::function<void()> Complete;

    static constexpr auto Fields() {
        using T = FlyIconAni;
        return std::tuple{
            engine::Field<&T::Container>("Container"),   engine::Field<&T::LocalPosStart>("LocalPosStart"),
            engine::Field<&T::GoldPosEnd>("GoldPosEnd"), engine::Field<&T::clip>("clip"),
            engine::Field<&T::Rotate>("Rotate"),         engine::Field<&T::Count>("Count"),
            engine::Field<&T::SpeedUp>("SpeedUp"),       engine::Field<&T::SpeedDown>("SpeedDown"),
            engine::Field<&T::SpeedMax>("SpeedMax"),     engine::Field<&T::CheckMax>("CheckMax")};
    }

    void Awake() override;
    void SetLocalPosStart(const engine::Ref<engine::Transform>& at);
    void SetLocalPosEnd(const engine::Ref<engine::Transform>& at);
    // Starts a burst of `Count` copies of `icon` (from its pool).
    void Play(const engine::Ref<engine::GameObject>& icon);
    void Stop();
    bool isUpdating() const { return IsUpdate; }
    const std::vector<FlyIconData>& icons() const { return DataList; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Moves one icon; true when it arrived (and went back to its pool).
    bool Step(FlyIconData& data);

    bool IsUpdate = false;
    float BaseRotate = 0.0f;
    std::vector<FlyIconData> DataList;
};

} // namespace game
