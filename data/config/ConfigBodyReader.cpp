#include "data/config/ConfigBodyReader.h"

#include "data/config/Config.h"
#include "platform/engine/system/Assert.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace game {

namespace {

constexpr int32_t kFirstRowTag = MakeConfigTag(ConfigTypeCode::Row, 0);
// A table has at most this many list columns.
constexpr std::size_t kMaxLists = 8;

uint32_t Load32(const uint8_t* at) {
    uint32_t value;
    std::memcpy(&value, at, 4);
    if constexpr (std::endian::native == std::endian::big) {
        value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
    }
    return value;
}

// How the reader stores a column's value.
enum class FieldKind : uint8_t { Number, Text, ListElement };

struct ColumnPlan {
    int32_t tag;
    FieldKind kind;
    uint8_t list; // the column's place among the table's list columns
    uint32_t offset;
};

// The decoding plan of one table, made once from its column list.
template <class Row> struct TablePlan {
    std::vector<ColumnPlan> columns; // by column index
    std::array<std::size_t, kMaxLists> listColumns{};
    std::size_t listCount = 0;

    static const TablePlan& Get() {
        static const TablePlan plan = [] {
            TablePlan made;
            const auto& columns = Row::Columns();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                ColumnPlan column{MakeConfigTag(columns[i].type, static_cast<int32_t>(i)), FieldKind::Number,
                                  0, static_cast<uint32_t>(columns[i].offset)};
                if (columns[i].isList) {
                    column.kind = FieldKind::ListElement;
                    column.list = static_cast<uint8_t>(made.listCount);
                    FPS_ASSERT(made.listCount < kMaxLists, "a table has at most kMaxLists list columns");
                    made.listColumns[made.listCount++] = i;
                } else if (columns[i].type == ConfigTypeCode::String) {
                    column.kind = FieldKind::Text;
                }
                made.columns.push_back(column);
            }
            return made;
        }();
        return plan;
    }
};

// A cursor over the file with the bound of the body or of one row. Row cursors share the
// position with their parent, so after a row the parent goes on where the row stopped.
struct Cursor {
    const uint8_t* bytes;
    int64_t& position;
    int64_t bound;

    bool HasTag() const { return bound - position >= 4; }
    int32_t NextTag() {
        const auto tag = static_cast<int32_t>(Load32(bytes + position));
        position += 4;
        return tag;
    }
    // The bound of the row whose byte count is next; false when the count is unusable.
    bool TryRow(int64_t& rowBound) {
        if (bound - position < 4) {
            return false;
        }
        const auto length = static_cast<int32_t>(Load32(bytes + position));
        if (length < 0 || bound - position - 4 < length) {
            return false;
        }
        position += 4;
        rowBound = position + length;
        return true;
    }
    int64_t Row() {
        const int64_t start = position;
        int64_t rowBound = 0;
        if (!TryRow(rowBound)) {
            throw ConfigBoundError(start);
        }
        return rowBound;
    }
    // The bytes of the next value of `kind` (the text's own bytes for a text), or false
    // when it would pass the bound; the position then stays at the value's start.
    bool TryValue(FieldKind kind, int64_t& at, int32_t& length) {
        if (bound - position < 4) {
            return false;
        }
        if (kind != FieldKind::Text) {
            at = position;
            position += 4;
            return true;
        }
        length = static_cast<int32_t>(Load32(bytes + position));
        if (length < 0 || bound - position - 4 < length) {
            return false;
        }
        at = position + 4;
        position = at + length;
        return true;
    }
};

// Walks the fields of a row, calling visit(column, at, length) for each value of one of the
// row's columns; tags of no column are dropped without skipping a value. Stops at a -1 tag,
// at fewer than 4 bytes before the bound, or where a value would pass the bound (returning
// that value's offset; -1 when the row ended well).
template <class Row, class Visit> int64_t WalkRow(Cursor& row, const TablePlan<Row>& plan, Visit&& visit) {
    const std::size_t columnCount = plan.columns.size();
    while (row.HasTag()) {
        const int32_t tag = row.NextTag();
        if (tag == config_format::endTag) {
            break;
        }
        const auto index = static_cast<std::size_t>(static_cast<uint32_t>(tag) & 0xFFFFu);
        if (index >= columnCount || plan.columns[index].tag != tag) {
            continue;
        }
        const ColumnPlan& column = plan.columns[index];
        int64_t at = 0;
        int32_t length = 0;
        if (!row.TryValue(column.kind, at, length)) {
            return row.position;
        }
        visit(column, at, length);
    }
    return -1;
}

// Capacities from the first pass: rows per table, list elements in all.
struct Counts {
    std::array<std::size_t, config_format::tableCount> rows{};
    std::size_t listElements = 0;
};

template <class Row> void CountRow(Cursor& body, int64_t rowBound, Counts& counts) {
    ++counts.rows[Row::tableIndex];
    const TablePlan<Row>& plan = TablePlan<Row>::Get();
    if (plan.listCount > 0) {
        int64_t position = body.position;
        Cursor row{body.bytes, position, rowBound};
        WalkRow(row, plan, [&](const ColumnPlan& column, int64_t, int32_t) {
            counts.listElements += column.kind == FieldKind::ListElement ? 1 : 0;
        });
    }
    body.position = rowBound;
}

