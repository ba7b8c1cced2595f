#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

namespace game {

// What the crosshair reacts to this frame.
struct SightInput {
    bool moving = false;    // either movement axis off centre
    bool crouching = false; // the crouch button
    bool onGround = true;
    bool shooting = false;
};

// The four-bar crosshair in the world view: it opens with walking, jumps and shots and closes
// again at rest, turns red while the aim rests on a target, flashes a head-shot marker, and
// reports the aim accuracy (1 = the bars closed) that the firearms read. Lives with the weapon
// manager, which shows it for firearms and hides it otherwise.
class FPSWeaponSight : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSWeaponSight";
    static constexpr const char* HeadShotEvent = "BATTLE_PlayerHeadShot";

    // authored
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> left, right, top, bottom;
    engine::Ref<engine::GameObject> leftTop, rightTop, leftDown, rightDown, centerPoint;
    engine::Ref<engine::Image> leftRender, rightRender, topRender, bottomRender;
    engine::Ref<engine::Sprite> greenIcon, redIcon;

    // state
    float accuracy = 0.0f; // last reported: 1 − spread
    float distanceMin = 0.0f, distanceMax = 0.0f;
    float leftMin = 0.0f, rightMin = 0.0f, topMin = 0.0f, bottomMin = 0.0f;
    float leftMax = 0.0f, rightMax = 0.0f, topMax = 0.0f, bottomMax = 0.0f;
    bool isActive = false;
    float currentProgress = 0.0f; // opening, 0..1
    float currentAccuracy = 0.0f; // the spread
    bool sightIsAim = false;      // the bars are red
    bool isHeadShot = false;
    float moveShakeFac = 0.5f;    // largest opening from walking
    float crouchShakeFac = 0.2f;  // smallest opening while standing still
    float headShotAimTime = 0.2f; // s
    float currentHeadShotTime = 0.0f;
    float restoreSpeed = 2.0f; // per s
    float moveShakeSpeed = 10.0f;
    float jumpShakeSpeed = 20.0f;
    float weaponShakeSpeed = 30.0f;

    // lifecycle: the head-shot event is heard from creation to destruction
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetActive(bool able);
    void ResetData(float min, float max, float speed, float restore);
    void UpdateParam(float min, float max, float speed, float restore);
    void UpdateAimAccuracy(float value) { accuracy = value; }
    void UpdateSprite(float progress);
    void UpdateRender(bool isAim);
    void SetHeadShotState(bool state) { isHeadShot = state; }

    // One frame of the opening over `deltaTime` seconds; returns the spread (0 = on target).
    float UpdateOpening(const SightInput& input, float deltaTime);
    // One frame of the head-shot marker.
    void UpdateHeadShot(float deltaTime);
    // One whole frame: opening, accuracy, bars, colour and marker.
    void Step(const SightInput& input, bool isAimTarget, float deltaTime);

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSWeaponSight;
        return std::tuple{Field<&S::root>("root"),
                          Field<&S::left>("left"),
                          Field<&S::right>("right"),
                          Field<&S::top>("top"),
                          Field<&S::bottom>("bottom"),
                          Field<&S::leftTop>("leftTop"),
                          Field<&S::rightTop>("rightTop"),
                          Field<&S::leftDown>("leftDown"),
                          Field<&S::rightDown>("rightDown"),
                          Field<&S::centerPoint>("centerPoint"),
                          Field<&S::leftRender>("leftRender"),
                          Field<&S::rightRender>("rightRender"),
                          Field<&S::topRender>("topRender"),
                          Field<&S::bottomRender>("bottomRender"),
                          Field<&S::greenIcon>("greenIcon"),
                          Field<&S::redIcon>("redIcon"),
                          Field<&S::moveShakeFac>("moveShakeFac"),
                          Field<&S::crouchShakeFac>("crouchShakeFac"),
                          Field<&S::headShotAimTime>("headShotAimTime"),
                          Field<&S::moveShakeSpeed>("moveShakeSpeed"),
                          Field<&S::jumpShakeSpeed>("jumpShakeSpeed")};
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowHeadShot(bool show);
    bool HeadShotShown() const { return centerPoint && centerPoint->activeSelf(); }
};

} // namespace game
