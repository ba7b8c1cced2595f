#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// One pooled line of the kill feed ("UI/KillItem"): a kill (killer, weapon icon, victim, head-shot
// mark) or a radio message. A kill line gives itself back `releaseTime` seconds (game time) after
// it was shown; a radio line stays until the feed pushes it out. Either way it goes back to its
// pool once, also when it is disabled, telling the feed through `onRelease` first.
class KillInfoItem : public engine::Behaviour {
public:
    float releaseTime = 2.0f;
    engine::Ref<engine::Text> killerTxt;
    engine::Ref<engine::Text> killedTxt;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Image> headshotIcon;
    engine::Ref<engine::Text> message;
    engine::Color blueColor = engine::Color(0.3f, 0.6f, 1.0f, 1.0f); // side VB
    engine::Color redColor = engine::Color(1.0f, 0.3f, 0.25f, 1.0f); // side T
    engine::Vector3 zombieScale = engine::Vector3::one();
    engine::Vector3 otherScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> killItemRoot;
    engine::Ref<engine::GameObject> messageItemRoot;

    static constexpr auto Fields() {
        using T = KillInfoItem;
        return std::tuple{engine::Field<&T::releaseTime>("releaseTime"),
                          engine::Field<&T::killerTxt>("killerTxt"),
                          engine::Field<&T::killedTxt>("killedTxt"),
                          engine::Field<&T::weaponIcon>("weaponIcon"),
                          engine::Field<&T::headshotIcon>("headshotIcon"),
                          engine::Field<&T::message>("message"),
                          engine::Field<&T::blueColor>("blueColor"),
                          engine::Field<&T::redColor>("redColor"),
                          engine::Field<&T::zombieScale>("zombieScale"),
                          engine::Field<&T::otherScale>("otherScale"),
                          engine::Field<&T::killItemRoot>("killItemRoot"),
                          engine::Field<&T::messageItemRoot>("messageItemRoot")};
    }

    // Told once when the line leaves the feed (the line's object); set by the feed.
    std::function<void(KillInfoItem&)> onRelease;

    void Awake() override;
    void ShowKillItem(FactionType deathFaction, const std::string& killer, const std::string& killed,
                      bool headShot, KillWeaponType killType);
    void ShowPlayerMessage(std::string_view senderName, std::string_view info);
    // Stops the release routine, tells the feed, gives the line back to its pool.
    void ReleaseNow();
    bool isShown() const { return shown; }

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A name as rich text may carry it: without "<" and ">", so a typed name cannot change the
    // line's markup.
    static std::string PlainName(std::string_view name);

private:
    engine::Routine ReleaseAfter(float seconds);

    engine::Vector2 weaponOriginPos;
    engine::Coroutine releaseCor;
    bool shown = false;
};

} // namespace game
