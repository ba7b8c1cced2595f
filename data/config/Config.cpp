/*
 * Turns the bytes of a design table file into a filled table set. Read hands the bytes to the
 * set's storage, checks the header, then lets Deserialize decode the body and index the rows by
 * ID. The order matters: the rows' texts point into the stored bytes, and the dictionaries hold
 * positions in the finished lists. A header mismatch gives null while a broken body or repeated ID
 * throws, so callers have two kinds of failure to handle.
 */
#include "data/config/Config.h"

#include "data/config/ConfigBodyReader.h"
#include "data/config/ConfigChecksum.h"
#include "data/config/ConfigSchema.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <filesystem>

namespace game {

namespace {

void LogRefusal(std::string_view sourceName, const std::string& reason) {
    engine::Log::Game(engine::LogLevel::Error,
                      "Design tables \"" + std::string(sourceName) + "\" refused: " + reason);
}

// The four header checks in order; the reason of the first failure, or "" when all pass.
std::string CheckHeader(ConfigReader& reader) {
    const std::string_view tag = reader.ReadString();
    if (tag != config_format::formatTag) {
        return "format tag is \"" + std::string(tag) + "\", not \"TT\"";
    }
    const int32_t version = reader.ReadInt32();
    if (version != config_format::formatVersion) {
        return "format version is " + std::to_string(version) + ", not 4";
    }
    const std::string_view buildID = reader.ReadString();
    if (buildID != Config::GetBuildID()) {
        return "build identifier \"" + std::string(buildID) + "\" is not this game's \"" +
               Config::GetBuildID() + "\"";
    }
    const std::string_view stored = reader.ReadString();
    const int64_t body = reader.Position();
    // The digest runs from just after the stored checksum to the end of the bytes, so the checksum
    // text is not part of its own input.
    const std::string computed = ConfigChecksum(reader.Bytes().subspan(static_cast<std::size_t>(body)));
    reader.SetPosition(body);
    if (stored != computed) {
        return "checksum \"" + std::string(stored) + "\" does not match the body's MD5 \"" + computed + "\"";
    }
    return {};
}

} // namespace

std::string Config::GetConfigPath(std::string_view cfgName, bool isCtrlGroup) {
    std::filesystem::path path(engine::Application::streamingAssetsPath());
    path /= isCtrlGroup ? "Configs/ControlGroup" : "Configs";
    // An absolute cfgName would replace the folders joined so far, so the name has to be relative.
    path /= cfgName;
    return path.string();
}

std::shared_ptr<Config> Config::Stream2Config(std::span<const uint8_t> bytes, std::string_view sourceName) {
    return Read(ConfigFileBytes(bytes), sourceName);
}

std::shared_ptr<Config> Config::Read(ConfigFileBytes bytes, std::string_view sourceName) {
    auto config = std::make_shared<Config>();
    config->storage->KeepFile(std::move(bytes));
    ConfigReader reader(config->storage->File());
    try {
        if (const std::string reason = CheckHeader(reader); !reason.empty()) {
            LogRefusal(sourceName, reason);
            return nullptr;
        }
        Deserialize(*config, reader);
        return config;
    } catch (const ConfigBoundError& error) {
        // This handler has to come before the ConfigError one, which would otherwise take the
        // bound error and lose its offset.
        LogRefusal(sourceName, std::string(error.what()) + " at byte " + std::to_string(error.offset));
        throw;
    } catch (const ConfigError& error) {
        LogRefusal(sourceName, error.what());
        throw;
    }
}

void Config::Deserialize(Config& config, ConfigReader& reader) {
    // Only the end is cut off, so positions still count from the start of the file and so do the
    // offsets in bound errors.
    const std::span<const uint8_t> bounded = reader.Bytes().first(static_cast<std::size_t>(reader.Bound()));
    reader.SetPosition(ReadConfigBody(config, bounded, reader.Position()));
    config.BuildIndex();
}

const std::string& Config::GetBuildID() {
    return ConfigBuildID();
}

void Config::BuildIndex() {
    ForEachConfigTable([&]<class Row>() {
        const auto& rows = this->*ConfigTableMembers<Row>::list;
        auto& index = this->*ConfigTableMembers<Row>::byID;
        index.Reset(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Records the row's place in the list, not its address. With IDs 5, 7, 5 the third Add
            // returns false and the load fails.
            if (!index.Add(rows[i].ID, i)) {
                throw ConfigDuplicateIDError(Row::tableName, rows[i].ID);
            }
        }
    });
}

void Config::Clear() {
    ForEachConfigTable([&]<class Row>() {
        (this->*ConfigTableMembers<Row>::list).clear();
        (this->*ConfigTableMembers<Row>::byID).Clear();
    });
    // Replaced, not emptied, because copies of this set may still hold rows that view the old
    // storage.
    storage = std::make_shared<ConfigStorage>();
}

} // namespace game
