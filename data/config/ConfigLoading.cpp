#include "data/config/Config.h"

#include "platform/engine/routine/Waits.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/web/WebRequest.h"

#include <fstream>
#include <iterator>

namespace game {

namespace {

bool IsWebAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

std::vector<uint8_t> ReadPackagedFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Game(engine::LogLevel::Error,
                          "Design tables \"" + path + "\" refused: the file cannot be opened");
        throw ConfigError("Cannot open \"" + path + "\"");
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

engine::Routine Config::LoadConfigByWWW(std::string filePath,
                                        std::function<void(std::shared_ptr<Config>)> OnLoaded) {
    std::vector<uint8_t> bytes;
    if (IsWebAddress(filePath)) {
        // The request's own success is not checked: a failed download reads as a damaged file.
        const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(filePath);
        request->SendWebRequest();
        co_await engine::WaitUntil([request] { return request->isDone(); });
        bytes.assign(request->text().begin(), request->text().end());
    } else {
        co_await engine::NextFrame();
        bytes = ReadPackagedFile(filePath);
    }
    std::shared_ptr<Config> config = Stream2Config(bytes, filePath);
    OnLoaded(std::move(config));
}

} // namespace game
