// libFuzzer entry for the saved-record decoder: any text under a record key must read as one of
// the saved game's records or fail with an exception (the store turns it into a damaged value),
// never crash, overflow the stack or read out of bounds.
#include "data/save/LocalData.h"
#include "platform/engine/system/JsonParse.h"
#include "tools/fuzz/FuzzSupport.h"

#include <exception>

namespace {

// As the store decodes a record: the bounded parse, then the record's own reader.
template <class Record> void Decode(std::string_view text) {
    try {
        const Record record = engine::ParseJson(text, "fuzz").get<Record>();
        (void)nlohmann::json(record).dump(); // written back as a save would
    } catch (const std::exception&) {
        // damaged: the store logs it and answers the default
    }
}

template <class... Records> void DecodeAs(std::string_view text) {
    (Decode<Records>(text), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    using game::LocalData;
    DecodeAs<LocalData::StarDictionary, LocalData::PropDictionary, LocalData::ShotWeaponDictionary,
             LocalData::MeleeWeaponDictionary, LocalData::PVPMapDictionary, game::UserActionState,
             game::PlayerBaseAttribute, game::FunctionState, game::TaskState, game::ClimbTowerState,
             game::MilitaryRankAwardState, game::WeaponUpgradeState, game::CharacterState,
             game::NewStarRewardState, game::AchievementData, game::StoreRewardData, game::RateAppState>(
        fuzz::Text(data, size));
    return 0;
}
