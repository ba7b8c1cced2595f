#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

// The radar of the battle display: the living opponents around the player, turned with his view,
// and in the bomb mode the two sites and the bomb; plus a blinking marker on the screen over each
// opponent the player's camera sees. Markers are made in advance and taken from and returned to
// spare lists of their kind, never destroyed; new ones are made only when a spare list is empty.
// The rotation follows the player every frame, positions every second frame. Owned by the
// display, which resets it, switches it and calls UpdateMiniMap each frame.
class BattleMiniMap : public engine::Behaviour {
public:
    static constexpr float mapRadius = 100.0f;  // map units from the centre to the rim
    static constexpr float sceneRadius = 30.0f; // world units that fit in that radius
    static constexpr float mapScale = mapRadius / sceneRadius;
    static constexpr int32_t updateFrameRate = 1; // frames skipped between refreshes
    static constexpr float VisibleHeight = 0.9f;  // on-screen markers sit this far above a body
    static constexpr float BlinkStepSeconds = 1.0f;

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Transform> VisibleContainer;
    engine::Ref<engine::Transform> mapTrans;
    // marker templates: side T and side VB, bomb sites A and B, the bomb (with a "rectangle"
    // child), the on-screen marker
    std::string tPoint, vbPoint;
    std::string APoint, BPoint, bombPoint;
    std::string tVisibleObj;
    int32_t warmTCount = 5;
    int32_t warmVBCount = 1;
    int32_t warmRectObjCount = 3;

    static constexpr auto Fields() {
        using T = BattleMiniMap;
        using engine::Field;
        return std::tuple{
            Field<&T::container>("container"),     Field<&T::VisibleContainer>("VisibleContainer"),
            Field<&T::mapTrans>("mapTrans"),       Field<&T::tPoint>("tPoint"),
            Field<&T::vbPoint>("vbPoint"),         Field<&T::APoint>("APoint"),
            Field<&T::BPoint>("BPoint"),           Field<&T::bombPoint>("bombPoint"),
            Field<&T::tVisibleObj>("tVisibleObj"), Field<&T::warmTCount>("warmTCount"),
            Field<&T::warmVBCount>("warmVBCount"), Field<&T::warmRectObjCount>("warmRectObjCount")};
    }

    enum class Kind : int32_t { T = 0, VB = 1 };
    using Markers = std::vector<engine::Ref<engine::RectTransform>>;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Every marker back to its spare list; the targets taken; the bomb-mode markers dropped.
    void ResetData();
    void SetActive(bool able);
    // Turns the map by the player's yaw (degrees) and, every second call, refreshes the markers.
    void UpdateMiniMap(float rotateY);

    // The map position of a world point around `player` (height ignored; far points on the rim).
    static engine::Vector2 MapPosition(const engine::Vector3& point, const engine::Vector3& player);

    // what is drawn, for tests and tools
    const Markers& tMarkers() const { return tList; }
    const Markers& vbMarkers() const { return vbList; }
    const Markers& spareMarkers(Kind kind) const { return kind == Kind::T ? tListPool : vbListPool; }
    const Markers& visibleMarkers() const { return tListvisible; }
    int32_t madeMarkers(Kind kind) const { return kind == Kind::T ? madeT : madeVB; }
    // The kind each marker in use was made as (a marker keeps its kind for life).
    Kind KindOf(const engine::Ref<engine::RectTransform>& marker) const;

private:
    void Refresh();
    void RefreshRadar(const std::vector<engine::Ref<engine::GameObject>>& bodies, Markers& list, Kind kind);
    void RefreshVisible(const std::vector<engine::Ref<engine::GameObject>>& bodies);
    void RefreshBombMarkers();
    void ReleaseMarker(const engine::Ref<engine::RectTransform>& marker);
    void DropBombMarkers();
    engine::Ref<engine::RectTransform> TakeMarker(Kind kind);
    engine::Ref<engine::RectTransform> MakeMarker(const std::string& prefab,
                                                  const engine::Ref<engine::Transform>& parent);
    engine::Ref<engine::RectTransform> MakeBombMarker(const std::string& prefab);
    void KeepRoomForMarkers(std::size_t markers);
    void StopBlink(const engine::Ref<engine::RectTransform>& marker);
    void StopBlinks();
    engine::Routine Blink(engine::Ref<engine::RectTransform> marker);

    struct DelayCors {
        engine::Ref<engine::RectTransform> rec;
        engine::Coroutine cor;
    };

    Markers tListPool, vbListPool, tList, vbList, tListvisiblePool, tListvisible;
    std::vector<engine::Ref<engine::RectTransform>> madeAsT; // every marker made from `tPoint`
    std::vector<DelayCors> delayReleaseCors;
    std::vector<engine::Ref<engine::GameObject>> Tobjs;
    engine::Ref<engine::Transform> playerTrans, playerCameraTrans;
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<engine::RectTransform> ARect, BRect, bombRect;
    engine::Ref<engine::GameObject> bombRectangle;
    engine::Vector3 cacheV3;
    int32_t updateRate = 0;
    int32_t madeT = 0;
    int32_t madeVB = 0;
    std::size_t madeMarkerCount = 0; // of every kind, bomb markers too
    bool isActive = false;
    bool isLevelActive = false;
};

} // namespace game
