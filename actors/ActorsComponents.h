#pragma once

namespace game {

// The computer-controlled characters' part of the documents' vocabulary: their behaviour
// actions and decisions in the kit's shared registry (graphs name them) and the body templates
// built in code.
class ActorsComponents {
public:
    static void Register();
};

} // namespace game