// Where the elements of each list column of one row go: one run of the arena per list,
// sized by a walk of the row before it is decoded.
struct RowLists {
    std::array<std::size_t, kMaxLists> size{};
    std::array<std::byte*, kMaxLists> room{};

    template <class Row>
    void MakeRoom(const TablePlan<Row>& plan, const uint8_t* bytes, int64_t position, int64_t rowBound,
                  ConfigStorage& storage) {
        Cursor counting{bytes, position, rowBound};
        WalkRow(counting, plan, [&](const ColumnPlan& column, int64_t, int32_t) {
            size[column.list] += column.kind == FieldKind::ListElement ? 1 : 0;
        });
        for (std::size_t list = 0; list < plan.listCount; ++list) {
            room[list] = size[list] == 0 ? nullptr : storage.Allocate(4 * size[list], 4);
            size[list] = 0; // counts again as the elements are stored
        }
    }
};

// Stores one value at its field (or its list's next element) by the column's type.
inline void StoreValue(const ColumnPlan& column, const uint8_t* value, int32_t length, std::byte* row,
                       RowLists& lists) {
    switch (column.kind) {
    case FieldKind::Number: {
        // 4-byte fields (int32, float, enumeration) hold the file's value bits.
        const uint32_t bits = Load32(value);
        std::memcpy(row + column.offset, &bits, 4);
        break;
    }
    case FieldKind::Text: {
        const std::string_view text(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length));
        std::memcpy(row + column.offset, &text, sizeof(text));
        break;
    }
    case FieldKind::ListElement: {
        const uint32_t bits = Load32(value);
        std::memcpy(lists.room[column.list] + 4 * lists.size[column.list]++, &bits, 4);
        break;
    }
    }
}

template <class Row> void ReadRow(Config& config, Cursor& body, ConfigStorage& storage) {
    const int64_t rowBound = body.Row();
    const TablePlan<Row>& plan = TablePlan<Row>::Get();
    Row& row = (config.*ConfigTableMembers<Row>::list).emplace_back();
    auto* const base = reinterpret_cast<std::byte*>(&row);
    const uint8_t* const bytes = body.bytes;
    RowLists lists;
    if (plan.listCount > 0) {
        lists.MakeRoom(plan, bytes, body.position, rowBound, storage);
    }
    Cursor cursor{bytes, body.position, rowBound};
    const int64_t failedAt = WalkRow(cursor, plan, [&](const ColumnPlan& column, int64_t at, int32_t length) {
        StoreValue(column, bytes + at, length, base, lists);
    });
    if (failedAt >= 0) {
        throw ConfigBoundError(failedAt);
    }
    const auto& columns = Row::Columns();
    for (std::size_t list = 0; list < plan.listCount; ++list) {
        if (lists.size[list] > 0) {
            columns[plan.listColumns[list]].setList(row, lists.room[list], lists.size[list]);
        }
    }
}

using RowReader = void (*)(Config&, Cursor&, ConfigStorage&);
using RowCounter = void (*)(Cursor&, int64_t, Counts&);

struct TableReaders {
    std::array<RowReader, config_format::tableCount> read{};
    std::array<RowCounter, config_format::tableCount> count{};
};

const TableReaders& Readers() {
    static const TableReaders readers = [] {
        TableReaders made;
        ForEachConfigTable([&]<class Row>() {
            made.read[Row::tableIndex] = &ReadRow<Row>;
            made.count[Row::tableIndex] = &CountRow<Row>;
        });
        return made;
    }();
    return readers;
}

// The table of a top-level tag, or -1 for a tag that is dropped.
int64_t TableOf(int32_t tag) {
    const int64_t table = static_cast<int64_t>(tag) - kFirstRowTag;
    return table >= 0 && table < config_format::tableCount ? table : -1;
}

// The first pass: what the second will read, as far as the rows' byte counts hold.
Counts CountBody(std::span<const uint8_t> bytes, int64_t position) {
    Counts counts;
    Cursor body{bytes.data(), position, static_cast<int64_t>(bytes.size())};
    while (body.HasTag()) {
        const int32_t tag = body.NextTag();
        if (tag == config_format::endTag) {
            break;
        }
        const int64_t table = TableOf(tag);
        int64_t rowBound = 0;
        if (table < 0) {
            continue;
        }
        if (!body.TryRow(rowBound)) {
            break; // the second pass reports it
        }
        Readers().count[static_cast<std::size_t>(table)](body, rowBound, counts);
    }
    return counts;
}

} // namespace

int64_t ReadConfigBody(Config& config, std::span<const uint8_t> bytes, int64_t position) {
    const Counts counts = CountBody(bytes, position);
    ForEachConfigTable([&]<class Row>() {
        auto& rows = config.*ConfigTableMembers<Row>::list;
        rows.reserve(rows.size() + counts.rows[Row::tableIndex]);
    });
    ConfigStorage& storage = config.Storage();
    storage.Reserve(4 * counts.listElements);

    const TableReaders& readers = Readers();
    Cursor body{bytes.data(), position, static_cast<int64_t>(bytes.size())};
    while (body.HasTag()) {
        const int32_t tag = body.NextTag();
        if (tag == config_format::endTag) {
            break;
        }
        if (const int64_t table = TableOf(tag); table >= 0) {
            readers.read[static_cast<std::size_t>(table)](config, body, storage);
        }
    }
    return position;
}

} // namespace game
