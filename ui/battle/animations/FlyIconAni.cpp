/*
 * Animates pooled icon copies in two phases: a slowing outward throw, then an accelerating flight
 * to the target. Play spawns the copies and fills DataList, Update runs Step on every entry, and
 * Stop clears up and reports completion. The start and end markers have to be placed before Play,
 * which copies their positions into the burst. A Play during a running burst adds to the same
 * list, so completion waits for both.
 */
#include "ui/battle/animations/FlyIconAni.h"

#include "core/framework/audio/AudioManager.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace game {

namespace {
constexpr int32_t SoundMask = 254;
constexpr float Pi = std::numbers::pi_v<float>;
} // namespace

void FlyIconAni::Awake() {
    BaseRotate = Rotate;
}

void FlyIconAni::SetLocalPosStart(const engine::Ref<engine::Transform>& at) {
    if (LocalPosStart && at) {
        LocalPosStart->SetPosition(at->position());
    }
}

void FlyIconAni::SetLocalPosEnd(const engine::Ref<engine::Transform>& at) {
    if (GoldPosEnd && at) {
        GoldPosEnd->SetPosition(at->position());
    }
}

void FlyIconAni::Play(const engine::Ref<engine::GameObject>& icon) {
    if (!icon || !Container) {
        return;
    }
    if (Rotate == 0.0f) {
        Rotate = engine::Random::Range(0.0f, 1.0f) * Pi;
    }
    Container->SetActive(true);
    // The markers' local positions are used as they are for children of Container, so the markers
    // must share its local space.
    const engine::Vector3 start = LocalPosStart ? LocalPosStart->localPosition() : engine::Vector3();
    const engine::Vector3 end = GoldPosEnd ? GoldPosEnd->localPosition() : engine::Vector3();
    for (int32_t i = 0; i < static_cast<int32_t>(Count); ++i) {
        engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(icon);
        engine::Ref<engine::Transform> transform = copy->transform();
        transform->SetParent(Container->transform(), false);
        transform->SetLocalPosition({start.x, start.y, 1.0f});
        // A copy reused from the pool may still carry another scale.
        transform->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
        FlyIconData data;
        data.ImgPrefab = copy;
        data.speed = engine::Random::Range(0.0f, 10.0f);
        data.endX = end.x;
        data.endY = end.y;
        data.ySpeed = engine::Random::Range(0.0f, 10.0f) + 30.0f;
        data.xDir = (std::cos(Rotate) + engine::Random::Range(0.0f, 1.0f) * Pi / 3.0f) * 0.5f;
        data.yDir = (std::sin(Rotate) + engine::Random::Range(0.0f, 1.0f) * Pi / 3.0f) * 0.5f;
        DataList.push_back(std::move(data));
    }
    Rotate += Pi / Count; // the next burst fans out elsewhere
    IsUpdate = true;
}

bool FlyIconAni::Step(FlyIconData& data) {
    engine::Ref<engine::Transform> transform = data.ImgPrefab ? data.ImgPrefab->transform() : nullptr;
    if (!transform) {
        return true;
    }
    engine::Vector3 at = transform->localPosition();
    // The throw phase: a ySpeed of 35 with SpeedDown 7 moves the icon by 28, 21, 14 and 7 times
    // its direction. It then stays at 7 as a small sideways drift during the homing phase.
    if (data.ySpeed > 10.0f) {
        data.ySpeed -= SpeedDown;
        transform->SetLocalPosition({at.x + data.xDir * data.ySpeed, at.y + data.yDir * data.ySpeed, 1.0f});
        return false;
    }
    if (data.speed < SpeedMax) {
        data.speed += SpeedUp;
    }
    // Distance is the sum of both axis offsets. Since arrival is checked first, a positive
    // CheckMax also keeps the divisions by d below away from zero.
    const float d = std::abs(data.endX - at.x) + std::abs(data.endY - at.y);
    if (d < CheckMax) {
        PoolManager::ReleaseObject(data.ImgPrefab);
        if (clip) {
            AudioManager::Instance()->PlayClip(clip, SoundMask, false, 1.0f);
        }
        return true;
    }
    // The speed is shared between the axes by their part of d: offsets of 300 and 100 at speed 20
    // add 15 and 5, before the drift.
    transform->SetLocalPosition({at.x + (data.endX - at.x) / d * data.speed + data.xDir * data.ySpeed,
                                 at.y + (data.endY - at.y) / d * data.speed + data.yDir * data.ySpeed, 1.0f});
    return false;
}

void FlyIconAni::Update() {
    if (!IsUpdate) {
        return;
    }
    // Runs backwards so that erasing an arrived icon does not shift the ones still to be stepped.
    for (std::size_t i = DataList.size(); i-- > 0;) {
        if (!Step(DataList[i])) {
            continue;
        }
        DataList.erase(DataList.begin() + static_cast<std::ptrdiff_t>(i));
        if (ItemCall) {
            ItemCall();
        }
        if (DataList.empty()) {
            Stop();
            return;
        }
    }
}

// Also ends a burst early: icons still in flight go back to the pool without ItemCall, yet
// Complete is called.
void FlyIconAni::Stop() {
    IsUpdate = false;
    Rotate = BaseRotate;
    for (const FlyIconData& data : DataList) {
        if (data.ImgPrefab) {
            PoolManager::ReleaseObject(data.ImgPrefab);
        }
    }
    DataList.clear();
    // Complete is taken out and cleared before it runs, so it may start a new burst and set new
    // callbacks without losing them here.
    std::function<void()> done = std::move(Complete);
    Complete = nullptr;
    ItemCall = nullptr;
    if (playEndRlease && PoolManager::IsSpawned(gameObject())) {
        PoolManager::ReleaseObject(gameObject());
    }
    if (done) {
        done();
    }
}

void FlyIconAni::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
