#pragma once

#include "data/config/BotsDefine.h"
#include "data/level/AISingleTData.h"

namespace game {

// A bot row paired with the spawn entry it is spawned from (one per arena bot of the roster).
struct AIInfoData {
    BotsDefine botsDefine;
    AISingleTData aISingleTData;

    AIInfoData(BotsDefine botsDefine, AISingleTData aISingleTData)
        : botsDefine(std::move(botsDefine)), aISingleTData(std::move(aISingleTData)) {}
};

} // namespace game
