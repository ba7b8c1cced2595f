#include "data/config/Config.h"
#include "data/config/ConfigFileRead.h"

#include "platform/engine/routine/Waits.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/web/WebRequest.h"

namespace game {

namespace {

bool IsWebAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

// The tables decide every reward and price: they come over https, plain http only from this
// machine (a local server, the tests).
bool IsTrustedAddress(std::string_view url) {
    if (url.starts_with("https://")) {
        return true;
    }
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (url.starts_with(host) &&
            (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

} // namespace

engine::Routine Config::LoadConfigByWWW(std::string filePath,
                                        std::function<void(std::shared_ptr<Config>)> OnLoaded) {
    ConfigFileBytes bytes;
    if (IsWebAddress(filePath)) {
        if (!IsTrustedAddress(filePath)) {
            engine::Log::Game(engine::LogLevel::Error, "Design tables \"" + filePath +
                                                           "\" refused: plain http is only for this machine");
            throw ConfigError("Refused \"" + filePath + "\"");
        }
        // The request's own success is not checked: a failed download reads as a damaged file.
        const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(filePath);
        // The request's own operation, not a predicate capturing the request: GCC 12 destroys a
        // lambda made inside a co_await expression twice, which released the request early.
        co_await std::shared_ptr<engine::AsyncOperation>(request->SendWebRequest());
        const std::string& text = request->text();
        bytes = ConfigFileBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } else {
        co_await engine::NextFrame();
        bytes = ReadConfigFile(filePath);
    }
    std::shared_ptr<Config> config = Read(std::move(bytes), filePath);
    OnLoaded(std::move(config));
}

} // namespace game
