#include "services/http/Geo.h"

#include "platform/engine/system/JsonParse.h"
#include "services/http/HttpClient.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace game {

namespace {

bool updated = false;
std::string country;

// The text of `key` in a parsed record; empty when missing or not text.
std::string TextOf(const nlohmann::json& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The record in `text`; false when the text is not a JSON object (an error text, a broken answer).
template <typename Record> bool ParseRecord(const std::string& text, Record& record) {
    nlohmann::json parsed;
    try {
        parsed = engine::ParseJson(text, "geo response");
    } catch (const engine::JsonParseError&) {
        return false;
    }
    if (!parsed.is_object()) {
        return false;
    }
    record = parsed.get<Record>();
    return true;
}

// A country code: exactly two ASCII letters, around which the server may put white space.
bool ReadCountryCode(const std::string& text, std::string& code) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos || end - begin != 1) {
        return false;
    }
    code = text.substr(begin, 2);
    return std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1])) && static_cast<unsigned char>(code[0]) < 128 &&
           static_cast<unsigned char>(code[1]) < 128;
}

} // namespace

// Missing or non-text fields read as empty.
void from_json(const nlohmann::json& json, IPAPIGeo& geo) {
    geo = {TextOf(json, "status"),   TextOf(json, "country"),    TextOf(json, "countryCode"),
           TextOf(json, "region"),   TextOf(json, "regionName"), TextOf(json, "city"),
           TextOf(json, "timezone"), TextOf(json, "isp")};
}

void from_json(const nlohmann::json& json, IPInfoGeo& geo) {
    geo = {TextOf(json, "ip"), TextOf(json, "city"), TextOf(json, "region"), TextOf(json, "country"),
           TextOf(json, "timezone")};
}

std::string Geo::URL_GEO1 = "https://ip-api.com/json";
std::string Geo::URL_GEO2 = "https://ipinfo.io/json";
std::string Geo::URL_GEO3 = "https://geo.quorrel.com/geo.php";

bool Geo::Updated() {
    return updated;
}

const std::string& Geo::Country() {
    return country;
}

void Geo::UpdateGeo(const std::string& value) {
    country = value;
    updated = true;
}

void Geo::Reset() {
    country.clear();
    updated = false;
}

void Geo::RequestCountry() {
    if (updated) {
        return;
    }
    AskFirst();
}

void Geo::AskFirst() {
    HttpClient::Get(URL_GEO1, nlohmann::json(), [](const std::string& text) {
        IPAPIGeo record;
        if (ParseRecord(text, record) && record.status == "success") {
            UpdateGeo(record.countryCode);
            return;
        }
        AskSecond();
    });
}

void Geo::AskSecond() {
    HttpClient::Get(URL_GEO2, nlohmann::json(), [](const std::string& text) {
        IPInfoGeo record;
        if (ParseRecord(text, record) && !record.country.empty()) {
            UpdateGeo(record.country);
            return;
        }
        AskThird();
    });
}

void Geo::AskThird() {
    // Only an answer that is a country code is stored; an error leaves the lookup undone.
    HttpClient::RequestWithOutcome(URL_GEO3, "null", HttpMethod::Get,
                                   [](bool succeeded, const std::string& text) {
                                       std::string code;
                                       if (succeeded && ReadCountryCode(text, code)) {
                                           UpdateGeo(code);
                                       }
                                   });
}

} // namespace game
