// Comma-separated tables (localization tables and similar), read by the rules of RFC 4180:
// fields separated by commas; a field in double quotes may hold commas, line ends and doubled
// quotes ("" reads as "). Rows end at CR LF, LF or a lone CR. A UTF-8 byte-order mark at the
// start is skipped. Empty lines are skipped. Lenient where the RFC forbids:
// - a quote inside an unquoted field is kept as it is;
// - text between a closing quote and the next comma is appended to the field, with a warning;
// - a quote that is never closed is reported with a warning, and the rest of the file (from
//   the character after the opening quote, with "" still read as ") becomes that last field.
// The first row is the header; columns can be found by header name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CsvTable {
  public:
    using Row = std::vector<std::string>;

    // `source` names the text in warnings (a file name).
    static CsvTable parse(std::string_view text, std::string_view source = "CSV text");
    // Quotes only the fields that need it; rows end with `lineEnd`.
    static std::string write(const std::vector<Row>& rows, std::string_view lineEnd = "\r\n");

    // Every row, the header first.
    const std::vector<Row>& rows() const { return rows_; }
    const Row& header() const;
    // Data rows are the rows after the header.
    std::size_t dataRowCount() const { return rows_.empty() ? 0 : rows_.size() - 1; }
    const Row& dataRow(std::size_t index) const { return rows_.at(index + 1); }
    // Index of the first header field equal to `name`, or -1.
    int column(std::string_view name) const;
    // The field of a data row under the named column; empty when the column or field is absent.
    std::string_view cell(std::size_t dataRowIndex, std::string_view columnName) const;

  private:
    std::vector<Row> rows_;
};

}  // namespace engine
