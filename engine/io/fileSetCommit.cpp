#include "engine/io/fileSetCommit.h"

#include <charconv>
#include <vector>

#include "engine/core/debug.h"
#include "engine/io/files.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "file set commit 1";
constexpr std::size_t kMaxJournalBytes = 64 * 1024;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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

// The file names of a journal: "file set commit 1", the count, one name a line, "end".
bool parseJournal(std::string_view text, std::vector<std::string>& names) {
    auto line = [&text](std::string_view& out) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) return false;
        out = text.substr(0, end);
        text.remove_prefix(end + 1);
        return true;
    };
    std::string_view header, countText, name;
    if (!line(header) || header != kHeader || !line(countText)) return false;
    std::size_t count = 0;
    const auto [end, ec] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (ec != std::errc() || end != countText.data() + countText.size() || count > 1024)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!line(name) || !plainName(name)) return false;
        names.emplace_back(name);
    }
    return line(name) && name == "end" && text.empty();
}

// Removes the pending files of the folder (a commit that never reached its journal).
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

// The renames of a commit whose journal names `names`, then the journal's removal.
bool finishCommit(const std::string& journalPath, const std::vector<std::string>& names,
                  std::string* error) {
    const std::string folder = folderOf(journalPath);
    for (const std::string& name : names) {
        const std::string pending = folder + name + std::string(FileSetCommit::pendingSuffix);
        // A missing pending file was renamed into place before the interruption.
        if (Files::exists(pending) && !Files::rename(pending, folder + name, error, false))
            return false;
    }
    // The renames reach the disk before the journal that would redo them goes.
    Files::syncFolderOf(journalPath);
    return Files::remove(journalPath, error);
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

    // The pending files are trusted only once the journal names them, so each is written in
    // place; the journal, written atomically, replaces its target only once their bytes and
    // names are on disk. All of them are flushed at once.
    std::string journal = std::string(kHeader) + "\n" + std::to_string(files_.size()) + "\n";
    std::vector<std::string> names;
    std::vector<Files::FileWrite> writes;
    names.reserve(files_.size());
    writes.reserve(files_.size() + 1);
    for (const auto& [name, bytes] : files_) {
        writes.push_back({folder_ + name + std::string(pendingSuffix), bytes});
        journal += name + "\n";
        names.push_back(name);
    }
    journal += "end\n";
    writes.push_back({journal_, journal, true});
    if (!Files::writeTogether(writes, &reason)) {
        removePending(folder_);
        return fail(error, reason);
    }
    // The new set is current from here on; what is left is bookkeeping that recovery redoes.
    // The journal just written names these files, so it is not read back.
    if (!finishCommit(journal_, names, &reason))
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
    std::vector<std::string> names;
    if (text->size() > kMaxJournalBytes || !parseJournal(*text, names)) {
        Debug::logWarning("WARNING: the save journal " + journalPath +
                          " is damaged; the save it was finishing is dropped");
        removePending(folder);
        return Files::remove(journalPath, error);
    }
    return finishCommit(journalPath, names, error);
}

}  // namespace engine
