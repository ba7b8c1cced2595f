#pragma once

#include "data/enums/LevelType.h"
#include "services/analytics/LogAdType.h"
#include "services/analytics/LogLevelResult.h"
#include "services/quorrel/INativeInvoker.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class LocalData;

// Game moments as named analytics events with text parameters, sent through the kit bridge.
// Stateless (its lasting effect is the saved advertisement counters), so its operations are
// static. Nothing is sent in the engine's editor. The `Tovan` hooks take finer advertising,
// level and currency details and are switched off (`ACTIVE_TOVAN`).
class GAM {
public:
    static constexpr const char* REWARD_AD_COUNT = "REWARD_AD_COUNT";
    static constexpr const char* INTERSTITIAL_AD_COUNT = "INTERSTITIAL_AD_COUNT";
    static constexpr bool ACTIVE_TOVAN = false;

    // The saved game whose advertisement counters the events update (none: not counted);
    // the boot hands it over.
    static void UseSavedGame(LocalData* saved);

    // sending forms
    static void LogCustomEvent(const std::string& evtName, const std::string& paramKey,
                               const std::string& paramValue);
    static void LogCustomEvent(const std::string& evtName, const StringMap& datas);
    static void LogCustomEvent(const std::string& evtName, const std::string& paramKey, int32_t paramValue);
    static void LogCustomEvent(const std::string& evtName, const std::string& paramKey, float paramValue);
    static void LogCustomEvent(const std::string& evtName, const TypedMap& datas);

    // events
    static void LogLogin(int32_t groupID);
    static void LogIsNewUser(bool isNewUser);
    static void LogEnterGame();
    static void LogBattleStart(LevelType mode, LogLevelResult type, int32_t levelId);
    static void LogBattleEnd(LevelType mode, LogLevelResult result, int32_t levelId);
    // `timeName` is the task period's member name ("daily", "weekly" or "permanent").
    static void LogTaskComplete(std::string_view timeName, int32_t taskID);
    // Counts the advertisement in the saved game and reports it; reasons outside 1 to 49 are dropped.
    static void LogAdEvent(LogAdType type, bool result);
    static void LogUserAdGroup(const std::string& type);
    static void LogConversionSource(const std::string& source);
    static void LogConversionSourceAll(const std::string& source);

    // The seconds since the last advertisement as its bucket text ("[5<t<10]").
    static std::string GetLastPlayADTimeStr();
    static std::string TimeBucket(float seconds);
    // The ad-count group event for a total of advertisements ("AD_0_20" ...).
    static std::string AdGroupEventName(int32_t total);

    // finer hooks, switched off
    static void TovanStartLevel(int32_t, int32_t, int32_t, const std::string&) {}
    static void TovanFinishLevel(int32_t, int32_t, int32_t) {}
    static void TovanRevivalLevel(int32_t, const std::string&, int32_t, int32_t) {}
    static void TovanCoinsGet(int32_t, const std::string&, int32_t) {}
    static void TovanCoinsUse(int32_t, const std::string&, int32_t) {}
    static void TovanItemUse(int32_t, const std::string&, int32_t) {}
    static void TovanAdLoaded(const std::string&, const std::string&, const std::string&, const std::string&,
                              int32_t) {}
    static void TovanAdShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void TovanAdClick(const std::string&, const std::string&, const std::string&, const std::string&) {
    }
    static void TovanAdImpressionRevenue(const std::string&, const std::string&, const std::string&,
                                         const std::string&, double, const std::string&) {}
    static void TovanAdRewardCompleet(const std::string&, const std::string&, const std::string&,
                                      const std::string&, double, const std::string&) {}
};

} // namespace game
