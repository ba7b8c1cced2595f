#pragma once

namespace game {

// The computer-controlled characters' part of the documents' vocabulary: the kit's body
// components, the game's body components (ragdoll, bomb models, shadow, heal, the soldier, the
// aim-assist target, the hostage) that the body templates under templates/AI place, and their behaviour
// actions and decisions in the kit's shared registry (graphs name them).
class ActorsComponents {
public:
    static void Register();
};

} // namespace game
