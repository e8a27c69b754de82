/*
 * Reads C++ headers as plain text and records which classes declare input handlers, without a real
 * parser. scanHeaderHandlers feeds the files in sorted order to scanFile, which blanks comments
 * and literals, then walks the lines with a brace depth and a stack of open classes to decide
 * whose method a line declares and whether it is public. The results gather in one
 * headerHandlerScan, keyed by class name. handlersOf and derivesFrom then follow the recorded
 * public base names through that map, so they give full answers only once the whole folder is
 * read.
 */
#include "tests/src/input/handlers/headerHandlers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace headerHandlerScanning {

namespace fs = std::filesystem;

// The text without comments and string literals (replaced by blanks, lines kept), so braces and
// names inside them count for nothing.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum { code, line, block, string, character } state = code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
            case code:
                if (c == '/' && next == '/')
                    state = line, out[i] = ' ';
                else if (c == '/' && next == '*')
                    state = block, out[i] = ' ';
                else if (c == '"')
                    state = string;
                else if (c == '\'')
                    state = character;
                break;
            case line:
                if (c == '\n')
                    state = code;
                else
                    out[i] = ' ';
                break;
            case block:
                if (c == '*' && next == '/')
                    state = code, out[i] = out[i + 1] = ' ', ++i;
                else if (c != '\n')
                    out[i] = ' ';
                break;
            case string:
            case character:
                // A backslash takes the character after it along, so the escaped quote in "a\"b"
                // does not end the literal.
                if (c == '\\') {
                    out[i] = ' ';
                    if (i + 1 < out.size()) out[++i] = ' ';
                } else if (c == (state == string ? '"' : '\'')) {
                    state = code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& text, char by) {
    // An empty text gives no parts, and a trailing separator adds no empty one: "a,b," splits into
    // "a" and "b".
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    return parts;
}

std::string lastWord(std::string text) {
    // Colons become blanks, so " public ns::base" reads as three words and gives "base". A blank
    // text gives an empty string.
    std::replace(text.begin(), text.end(), ':', ' ');
    std::istringstream in(text);
    std::string word, last;
    while (in >> word) last = word;
    return last;
}

// The parameters of the list that opens at `open` (an index of '('): 0 for "()" or "(void)".
int parameterCount(const std::string& text, std::size_t open) {
    // Only commas at depth 1 separate parameters. For "(int a, std::map<int, int> b)" the first
    // comma counts, the one inside the angle brackets stands at depth 2 and does not, and the
    // result is 1 + 1 = 2.
    int depth = 0, commas = 0;
    bool any = false;
    std::string inside;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '<' || c == '[' || c == '{') {
            // The opening parenthesis itself is skipped here and the closing one breaks out below,
            // so `inside` holds just the text between them, ready for the "void" test.
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '>' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            ++commas;
        }
        if (depth >= 1) inside += c;
        if (depth >= 1 && !std::isspace(static_cast<unsigned char>(c))) any = true;
    }
    if (!any || std::regex_match(inside, std::regex(R"(\s*void\s*)"))) return 0;
    return commas + 1;
}

struct openClass {
    std::string name;
    int depth;  // brace depth outside the class
    bool isPublic;
};

