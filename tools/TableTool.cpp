#include "tools/TableTool.h"

#include "data/config/Config.h"
#include "data/config/ConfigSchema.h"
#include "tools/ConfigDump.h"
#include "tools/ConfigWriter.h"
#include "tools/TableSources.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace game::tools {

namespace {

namespace fs = std::filesystem;

struct Options {
    std::vector<std::string> positional;
    std::optional<std::string> output;
    std::optional<std::string> overlay;
};

// Splits `args` (after the command) into positional arguments and options;
// nothing when an option lacks its value or is unknown.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" || arg == "--overlay") {
            if (i + 1 >= args.size()) {
                err << "tablec: " << arg << " needs a value\n";
                return std::nullopt;
            }
            (arg == "-o" ? options.output : options.overlay) = args[++i];
        } else if (arg.starts_with("-")) {
            err << "tablec: unknown option " << arg << "\n";
            return std::nullopt;
        } else {
            options.positional.push_back(arg);
        }
    }
    return options;
}

// Writes next to `path` and renames, so a failed run leaves no half-written file.
bool WriteFileAtomically(const fs::path& path, const std::string& bytes, std::ostream& err) {
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            err << "tablec: cannot write " << temporary.string() << "\n";
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        err << "tablec: cannot write " << path.string() << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

int Build(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.positional.size() != 1 || !options.output) {
        err << TableToolUsage();
        return 2;
    }
    std::vector<SourceTable> sources;
    try {
        sources = ReadTableSources(options.positional[0], options.overlay);
    } catch (const TableSourceError& error) {
        err << error.what() << "tablec: " << error.issues.size() << " fault(s); " << *options.output
            << " not written\n";
        return 1;
    }
    const Config config = MakeConfig(sources);
    const std::vector<uint8_t> bytes = WriteConfig(config);
    // The file must read back to the same table set, or the tool and the game disagree.
    const auto readBack = Config::Stream2Config(bytes, *options.output);
    if (readBack == nullptr || WriteConfig(*readBack) != bytes) {
        err << "tablec: internal error: the written file does not read back to the sources\n";
        return 1;
    }
    if (!WriteFileAtomically(*options.output, std::string(bytes.begin(), bytes.end()), err)) {
        return 1;
    }
    std::size_t rows = 0;
    for (const SourceTable& source : sources) {
        rows += source.rows.size();
    }
    out << "tablec: wrote " << *options.output << " (" << rows << " rows, " << bytes.size() << " bytes)\n";
    return 0;
}

// Read as the game reads its packaged tables: one read sized from the file's length, the bytes
// handed to the table set without a copy.
std::shared_ptr<Config> ReadTableFile(const std::string& path, std::ostream& err) {
    if (!std::ifstream(path, std::ios::binary)) {
        err << "tablec: cannot open " << path << "\n";
        return nullptr;
    }
    try {
        auto config = Config::LoadConfigByFile(path);
        if (config == nullptr) {
            err << "tablec: " << path << " is no table file of this build\n";
        }
        return config;
    } catch (const ConfigError& error) {
        err << "tablec: " << path << " is damaged: " << error.what() << "\n";
        return nullptr;
    }
}

int Dump(const Options& options, std::ostream& out, std::ostream& err) {
    const bool toFolder = options.positional.size() == 1 && options.output;
    const bool oneTable = options.positional.size() == 2 && !options.output;
    if (!toFolder && !oneTable) {
        err << TableToolUsage();
        return 2;
    }
    const ConfigTableInfo* table = oneTable ? FindConfigTable(options.positional[1]) : nullptr;
    if (oneTable && table == nullptr) {
        err << "tablec: no table is named \"" << options.positional[1] << "\"\n";
        return 2;
    }
    const auto config = ReadTableFile(options.positional[0], err);
    if (config == nullptr) {
        return 1;
    }
    if (oneTable) {
        out << DumpTable(*config, *table);
        return 0;
    }
    for (const ConfigTableInfo& each : ConfigSchema()) {
        const fs::path path = fs::path(*options.output) / (std::string(each.name) + ".csv");
        if (!WriteFileAtomically(path, DumpTable(*config, each), err)) {
            return 1;
        }
    }
    out << "tablec: wrote " << ConfigSchema().size() << " tables to " << *options.output << "\n";
    return 0;
}

} // namespace

std::string TableToolUsage() {
    return "usage:\n"
           "  tablec build <sources-folder> -o <config.bin> [--overlay <folder>]\n"
           "      Builds the table file from <Table>.csv of every table in <sources-folder>.\n"
           "      With --overlay, a <Table>.csv in that folder replaces the one of the\n"
           "      sources folder: the control-group copy is built with\n"
           "      --overlay <sources-folder>/ControlGroup. Faults are reported as\n"
           "      <file>:<line>: column \"<column>\": <reason>, and no file is written.\n"
           "  tablec dump <config.bin> <table>\n"
           "      Prints one table as CSV source.\n"
           "  tablec dump <config.bin> -o <folder>\n"
           "      Writes every table as <folder>/<Table>.csv; building that folder again\n"
           "      gives a byte-identical file.\n"
           "  tablec --help\n";
}

int RunTableTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << TableToolUsage();
        return 0;
    }
    if (args.empty() || (args[0] != "build" && args[0] != "dump")) {
        err << TableToolUsage();
        return 2;
    }
    const std::optional<Options> options = ParseOptions(args, err);
    if (!options) {
        return 2;
    }
    return args[0] == "build" ? Build(*options, out, err) : Dump(*options, out, err);
}

} // namespace game::tools
