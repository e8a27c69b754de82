#include "engine/io/csvTable.h"

#include "engine/core/debug.h"

namespace engine {

namespace {

const CsvTable::Row emptyRow;

}  // namespace

CsvTable CsvTable::parse(std::string_view text, std::string_view source) {
    CsvTable table;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    Row row;
    std::string field;
    bool rowHasContent = false;  // any character seen on this row, so empty lines are skipped
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();

    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        if (rowHasContent) {
            endField();
            table.rows_.push_back(std::move(row));
        }
        row.clear();
        field.clear();
        rowHasContent = false;
    };
    // Consumes a line end at i (CR LF, LF or CR); false when there is none.
    auto lineEnd = [&] {
        if (text[i] == '\r') {
            i += (i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else if (text[i] == '\n') {
            ++i;
        } else {
            return false;
        }
        ++line;
        return true;
    };

    while (i < n) {
        if (lineEnd()) {
            endRow();
            continue;
        }
        rowHasContent = true;
        const char c = text[i];
        if (c == ',') {
            endField();
            ++i;
        } else if (c == '"' && field.empty()) {
            // Quoted field: read to the closing quote.
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                field.push_back(text[i++]);
            }
            if (!closed) {
                Debug::logWarning(std::string(source) + ": the quoted field starting on line " +
                                  std::to_string(startLine) +
                                  " is not closed; the rest of the text was kept as that field");
                break;
            }
            // Anything up to the next comma or line end is kept, but it breaks the format.
            if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                Debug::logWarning(std::string(source) + " line " + std::to_string(line) +
                                  ": text after a closing quote was kept in the field");
                while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    field.push_back(text[i++]);
            }
        } else {
            field.push_back(c);
            ++i;
        }
    }
    endRow();
    return table;
}

std::string CsvTable::write(const std::vector<Row>& rows, std::string_view lineEnd) {
    std::string out;
    for (const Row& row : rows) {
        for (std::size_t f = 0; f < row.size(); ++f) {
            if (f) out.push_back(',');
            const std::string& value = row[f];
            // A lone empty field is quoted so the row is not read back as an empty line; a
            // first field starting with a byte order mark is quoted so the reader keeps it.
            const bool quote = value.find_first_of(",\"\r\n") != std::string::npos ||
                               (row.size() == 1 && value.empty()) ||
                               (out.empty() && value.starts_with("\xEF\xBB\xBF"));
            if (!quote) {
                out += value;
                continue;
            }
            out.push_back('"');
            for (char c : value) {
                if (c == '"') out.push_back('"');
                out.push_back(c);
            }
            out.push_back('"');
        }
        out += lineEnd;
    }
    return out;
}

const CsvTable::Row& CsvTable::header() const {
    return rows_.empty() ? emptyRow : rows_.front();
}

int CsvTable::column(std::string_view name) const {
    const Row& h = header();
    for (std::size_t c = 0; c < h.size(); ++c)
        if (h[c] == name) return static_cast<int>(c);
    return -1;
}

std::string_view CsvTable::cell(std::size_t dataRowIndex, std::string_view columnName) const {
    const int c = column(columnName);
    if (c < 0 || dataRowIndex >= dataRowCount()) return {};
    const Row& row = rows_[dataRowIndex + 1];
    return static_cast<std::size_t>(c) < row.size() ? std::string_view(row[c]) : std::string_view{};
}

}  // namespace engine
