#include "data/config/Config.h"

#include "data/config/ConfigChecksum.h"
#include "data/config/ConfigSchema.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace game {

namespace {

void LogRefusal(std::string_view sourceName, const std::string& reason) {
    engine::Log::Game(engine::LogLevel::Error,
                      "Design tables \"" + std::string(sourceName) + "\" refused: " + reason);
}

ConfigValue ReadValue(ConfigReader& reader, ConfigTypeCode type) {
    switch (type) {
    case ConfigTypeCode::Float:
        return reader.ReadFloat();
    case ConfigTypeCode::String:
        return reader.ReadString();
    default:
        return reader.ReadInt32();
    }
}

// One row of table `Row`: fields until the row's bound or a -1 tag; tags that
// are no column of the row are dropped without skipping a value.
template <class Row> void ReadRow(Config& config, ConfigReader& reader) {
    ConfigReader rowReader = reader.ReadRow();
    const auto& columns = Row::Columns();
    Row row;
    for (int32_t tag = rowReader.ReadTag(); tag != config_format::endTag; tag = rowReader.ReadTag()) {
        const auto index = static_cast<std::size_t>(static_cast<uint32_t>(tag) & 0xFFFFu);
        if (index >= columns.size() ||
            tag != MakeConfigTag(columns[index].type, static_cast<int32_t>(index))) {
            continue;
        }
        columns[index].store(row, ReadValue(rowReader, columns[index].type));
    }
    (config.*ConfigTableMembers<Row>::list).push_back(std::move(row));
}

using RowReader = void (*)(Config&, ConfigReader&);

const std::array<RowReader, config_format::tableCount>& RowReaders() {
    static const std::array<RowReader, config_format::tableCount> readers = [] {
        std::array<RowReader, config_format::tableCount> table{};
        ForEachConfigTable([&]<class Row>() { table[Row::tableIndex] = &ReadRow<Row>; });
        return table;
    }();
    return readers;
}

// The four header checks in order; the reason of the first failure, or "" when all pass.
std::string CheckHeader(ConfigReader& reader) {
    const std::string tag = reader.ReadString();
    if (tag != config_format::formatTag) {
        return "format tag is \"" + tag + "\", not \"TT\"";
    }
    const int32_t version = reader.ReadInt32();
    if (version != config_format::formatVersion) {
        return "format version is " + std::to_string(version) + ", not 4";
    }
    const std::string buildID = reader.ReadString();
    if (buildID != Config::GetBuildID()) {
        return "build identifier \"" + buildID + "\" is not this game's \"" + Config::GetBuildID() + "\"";
    }
    const std::string stored = reader.ReadString();
    const int64_t body = reader.Position();
    const std::string computed = ConfigChecksum(reader.Bytes().subspan(static_cast<std::size_t>(body)));
    reader.SetPosition(body);
    if (stored != computed) {
        return "checksum \"" + stored + "\" does not match the body's MD5 \"" + computed + "\"";
    }
    return {};
}

} // namespace

std::string Config::GetConfigPath(std::string_view cfgName, bool isCtrlGroup) {
    std::filesystem::path path(engine::Application::streamingAssetsPath());
    path /= isCtrlGroup ? "Configs/ControlGroup" : "Configs";
    path /= cfgName;
    return path.string();
}

std::shared_ptr<Config> Config::Stream2Config(std::span<const uint8_t> bytes, std::string_view sourceName) {
    ConfigReader reader(bytes);
    try {
        if (const std::string reason = CheckHeader(reader); !reason.empty()) {
            LogRefusal(sourceName, reason);
            return nullptr;
        }
        auto config = std::make_shared<Config>();
        Deserialize(*config, reader);
        return config;
    } catch (const ConfigBoundError& error) {
        LogRefusal(sourceName, std::string(error.what()) + " at byte " + std::to_string(error.offset));
        throw;
    } catch (const ConfigError& error) {
        LogRefusal(sourceName, error.what());
        throw;
    }
}

void Config::Deserialize(Config& config, ConfigReader& reader) {
    const auto& readers = RowReaders();
    const int32_t firstRowTag = MakeConfigTag(ConfigTypeCode::Row, 0);
    for (int32_t tag = reader.ReadTag(); tag != config_format::endTag; tag = reader.ReadTag()) {
        const int64_t table = static_cast<int64_t>(tag) - firstRowTag;
        if (table >= 0 && table < config_format::tableCount) {
            readers[static_cast<std::size_t>(table)](config, reader);
        }
    }
    config.BuildIndex();
}

std::shared_ptr<Config> Config::LoadConfigByFile(const std::string& cfgPath) {
    std::ifstream file(cfgPath, std::ios::binary);
    if (!file) {
        LogRefusal(cfgPath, "the file cannot be opened");
        throw ConfigError("Cannot open \"" + cfgPath + "\"");
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Stream2Config(bytes, cfgPath);
}

const std::string& Config::GetBuildID() {
    return ConfigBuildID();
}

void Config::BuildIndex() {
    ForEachConfigTable([&]<class Row>() {
        const auto& rows = this->*ConfigTableMembers<Row>::list;
        auto& index = this->*ConfigTableMembers<Row>::byID;
        index.clear();
        index.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!index.emplace(rows[i].ID, i).second) {
                throw ConfigDuplicateIDError(Row::tableName, rows[i].ID);
            }
        }
    });
}

void Config::Clear() {
    ForEachConfigTable([&]<class Row>() {
        (this->*ConfigTableMembers<Row>::list).clear();
        (this->*ConfigTableMembers<Row>::byID).clear();
    });
}

} // namespace game
