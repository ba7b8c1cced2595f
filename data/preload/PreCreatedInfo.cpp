#include "data/preload/PreCreatedInfo.h"

#include "data/assets/AssetJson.h"

namespace game {} // namespace game
