#pragma once

namespace game {

class LocalData;

// The run's saved game as the platform services reach it (level gates, advertisement
// counters). TODO(boot): the boot sets it to the saved game it creates and holds.
// Not owned; null until set, and then the services that need it do nothing.
class ServicesSavedGame {
public:
    static void Set(LocalData* savedGame);
    static LocalData* Get();
};

} // namespace game
