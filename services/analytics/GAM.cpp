/*
 * Builds the game's analytics events and hands them to the kit through QuorrelProxy, or drops them
 * in the editor. The login, battle, task and advertisement methods put together names and
 * parameters and end in a LogCustomEvent overload, where the editor check is made again. The saved
 * game from UseSavedGame supplies the current level and keeps the advertisement counters. The time
 * since the last advertisement comes from AdManager and is sent as a text range.
 */
#include "services/analytics/GAM.h"

#include "data/save/LocalData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/abtest/ABTesting.h"
#include "services/ads/AdManager.h"
#include "services/device/Blacklist.h"
#include "services/quorrel/QuorrelProxy.h"

namespace game {

namespace {

bool IsOff() {
    return engine::Application::isEditor();
}

// The spelling ends up in event names such as IsNewUser_True, so changing it would start new
// events.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// Returns a reference to the pointer, so that UseSavedGame can assign through it.
LocalData*& SavedGame() {
    static LocalData* saved = nullptr;
    return saved;
}

int32_t SavedCurrentLevel() {
    LocalData* saved = SavedGame();
    return saved != nullptr ? saved->currLevel : 0;
}

} // namespace

void GAM::UseSavedGame(LocalData* saved) {
    SavedGame() = saved;
}

void GAM::LogCustomEvent(const std::string& evtName, const std::string& paramKey,
                         const std::string& paramValue) {
    if (!IsOff()) {
        QuorrelProxy::LogEvent(evtName, paramKey, paramValue);
    }
}

void GAM::LogCustomEvent(const std::string& evtName, const StringMap& datas) {
    if (!IsOff()) {
        QuorrelProxy::LogEvent(evtName, datas);
    }
}

void GAM::LogCustomEvent(const std::string& evtName, const std::string& paramKey, int32_t paramValue) {
    if (!IsOff()) {
        QuorrelProxy::LogEvent(evtName, paramKey, paramValue);
    }
}

void GAM::LogCustomEvent(const std::string& evtName, const std::string& paramKey, float paramValue) {
    if (!IsOff()) {
        QuorrelProxy::LogEvent(evtName, paramKey, paramValue);
    }
}

void GAM::LogCustomEvent(const std::string& evtName, const TypedMap& datas) {
    if (!IsOff()) {
        QuorrelProxy::LogEvent(evtName, datas);
    }
}

void GAM::LogLogin(int32_t groupID) {
    const bool hasNetwork =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    LogCustomEvent("PlayerLogin_" + std::to_string(groupID), "HasNetwork", BoolText(hasNetwork));
}

void GAM::LogIsNewUser(bool isNewUser) {
    // The answer is part of the event name, so no parameter is filled in.
    LogCustomEvent("IsNewUser_" + BoolText(isNewUser), "", "");
}

void GAM::LogEnterGame() {
    // LogCustomEvent checks this too; the check here also spares the editor the black-list lookup.
    if (!IsOff()) {
        LogCustomEvent("PlayerEnterGame", "IsInBalckList", BoolText(Blacklist::Has()));
    }
}

void GAM::LogBattleStart(LevelType mode, LogLevelResult type, int32_t levelId) {
    if (IsOff()) {
        return;
    }
    const std::string level = std::to_string(levelId);
    if (mode == LevelType::Skyscraper) {
        // The first event is separate for each level, such as TowerStart_12, and the second counts
        // the mode over all levels. Missions follow the same pattern.
        LogCustomEvent("TowerStart_" + level, "", "");
        LogCustomEvent("TowerMode", "", "");
    } else if (mode == LevelType::Mission) {
        LogCustomEvent("KillStart_" + level, "ADLT", GetLastPlayADTimeStr());
        LogCustomEvent("KillMode", "", "");
    } else {
        // Starts and ends of the other modes share one event name and are told apart by LogType.
        // The time range is sent as ADLT for a start and as ADLTE for any other result.
        LogCustomEvent("PVP_" + EnumName(mode),
                       StringMap{{"CurrentLevel", level},
                                 {"LogType", EnumName(type)},
                                 {type == LogLevelResult::start ? "ADLT" : "ADLTE", GetLastPlayADTimeStr()}});
    }
}

void GAM::LogBattleEnd(LevelType mode, LogLevelResult result, int32_t levelId) {
    if (IsOff()) {
        return;
    }
    const std::string level = std::to_string(levelId);
    if (mode == LevelType::Skyscraper) {
        LogCustomEvent("TowerEnd_" + level, "result", EnumName(result));
    } else if (mode == LevelType::Mission) {
        LogCustomEvent("KillEnd_" + level,
                       StringMap{{"result", EnumName(result)}, {"ADLT", GetLastPlayADTimeStr()}});
    } else {
        LogCustomEvent("PVP_" + EnumName(mode), StringMap{{"CurrentLevel", level},
                                                          {"LogType", EnumName(result)},
                                                          {result == LogLevelResult::start ? "ADLT" : "ADLTE",
                                                           GetLastPlayADTimeStr()}});
    }
}

void GAM::LogTaskComplete(std::string_view timeName, int32_t taskID) {
    // Level is 0 when no saved game has been handed over.
    LogCustomEvent("TaskComplete", StringMap{{"ID", std::to_string(taskID)},
                                             {"Time", std::string(timeName)},
                                             {"Level", std::to_string(SavedCurrentLevel())}});
}

void GAM::LogAdEvent(LogAdType type, bool result) {
    if (IsOff()) {
        return;
    }
    const auto reason = static_cast<int32_t>(type);
    // Values 1 to 29 count as interstitials and 30 to 49 as rewarded advertisements. Anything else
    // is neither counted nor sent.
    if (reason < 1 || reason > 49) {
        return;
    }
    const bool isInterstitial = reason <= 29;
    LocalData* saved = SavedGame();
    // Counting comes before sending because LogUserAdGroup reads the new total: the step from 20
    // to 21 already reports AD_20_60. Without a saved game the events still go out, with a total
    // of 0.
    if (saved == nullptr) {
        engine::Log::Game(engine::LogLevel::Warning, "Advertisement event without a saved game: not counted");
    } else if (isInterstitial) {
        saved->userActionState.AddInterAdCount();
    } else {
        saved->userActionState.AddRewardAdCount();
    }
    const std::string name = EnumName(type);
    // GetPickedId reads the A/B store, which must be set before this runs. type_res joins the type
    // and the result, so one parameter is enough to tell the pairs apart.
    LogCustomEvent(isInterstitial ? INTERSTITIAL_AD_COUNT : REWARD_AD_COUNT,
                   StringMap{{"type", name},
                             {"result", BoolText(result)},
                             {"group", std::to_string(ABTesting::GetPickedId())},
                             {"type_res", name + "_" + BoolText(result)}});
    LogUserAdGroup(name);
    if (saved != nullptr) {
        // Comes last, after the counter has been raised, so the new count is part of what is
        // saved.
        saved->SaveUserAction();
    }
}

// The first range includes its upper bound and the later ones exclude theirs: 20 gives AD_0_20, 21
// gives AD_20_60, 60 gives AD_60_100 and 400 gives AD_400_X.
std::string GAM::AdGroupEventName(int32_t total) {
    if (total <= 20) {
        return "AD_0_20";
    }
    if (total < 60) {
        return "AD_20_60";
    }
    if (total < 100) {
        return "AD_60_100";
    }
    if (total < 200) {
        return "AD_100_200";
    }
    if (total < 300) {
        return "AD_200_300";
    }
    return total < 400 ? "AD_300_400" : "AD_400_X";
}

void GAM::LogUserAdGroup(const std::string& type) {
    LocalData* saved = SavedGame();
    const int32_t total = saved != nullptr ? saved->userActionState.GetAdTotal() : 0;
    LogCustomEvent(AdGroupEventName(total), "type", type);
}

void GAM::LogConversionSource(const std::string& source) {
    LogCustomEvent("ConversionSource", "source", source);
}

void GAM::LogConversionSourceAll(const std::string& source) {
    LogCustomEvent("ConversionSourceAll", "sourceAll", source);
}

std::string GAM::TimeBucket(float t) {
    struct Bucket {
        float bound;
        const char* text;
    };
    // Must stay in ascending order, because the first bound that is not below the time wins.
    static constexpr Bucket buckets[] = {{5, "[0<t<5]"},    {10, "[5<t<10]"},    {20, "[10<t<20]"},
                                         {30, "[20<t<30]"}, {40, "[30<t<40]"},   {50, "[40<t<50]"},
                                         {60, "[50<t<60]"}, {70, "[60<t<70]"},   {80, "[70<t<80]"},
                                         {90, "[80<t<90]"}, {120, "[90<t<120]"}, {150, "[120<t<150]"}};
    for (const Bucket& bucket : buckets) {
        // The upper bound belongs to its range: 5 gives "[0<t<5]", 5.1 gives "[5<t<10]" and 150
        // still gives "[120<t<150]". Zero and negative times fall into the first range.
        if (t <= bucket.bound) {
            return bucket.text;
        }
    }
    return "[t>150]";
}

std::string GAM::GetLastPlayADTimeStr() {
    // Until the advertising is initialised the last time reads 0, so the range is that of the game
    // time itself: 42 seconds give "[40<t<50]".
    return TimeBucket(engine::Time::time() - AdManager::GetLastPlayAdTime());
}

} // namespace game
