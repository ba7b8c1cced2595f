#pragma once

namespace kit {

// The kit's part of the documents' vocabulary: the body components a body template places
// (navigation, behaviour runner, ragdoll switch, shooter and melee managers, hearing, body-part
// receivers, companion, melee hit boxes, head tracker), each with its field list. Called once before
// documents are read (the game's component list calls it).
class KitComponents {
public:
    static void Register();
};

} // namespace kit
