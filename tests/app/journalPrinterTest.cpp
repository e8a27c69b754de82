// The journal's console lines: each whole, ending with a newline and carrying its time, however
// long, and never cut by the log's lines on the other stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "app/journalPrinter.h"

namespace {

// What the printer wrote into a temporary file.
std::string written(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    return text;
}

TEST(JournalPrinter, EveryLineIsWholeEndsWithANewlineAndCarriesItsTime) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const std::string longText(9000, 'x');
    const Case cases[] = {
        {"a line with its own time", "396.57 s  progression: board open",
         "396.57 s  progression: board open\n"},
        {"a line without a time", "compound level built: devices",
         "405.25 s  compound level built: devices\n"},
        {"a time in another layout", "12.50 s: Crate 1 spawned", "12.50 s: Crate 1 spawned\n"},
        {"a text with line breaks", "first\nsecond\n", "405.25 s  first\n405.25 s  second\n"},
        {"a long line", "  1.00 s  " + longText, "  1.00 s  " + longText + "\n"},
        {"a log line", "warning: The floodlight is on",
         "405.25 s  warning: The floodlight is on\n"},
    };
    for (const Case& c : cases) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        app::JournalPrinter(file).print(c.text, 405.25f);
        EXPECT_EQ(written(file), c.expected) << c.what;
        std::fclose(file);
    }
}

// Two printers on one file, as the journal and the log share a terminal: each line is written
// at once, so a long journal line is never split by a log line written after it.
TEST(JournalPrinter, ALogLineNeverCutsIntoAJournalLine) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // The file is fully buffered, as standard output is when it goes to a file.
    std::setvbuf(file, nullptr, _IOFBF, 4096);
    std::FILE* same = fdopen(dup(fileno(file)), "w");
    ASSERT_NE(same, nullptr);
    std::setvbuf(same, nullptr, _IONBF, 0);
    app::JournalPrinter journal(file), log(same);
    const std::string board = "396.57 s  progression: board open: " + std::string(5000, 'b');
    journal.print(board, 396.57f);
    log.print("The floodlight is on", 405.0f);
    std::fclose(same);
    EXPECT_EQ(written(file), board + "\n405.00 s  The floodlight is on\n");
    std::fclose(file);
}

}  // namespace
