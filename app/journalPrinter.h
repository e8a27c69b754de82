// Writes the demo's journal and its log to the console one whole line at a time. Each line ends
// with a newline and carries its time: a line that has no time of its own gets the time given
// with it, and a text holding line breaks becomes one such line per piece. Every line is written
// and flushed at once, so lines of two streams that share a terminal or a file (the journal on
// standard output, the log on standard error) never cut into each other.
#pragma once

#include <cstdio>
#include <string>

namespace app {

class JournalPrinter {
  public:
    explicit JournalPrinter(std::FILE* out) : out_(out) {}

    // Writes `text`, stamped with `seconds` where it carries no time of its own.
    void print(const std::string& text, float seconds);

    // Whether `text` starts with a time stamp ("  12.34 s" with any leading spaces).
    static bool hasTimeStamp(const std::string& text);

  private:
    std::FILE* out_;
};

}  // namespace app
