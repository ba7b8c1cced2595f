/*
 * Sends GET, form POST and JSON PUT requests and hands each outcome to a callback. Get and the
 * Post that takes a JSON value pass through Request to RequestWithOutcome, while the Post that
 * takes text goes to PostJson, which builds its own request and treats failures differently.
 * ReadTextEnvelope serves the typed forms as their second attempt at decoding.
 */
#include "services/http/HttpClient.h"

#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/web/WebRequest.h"

#include <exception>

namespace game {

void HttpClient::RequestWithOutcome(const std::string& url, const std::string& data, HttpMethod method,
                                    std::function<void(bool, const std::string&)> onDone) {
    auto request = method == HttpMethod::Get ? engine::WebRequest::Get(url)
                                             : engine::WebRequest::PostForm(url, {{"data", data}});
    // The callback is moved into the closure because the outcome arrives after this function has
    // returned.
    request->SendWebRequest([onDone = std::move(onDone)](engine::WebRequest& done) {
        const bool succeeded = done.result() == engine::WebRequestResult::Success;
        onDone(succeeded, succeeded ? done.text() : done.error());
    });
}

void HttpClient::Request(const std::string& url, const std::string& data, HttpMethod method,
                         Respond onRespond) {
    // The success flag is dropped here, so a receiver that must tell an error text from a body
    // needs RequestWithOutcome.
    RequestWithOutcome(url, data, method, [onRespond = std::move(onRespond)](bool, const std::string& text) {
        onRespond(text);
    });
}

void HttpClient::Get(const std::string& url, const nlohmann::json& data, Respond onRespond) {
    Request(url, data.dump(), HttpMethod::Get, std::move(onRespond));
}

void HttpClient::Post(const std::string& url, const nlohmann::json& data, Respond onRespond) {
    Request(url, data.dump(), HttpMethod::Post, std::move(onRespond));
}

// The type of the second argument picks the overload: a std::string is uploaded as it stands by
// PUT, a JSON value is sent as a form field by POST.
void HttpClient::Post(const std::string& uri, const std::string& json, Respond onRespond) {
    PostJson(uri, json, std::move(onRespond));
}

void HttpClient::PostJson(const std::string& uri, const std::string& json, Respond onRespond) {
    auto request = engine::WebRequest::Put(uri, json);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SendWebRequest([onRespond = std::move(onRespond)](engine::WebRequest& done) {
        if (done.result() != engine::WebRequestResult::Success) {
            return; // errors are silent for the upload
        }
        // An exception from the callback, such as a decoding error, is logged here and does not
        // travel on into the web request's code.
        try {
            onRespond(done.text());
        } catch (const std::exception& e) {
            engine::Log::Game(engine::LogLevel::Error,
                              "JSON upload to \"" + done.url() + "\": callback failed: " + e.what());
        }
    });
}

bool HttpClient::ReadTextEnvelope(const std::string& json, int32_t& code, std::string& message) {
    try {
        const nlohmann::json envelope = engine::ParseJson(json, "response");
        // A missing key or a code that is not a number throws and ends in false. The code is
        // stored before the data is looked up, so after false the outputs may be half written;
        // OnJsonRespond then sets both again.
        code = envelope.at("ecode").get<int32_t>();
        const nlohmann::json& data = envelope.at("data");
        // Text is taken without its quotes, anything else as JSON text. With an int expected,
        // {"ecode":0,"data":"busy"} fails the typed read and arrives here, giving code 0 and the
        // message "busy".
        message = data.is_string() ? data.get<std::string>() : data.dump();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace game
