#include "engine/io/fileSetCommit.h"

#include <sys/stat.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/io/files.h"

namespace engine {

namespace {

// An older build's journal (atomically written, names only) and this build's, which checks
// itself and the files it names.
constexpr std::string_view kHeaderV1 = "file set commit 1";
constexpr std::string_view kHeaderV2 = "file set commit 2";
constexpr std::string_view kEnd = "end";
constexpr std::size_t kMaxJournalBytes = 64 * 1024;
constexpr std::size_t kMaxJournalFiles = 1024;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder itself as the file layer names it: "dir" for "dir/", "." for the current folder.
std::string folderPath(const std::string& folder) {
    if (folder.empty()) return ".";
    if (folder == "/") return folder;
    return folder.substr(0, folder.size() - 1);
}

// A plain file name: no folder part, nothing that walks out of the folder.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    else
        Debug::logWarning(reason);
    return false;
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(
        crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string hex8(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return out;
}

// One file a journal names: its name in the folder and, in a version 2 journal, the length and
// checksum of the new bytes.
struct JournalEntry {
    std::string name;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};
struct Journal {
    int version = 0;
    std::vector<JournalEntry> files;
};

// Reads a journal's text piece by piece; every piece must be there and well formed.
class JournalText {
  public:
    explicit JournalText(std::string_view text) : text_(text) {}
    std::string_view rest() const { return text_; }
    std::size_t used(std::string_view whole) const { return whole.size() - text_.size(); }

    bool line(std::string_view& out) {
        const auto end = text_.find('\n');
        if (end == std::string_view::npos) return false;
        out = text_.substr(0, end);
        text_.remove_prefix(end + 1);
        return true;
    }
    // A decimal number ending at `stop`.
    template <class N>
    bool number(N& out, char stop, int base = 10) {
        const auto [end, ec] =
            std::from_chars(text_.data(), text_.data() + text_.size(), out, base);
        if (ec != std::errc() || end == text_.data() || end == text_.data() + text_.size() ||
            *end != stop)
            return false;
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()) + 1);
        return true;
    }
    bool hex(std::uint32_t& out, char stop) {
        // Exactly eight digits, as they are written.
        if (text_.size() < 9 || text_.find_first_not_of("0123456789abcdef") != 8) return false;
        return number(out, stop, 16);
    }
    bool bytes(std::size_t count, std::string_view& out) {
        if (text_.size() < count) return false;
        out = text_.substr(0, count);
        text_.remove_prefix(count);
        return true;
    }

  private:
    std::string_view text_;
};

// "file set commit 1", the count, one name a line, "end".
bool parseV1(JournalText& in, Journal& journal) {
    std::string_view countText, name;
    if (!in.line(countText)) return false;
    std::size_t count = 0;
    const auto [end, ec] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (ec != std::errc() || end != countText.data() + countText.size() || count > kMaxJournalFiles)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in.line(name) || !plainName(name)) return false;
        journal.files.push_back({std::string(name)});
    }
    return in.line(name) && name == kEnd && in.rest().empty();
}

// "file set commit 2", the count, a line a file: "<length> <checksum> <name length> <name>",
// then "end <checksum of every byte before it>". The name's length goes first so any name reads
// back; the checksums are CRC-32, eight lowercase hex digits.
bool parseV2(std::string_view whole, JournalText& in, Journal& journal) {
    std::size_t count = 0;
    if (!in.number(count, '\n') || count > kMaxJournalFiles) return false;
    for (std::size_t i = 0; i < count; ++i) {
        JournalEntry entry;
        std::size_t nameSize = 0;
        std::string_view name, lineEnd;
        if (!in.number(entry.size, ' ') || !in.hex(entry.crc, ' ') || !in.number(nameSize, ' ') ||
            !in.bytes(nameSize, name) || !plainName(name) || !in.bytes(1, lineEnd) ||
            lineEnd != "\n")
            return false;
        entry.name = std::string(name);
        journal.files.push_back(std::move(entry));
    }
    const std::size_t checked = in.used(whole);
    std::string_view end;
    std::uint32_t crc = 0;
    return in.bytes(kEnd.size() + 1, end) && end.substr(0, kEnd.size()) == kEnd &&
           end.back() == ' ' && in.hex(crc, '\n') && in.rest().empty() &&
           crc == checksum(whole.substr(0, checked));
}

