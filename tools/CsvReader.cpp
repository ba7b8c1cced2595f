/*
 * Parses CSV in a single forward pass and quotes cells for writing. The parser shares a position
 * and a line counter among its steps: a record takes cells as long as commas follow, then consumes
 * the line end. Errors leave as exceptions carrying the current line.
 */
#include "tools/CsvReader.h"

namespace game::tools {

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, const std::string& fileName) : text(text), fileName(fileName) {
        if (this->text.starts_with("\xEF\xBB\xBF")) {
            this->text.remove_prefix(3);
        }
    }

    std::vector<CsvRecord> Records() {
        std::vector<CsvRecord> records;
        while (at < text.size()) {
            if (AtLineEnd()) {
                SkipLineEnd(); // empty line
                continue;
            }
            CsvRecord record;
            // Saved before the cells are read, since a quoted cell with line breaks moves the
            // counter on.
            record.line = line;
            // A cell is read before looking for a comma, so a trailing comma yields a last empty
            // cell: "a," gives two.
            do {
                record.cells.push_back(Cell());
            } while (TakeComma());
            SkipLineEnd();
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    // Reads text[at], so callers check first that the end is not reached. A lone CR is not a line
    // end and stays in the cell.
    bool AtLineEnd() const { return text[at] == '\n' || text.substr(at).starts_with("\r\n"); }

    void SkipLineEnd() {
        if (at < text.size() && text[at] == '\r') {
            ++at;
        }
        if (at < text.size() && text[at] == '\n') {
            ++at;
            ++line;
        }
    }

    bool TakeComma() {
        if (at < text.size() && text[at] == ',') {
            ++at;
            return true;
        }
        return false;
    }

    std::string Cell() {
        if (at < text.size() && text[at] == '"') {
            return QuotedCell();
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ',' && !AtLineEnd()) {
            if (text[at] == '"') {
                Fail("a quote inside an unquoted cell");
            }
            ++at;
        }
        return std::string(text.substr(start, at - start));
    }

    std::string QuotedCell() {
        const int32_t startLine = line;
        std::string cell;
        ++at;
        for (;;) {
            if (at >= text.size()) {
                // Goes back to the line where the quote opened; by now the counter may stand at
                // the end of the text.
                line = startLine;
                Fail("a quoted cell is not closed");
            }
            const char c = text[at++];
            if (c == '"') {
                // A doubled quote adds one and the cell goes on; a single one closes it.
                if (at < text.size() && text[at] == '"') {
                    cell += '"';
                    ++at;
                    continue;
                }
                break;
            }
            if (c == '\n') {
                ++line;
            }
            cell += c;
        }
        // After the closing quote only a comma, a line end or the end of the text may follow.
        if (at < text.size() && text[at] != ',' && !AtLineEnd()) {
            Fail("text after the closing quote of a cell");
        }
        return cell;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw TableSourceError({{fileName, line, "", reason}});
    }

    std::string_view text;
    // Only a reference, like the view above it, so both must outlive the parser; ReadCsv uses it
    // within one expression.
    const std::string& fileName;
    std::size_t at = 0;
    int32_t line = 1;
};

} // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text, const std::string& fileName) {
    return CsvParser(text, fileName).Records();
}

std::string CsvQuote(std::string_view cell) {
    // Plain cells pass unchanged. A cell such as a"b becomes "a""b", which QuotedCell reads back
    // as a"b.
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(cell);
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace game::tools
