/*
 * Cuts a text at its line breaks, puts the given time before each piece that has none, and gathers
 * the result in one string, so that a single write and flush put out the whole text.
 */
#include "app/journalPrinter.h"

#include <cctype>

namespace app {

bool JournalPrinter::hasTimeStamp(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == digits || i >= text.size() || text[i] != '.') return false;
    const size_t fraction = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // At least one digit must stand on each side of the dot: "12.34 s" counts, "12. s" does not.
    return i > fraction && text.compare(i, 2, " s") == 0;
}

void JournalPrinter::print(const std::string& text, float seconds) {
    if (!out_) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%6.2f s  ", seconds);
    std::string lines;
    size_t from = 0;
    // The body runs at least once, so an empty text still prints one line holding just the stamp.
    do {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(from, end - from);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        from = end + 1;
        // A trailing line break ends the text; it is no empty line of its own.
        if (piece.empty() && from > text.size() && !lines.empty()) break;
        lines += hasTimeStamp(piece) ? piece : stamp + piece;
        lines += '\n';
    } while (from <= text.size());
    std::fwrite(lines.data(), 1, lines.size(), out_);
    std::fflush(out_);
}

}  // namespace app
