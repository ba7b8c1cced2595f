#pragma once

namespace game {

// The computer-controlled characters' part of the documents' vocabulary: their behaviour
// actions and decisions in the kit's shared registry (body templates and graphs name them).
class ActorsComponents {
public:
    static void Register();
};

} // namespace game
