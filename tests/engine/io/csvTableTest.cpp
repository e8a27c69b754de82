/*
 * Checks reading CSV text into rows, looking cells up by header name, and writing rows so that
 * they read back unchanged. Input with broken quoting still gives rows, and the test log shows the
 * warning that goes with them.
 */
#include "engine/io/csvTable.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace engine {
namespace {

using Rows = std::vector<CsvTable::Row>;

TEST(CsvTable, ReadsQuotingLineEndsAndByteOrderMark) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF, no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"lone CR", "a\rb\r", {{"a"}, {"b"}}},
        {"BOM", "\xEF\xBB\xBFkey,English\r\n", {{"key", "English"}}},
        {"BOM only at the start", "x\n\xEF\xBB\xBFy\n", {{"x"}, {"\xEF\xBB\xBFy"}}},
        {"comma in quotes", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
        {"line ends in quotes",
         "k,\"line1\r\nline2\nline3\"\nn,x\n",
         {{"k", "line1\r\nline2\nline3"}, {"n", "x"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"empty lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"quote inside an unquoted field", "ab\"c,d\n", {{"ab\"c", "d"}}},
        {"UTF-8 kept",
         "\xC3\xA9t\xC3\xA9,\"\xE2\x82\xAC\"\n",
         {{"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture per case, so a warning is charged to the text that caused it.
        LogCapture log;
        EXPECT_EQ(CsvTable::parse(c.text).rows(), c.rows);
        EXPECT_TRUE(log.entries().empty());
    }
}

TEST(CsvTable, UnterminatedQuoteKeepsTheRestAsOneField) {
    LogCapture log;
    const CsvTable t = CsvTable::parse("key,text\nk1,\"open \"\"q\"\" here\nk2,more\n", "ui.csv");
    // The field runs to the end of the text: doubled quotes become one, and the line end and comma
    // after it are data.
    EXPECT_EQ(t.rows(), (Rows{{"key", "text"}, {"k1", "open \"q\" here\nk2,more\n"}}));
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"ui.csv: the quoted field starting on line 2 is not closed; "
                                       "the rest of the text was kept as that field"});
}

TEST(CsvTable, TextAfterAClosingQuoteIsKeptWithAWarning) {
    LogCapture log;
    EXPECT_EQ(CsvTable::parse("a\n\"b\"c,d\n", "t.csv").rows(), (Rows{{"a"}, {"bc", "d"}}));
    EXPECT_EQ(
        log.messages(),
        std::vector<std::string>{"t.csv line 2: text after a closing quote was kept in the field"});
}

TEST(CsvTable, ColumnsByHeaderName) {
    const CsvTable t = CsvTable::parse("key,English,Spanish\nhello,Hello,Hola\nshort,Short\n");
    EXPECT_EQ(t.header(), (CsvTable::Row{"key", "English", "Spanish"}));
    EXPECT_EQ(t.column("Spanish"), 2);
    EXPECT_EQ(t.column("German"), -1);
    // The header line is not counted, so three lines give two data rows and row 0 is "hello".
    ASSERT_EQ(t.dataRowCount(), 2u);
    EXPECT_EQ(t.cell(0, "Spanish"), "Hola");
    EXPECT_EQ(t.cell(1, "Spanish"), "");  // short row
    // A row past the end reads as an empty cell, as does an unknown column.
    EXPECT_EQ(t.cell(5, "key"), "");
    EXPECT_EQ(t.cell(0, "German"), "");
    EXPECT_TRUE(CsvTable::parse("").header().empty());
}

TEST(CsvTable, WriterQuotesWhatNeedsItAndReadsBack) {
    // The last row is one empty cell. Written bare it would be an empty line, which parsing skips,
    // so it is written as a pair of quotes.
    const Rows rows{{"key", "text"}, {"a,b", "say \"hi\""}, {"multi\nline", ""}, {""}};
    const std::string text = CsvTable::write(rows);
    EXPECT_EQ(text, "key,text\r\n\"a,b\",\"say \"\"hi\"\"\"\r\n\"multi\nline\",\r\n\"\"\r\n");
    EXPECT_EQ(CsvTable::parse(text).rows(), rows);
    EXPECT_EQ(CsvTable::write({{"a", "b"}}, "\n"), "a,b\n");
}

TEST(CsvTable, FirstCellStartingWithAByteOrderMarkSurvivesARoundTrip) {
    // A mark at the very start of the text is dropped on reading. Quoting the first cell puts a
    // quote there instead, so its mark survives; the marks in later cells need no quotes.
    const Rows rows{{"\xEF\xBB\xBFkey", "\xEF\xBB\xBFtext"}, {"\xEF\xBB\xBF"}};
    const std::string text = CsvTable::write(rows, "\n");
    EXPECT_EQ(text, "\"\xEF\xBB\xBFkey\",\xEF\xBB\xBFtext\n\xEF\xBB\xBF\n");
    EXPECT_EQ(CsvTable::parse(text).rows(), rows);
}

}  // namespace
}  // namespace engine
