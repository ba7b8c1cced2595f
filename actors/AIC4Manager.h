#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace kit {
class ShooterAIControllerBase;
}

namespace game {

// The bomb models of a bomb-planting soldier: one on its back while it carries the bomb, one in
// its hand while it plants or defuses. Both come from the pool of the catalogue's C4 model.
class AIC4Manager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> backC4Root; // authored: where the carried bomb sits
    engine::Ref<engine::Transform> handC4Root; // authored: the hand
    std::string c4AniName = "Operation Ready"; // the animator state played while operating
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AIC4Manager::backC4Root>("backC4Root"),
                          engine::Field<&AIC4Manager::handC4Root>("handC4Root"),
                          engine::Field<&AIC4Manager::c4AniName>("c4AniName")};
    }
    // The C4 model's template; the catalogue's when unset.
    engine::Ref<engine::GameObject> c4Template;

    void Awake() override;
    // Lets go of its soldier and models (the soldier holds this manager).
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // With the bomb: a shown model on the back, a hidden one in the hand. Always resets "C4End".
    void Init(bool haveC4);
    // Planting or defusing starts: the operating state at once, the gun hidden, the bomb in hand.
    void OperatingC4Start();
    // It ends: the gun back, "C4End" set, the hand model hidden.
    void OperatingC4End();
    // Both models back to their pool.
    void Dispose();
    bool haveC4() const { return hasBomb; }
    const engine::Ref<engine::GameObject>& backC4Obj() const { return backModel; }
    const engine::Ref<engine::GameObject>& handC4Obj() const { return handModel; }

private:
    engine::Ref<engine::GameObject> Template();
    engine::Ref<engine::GameObject> Spawn(const engine::Ref<engine::Transform>& parent, bool shown);
    void ShowWeapon(bool shown) const;

    engine::Ref<kit::ShooterAIControllerBase> controlAI;
    engine::Ref<engine::GameObject> backModel;
    engine::Ref<engine::GameObject> handModel;
    bool hasBomb = false;
};

} // namespace game
