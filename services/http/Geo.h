#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

// The first service's record.
struct IPAPIGeo {
    std::string status, country, countryCode, region, regionName, city, timezone, isp;
};

// The second service's record.
struct IPInfoGeo {
    std::string ip, city, region, country, timezone;
};

void from_json(const nlohmann::json& json, IPAPIGeo& geo);
void from_json(const nlohmann::json& json, IPInfoGeo& geo);

// The player's country from the device's public address: three geo-location services asked
// in turn, each only when the one before failed. Nothing in the game starts a lookup yet.
class Geo {
public:
    // The service addresses (configuration; every default is HTTPS).
    static std::string URL_GEO1;
    static std::string URL_GEO2;
    static std::string URL_GEO3;

    static bool Updated();
    static const std::string& Country();

    // Starts the lookup unless a country is stored.
    static void RequestCountry();
    static void UpdateGeo(const std::string& country);
    // Forgets the country (a new run, as in tests).
    static void Reset();

private:
    static void AskFirst();
    static void AskSecond();
    static void AskThird();
};

} // namespace game
