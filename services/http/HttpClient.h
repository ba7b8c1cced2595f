#pragma once

#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace game {

enum class HttpMethod : int32_t { Get = 0, Post = 1 };

// The JSON envelope of the generic forms: an error code (0 = success) and the data.
template <typename T> struct HttpResponse {
    int32_t ecode = 0;
    T data{};
};

// A small web client on the engine's web requests. Every callback runs on the main thread,
// when the frame's poll delivers the request's outcome; requests under way survive scene loads.
class HttpClient {
public:
    using Respond = std::function<void(const std::string&)>;
    template <typename T>
    using JsonRespond = std::function<void(int32_t code, const std::string& message, const T& data)>;

    // GET, or a POST whose form has one field "data" with `data`. `onRespond` is called exactly
    // once: with the error text on a connection or HTTP error, else with the response body.
    static void Request(const std::string& url, const std::string& data, HttpMethod method,
                        Respond onRespond);
    // As Request, telling the two cases apart (`succeeded` false: `text` is the error text).
    static void RequestWithOutcome(const std::string& url, const std::string& data, HttpMethod method,
                                   std::function<void(bool succeeded, const std::string& text)> onDone);

    // GET: `data` is turned into JSON text and not sent.
    static void Get(const std::string& url, const nlohmann::json& data, Respond onRespond);
    // POST of the JSON text of `data`.
    static void Post(const std::string& url, const nlohmann::json& data, Respond onRespond);
    // The JSON upload: a PUT with `json` as the body; `onRespond` only when it succeeded.
    static void Post(const std::string& uri, const std::string& json, Respond onRespond);
    static void PostJson(const std::string& uri, const std::string& json, Respond onRespond);

    template <typename T>
    static void Get(const std::string& url, const nlohmann::json& data, JsonRespond<T> callback) {
        Get(url, data, [callback](const std::string& text) { OnJsonRespond<T>(text, callback); });
    }
    template <typename T>
    static void Post(const std::string& url, const nlohmann::json& data, JsonRespond<T> callback) {
        Post(url, data, [callback](const std::string& text) { OnJsonRespond<T>(text, callback); });
    }

    // Code returned when the text is no envelope at all (neither form parses).
    static constexpr int32_t UnreadableResponse = -1;

    // Decodes an envelope: ecode 0 gives (0, "", data); another ecode gives (ecode, the text of
    // data, a default T); an envelope whose data is not a T is read again with text data;
    // text that is no envelope gives (UnreadableResponse, the raw text, a default T).
    template <typename T> static void OnJsonRespond(const std::string& json, const JsonRespond<T>& callback) {
        int32_t code = UnreadableResponse;
        std::string message = json;
        try {
            const nlohmann::json envelope = engine::ParseJson(json, "response");
            code = envelope.at("ecode").get<int32_t>();
            const nlohmann::json& data = envelope.at("data");
            if (code == 0) {
                T decoded = data.get<T>();
                callback(0, std::string(), decoded);
                return;
            }
            message = data.is_string() ? data.get<std::string>() : data.dump();
        } catch (const std::exception&) {
            if (!ReadTextEnvelope(json, code, message)) {
                code = UnreadableResponse;
                message = json;
            }
        }
        callback(code, message, T{});
    }

private:
    // The envelope with text data; false when the text is not one.
    static bool ReadTextEnvelope(const std::string& json, int32_t& code, std::string& message);
};

} // namespace game