std::optional<Journal> parseJournal(std::string_view text) {
    if (text.size() > kMaxJournalBytes) return std::nullopt;
    JournalText in(text);
    std::string_view header;
    Journal journal;
    if (!in.line(header)) return std::nullopt;
    if (header == kHeaderV1) {
        journal.version = 1;
        if (!parseV1(in, journal)) return std::nullopt;
    } else if (header == kHeaderV2) {
        journal.version = 2;
        if (!parseV2(text, in, journal)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return journal;
}

// The files of a commit: name in the folder -> new bytes.
using FileBytes = std::vector<std::pair<std::string_view, std::string_view>>;

std::string writeJournal(const FileBytes& files) {
    std::string text = std::string(kHeaderV2) + "\n" + std::to_string(files.size()) + "\n";
    for (const auto& [name, bytes] : files)
        text += std::to_string(bytes.size()) + " " + hex8(checksum(bytes)) + " " +
                std::to_string(name.size()) + " " + std::string(name) + "\n";
    text += std::string(kEnd) + " " + hex8(checksum(text)) + "\n";
    return text;
}

// Whether the file holds exactly `size` bytes with checksum `crc` (recovery only).
bool holdsChecked(const std::string& path, std::uint64_t size, std::uint32_t crc) {
    // The size first, so a file of another length is never read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) != size)
        return false;
    const std::optional<std::string> bytes = Files::readAll(path);
    return bytes && bytes->size() == size && checksum(*bytes) == crc;
}

std::string pendingPath(const std::string& folder, const std::string& name) {
    return folder + name + std::string(FileSetCommit::pendingSuffix);
}

// Removes the pending files of the folder (a commit that never reached its commit point).
bool removePending(const std::string& folder) {
    bool ok = true;
    for (const std::string& name : Files::list(folder.empty() ? "." : folder)) {
        if (name.size() <= FileSetCommit::pendingSuffix.size() ||
            name.compare(name.size() - FileSetCommit::pendingSuffix.size(), std::string::npos,
                         FileSetCommit::pendingSuffix) != 0)
            continue;
        std::string ignored;
        ok = Files::remove(folder + name, &ignored) && ok;
    }
    return ok;
}

// Drops a commit that did not reach its commit point: its pending files, then its journal. A
// kill in between leaves a journal whose pending files are gone while their targets hold the
// old bytes, which recovery drops again.
bool dropCommit(const std::string& journalPath, std::string* error) {
    removePending(folderOf(journalPath));
    return Files::remove(journalPath, error);
}

// The renames of a commit whose journal names `names`, then the journal's removal. With
// `checkedFlush` (a version 2 journal), a failed folder flush keeps the journal: the renames it
// would redo may not be on disk.
bool finishCommit(const std::string& journalPath, const std::vector<std::string>& names,
                  bool checkedFlush, std::string* error) {
    const std::string folder = folderOf(journalPath);
    for (const std::string& name : names) {
        const std::string pending = pendingPath(folder, name);
        // A missing pending file was renamed into place before the interruption.
        if (Files::exists(pending) && !Files::rename(pending, folder + name, error, false))
            return false;
    }
    // The renames reach the disk before the journal that would redo them goes.
    if (!checkedFlush)
        Files::syncFolderOf(journalPath);
    else if (!Files::flushFolder(folderPath(folder), error))
        return false;
    return Files::remove(journalPath, error);
}

// Why a version 2 journal's commit did not reach its commit point, or empty when it did: every
// file it names is whole either as its pending file or, once renamed, as the target. Before
// the commit point no rename has happened, so a target whose pending file is gone without
// holding the new bytes means that pending file's name never reached the disk.
std::string unfinishedReason(const std::string& journalPath, const Journal& journal) {
    const std::string folder = folderOf(journalPath);
    for (const JournalEntry& file : journal.files) {
        const std::string pending = pendingPath(folder, file.name);
        if (Files::exists(pending)) {
            if (!holdsChecked(pending, file.size, file.crc))
                return pending + " was not written whole";
        } else if (!holdsChecked(folder + file.name, file.size, file.crc)) {
            return folder + file.name + " holds neither its new bytes nor a pending file";
        }
    }
    return {};
}

}  // namespace

FileSetCommit::FileSetCommit(std::string journalPath)
    : journal_(std::move(journalPath)), folder_(folderOf(journal_)) {}

bool FileSetCommit::stage(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string name = path.substr(std::min(path.size(), folder_.size()));
    if (folderOf(path) != folder_ || !plainName(name))
        return fail(error, "Could not write " + path + ": it is not in the folder " + folder_);
    files_[name] = std::string(bytes);
    return true;
}

const std::string* FileSetCommit::staged(const std::string& path) const {
    if (folderOf(path) != folder_) return nullptr;
    const auto it = files_.find(path.substr(folder_.size()));
    return it == files_.end() ? nullptr : &it->second;
}

bool FileSetCommit::commit(std::string* error) {
    if (files_.empty()) return true;
    // An earlier commit left unfinished is finished first: its files are older than these.
    // Without a journal there is nothing to finish: what recovery would still do is remove
    // pending files that no journal names, which this commit rewrites before naming them (its
    // own) or never renames (any other), so they change nothing here; the start-up recovery
    // and the failure paths below remove them.
    std::string reason;
    if (Files::exists(journal_) && !recover(journal_, &reason)) return fail(error, reason);

    // The pending files and the journal are written in place and flushed, with the folder,
    // all at once: once that one wait is over, every one of them is on disk, names and bytes,
    // and that is the commit point. A kill or a power cut before it leaves a journal that is
    // missing or torn, or a pending file that does not match its length and checksum in the
    // journal, and recovery drops the set.
    //
    // A file that already holds its new bytes, compared byte for byte, is left out: the set
    // is the same without it, and a save that changed nothing in a big file skips that file's
    // write and flush. Every writer of these files has made them durable before it returned (a
    // commit, or an atomic write), so what a target holds now is what the disk holds.
    FileBytes changed;
    std::vector<std::string> names;
    std::vector<Files::FileWrite> writes;
    for (const auto& [name, bytes] : files_) {
        if (Files::holds(folder_ + name, bytes)) continue;
        changed.emplace_back(name, bytes);
        writes.push_back({pendingPath(folder_, name), bytes});
        names.push_back(name);
    }
    if (changed.empty()) {
        files_.clear();
        return true;
    }
    const std::string journal = writeJournal(changed);
    writes.push_back({journal_, journal});
    if (!Files::writeDurableTogether(writes, &reason)) {
        std::string ignored;
        if (Files::exists(journal_)) Files::remove(journal_, &ignored);
        removePending(folder_);
        return fail(error, reason);
    }
    // The new set is current from here on; what is left is bookkeeping that recovery redoes.
    // The journal just written names these files, so it is not read back.
    if (!finishCommit(journal_, names, true, &reason))
        Debug::logWarning("WARNING: " + reason + "; it is finished on the next start");
    files_.clear();
    return true;
}

bool FileSetCommit::recover(const std::string& journalPath, std::string* error) {
    const std::string folder = folderOf(journalPath);
    if (!Files::exists(journalPath)) return removePending(folder) || true;
    std::string reason;
    const auto text = Files::readAll(journalPath, &reason);
    if (!text) return fail(error, reason);
    const std::optional<Journal> journal = parseJournal(*text);
    if (!journal) {
        Debug::logWarning("WARNING: the save journal " + journalPath +
                          " is damaged; the save it was finishing is dropped");
        return dropCommit(journalPath, error);
    }
    if (journal->version == 2) {
        if (const std::string why = unfinishedReason(journalPath, *journal); !why.empty()) {
            Debug::logWarning("WARNING: the save journal " + journalPath + " was not finished (" +
                              why + "); the save it was finishing is dropped");
            return dropCommit(journalPath, error);
        }
    }
    std::vector<std::string> names;
    names.reserve(journal->files.size());
    for (const JournalEntry& file : journal->files) names.push_back(file.name);
    return finishCommit(journalPath, names, journal->version == 2, error);
}

}  // namespace engine