void scanFile(const fs::path& path, const std::string& shownPath, headerHandlerScan& scan) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = codeOnly(buffer.str());

    // The patterns are static because building a std::regex is slow and this function runs once
    // for each header. `head` is tied to the start of the line, so "enum class" does not match.
    static const std::regex head(R"(^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(\w+)\b)");
    static const std::regex access(R"(^\s*(public|private|protected)\s*:)");
    static const std::regex handler(R"(\bvoid\s+(input[A-Z]\w*)\s*\()");

    // Blanking keeps the length of the text, so these offsets and the line numbers made from them
    // also hold for the file on disk.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts.push_back(i + 1);

    std::vector<openClass> open;
    int depth = 0;
    for (std::size_t l = 0; l < lineStarts.size(); ++l) {
        const std::size_t start = lineStarts[l];
        const std::size_t end = l + 1 < lineStarts.size() ? lineStarts[l + 1] - 1 : text.size();
        std::string line = text.substr(start, end - start);
        std::smatch m;
        // A plain text search is much cheaper than the regex and rules out nearly every line
        // first.
        const bool mayOpenClass =
            line.find("class") != std::string::npos || line.find("struct") != std::string::npos;
        if (mayOpenClass && std::regex_search(line, m, head)) {
            // A class head may run over several lines, up to its '{' (a ';' first: a
            // declaration only).
            std::size_t headEnd = start;
            while (headEnd < text.size() && text[headEnd] != '{' && text[headEnd] != ';') ++headEnd;
            if (headEnd < text.size() && text[headEnd] == '{') {
                const std::string whole = text.substr(start, headEnd - start);
                const bool isStruct = m[1] == "struct";
                headerClass c;
                // A nested class takes the name of the innermost open class as its prefix, which
                // already carries the outer ones: "a::b::c".
                c.name = open.empty() ? m[2].str() : open.back().name + "::" + m[2].str();
                c.file = shownPath;
                // "class a : public b, protected c" (after the name, past "final").
                const std::size_t nameAt = whole.find(m[2].str());
                std::string rest = whole.substr(nameAt + m[2].length());
                std::size_t colon = std::string::npos;
                // The colon that starts the base list stands alone; one with another colon beside
                // it belongs to a "::" and is passed over.
                for (std::size_t i = 0; i < rest.size(); ++i)
                    if (rest[i] == ':' && (i + 1 >= rest.size() || rest[i + 1] != ':') &&
                        (i == 0 || rest[i - 1] != ':')) {
                        colon = i;
                        break;
                    }
                if (colon != std::string::npos) {
                    for (const std::string& base : split(rest.substr(colon + 1), ',')) {
                        // Without an access word a struct derives publicly and a class privately,
                        // so only a struct's bare base is recorded.
                        const bool pub = base.find("public") != std::string::npos ||
                                         (isStruct && base.find("private") == std::string::npos &&
                                          base.find("protected") == std::string::npos);
                        if (pub) c.publicBases.push_back(lastWord(base));
                    }
                }
                // The first class met under a name keeps its file and bases; emplace leaves an
                // existing entry as it is.
                scan.classes.emplace(c.name, c);
                open.push_back({c.name, depth, isStruct});
                // Lines of the head after the first are read as the class's own lines.
                while (l + 1 < lineStarts.size() && lineStarts[l + 1] <= headEnd) ++l;
                const std::size_t lineEnd =
                    l + 1 < lineStarts.size() ? lineStarts[l + 1] - 1 : text.size();
                // The line now starts at the '{', so the brace count below raises the depth in
                // this same round; otherwise the class just pushed would be popped at once. `m`
                // points into the old string, so whatever is needed from it must be copied before
                // this.
                line = text.substr(headEnd, lineEnd - headEnd);
            }
        }
        if (!open.empty() && depth == open.back().depth + 1 &&
            line.find(':') != std::string::npos && std::regex_search(line, m, access))
            open.back().isPublic = m[1] == "public";
        if (line.find("input") != std::string::npos && std::regex_search(line, m, handler)) {
            // Counted before any placing, so a declaration that finds no class shows up as a
            // difference between the two counters.
            ++scan.declarationLines;
            if (!open.empty() && depth == open.back().depth + 1) {
                ++scan.placedDeclarations;
                if (open.back().isPublic) {
                    // The match ends with the '(', so its last character, moved by the start of
                    // the line, is the index in the whole text. The list may then run on over
                    // later lines.
                    const std::size_t paren = start + static_cast<std::size_t>(m.position(0)) +
                                              static_cast<std::size_t>(m.length(0)) - 1;
                    scan.classes[open.back().name].handlers.push_back(
                        {m[1].str(), parameterCount(text, paren), shownPath,
                         static_cast<int>(l + 1)});
                }
            }
        }
        // Braces count only after the checks above, so those see the depth at the start of the
        // line. A class opened at depth 1 has its members at depth 2 and is popped when a '}'
        // brings the depth back to 1.
        for (char c : line) {
            if (c == '{') ++depth;
            if (c == '}') --depth;
        }
        while (!open.empty() && depth <= open.back().depth) open.pop_back();
    }
}

}  // namespace headerHandlerScanning

std::map<std::string, headerHandler> headerHandlerScan::handlersOf(
    const std::string& className) const {
    std::map<std::string, headerHandler> out;
    std::set<std::string> seen;
    std::vector<std::string> todo{className};
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        // A base reached by two paths is read once, and a loop in the names still ends.
        if (!seen.insert(name).second) continue;
        auto it = classes.find(name);
        // A base declared outside the scanned headers has no entry and adds nothing. For the
        // others, emplace keeps the first handler of a name, and the class itself is read before
        // its bases, so its own declaration wins.
        if (it == classes.end()) continue;
        for (const headerHandler& h : it->second.handlers) out.emplace(h.name, h);
        for (const std::string& base : it->second.publicBases) todo.push_back(base);
    }
    return out;
}

bool headerHandlerScan::derivesFrom(const std::string& className,
                                    const std::string& baseName) const {
    std::set<std::string> seen;
    std::vector<std::string> todo{className};
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!seen.insert(name).second) continue;
        auto it = classes.find(name);
        if (it == classes.end()) continue;
        for (const std::string& base : it->second.publicBases) {
            // The name is compared before it is looked up, so a base that was not scanned is still
            // found. A class does not count as derived from itself.
            if (base == baseName) return true;
            todo.push_back(base);
        }
    }
    return false;
}

headerHandlerScan scanHeaderHandlers(const std::string& folder) {
    headerHandlerScan scan;
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".h") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the outcome the same on every machine
    // when two headers share a class name.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        headerHandlerScanning::scanFile(
            file, fs::relative(file, fs::path(folder).parent_path()).string(), scan);
    return scan;
}
