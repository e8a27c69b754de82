/*
 * Keeps track of the commit that is currently open and handles recovery and damage checks for save
 * files. A `slotCommit` registers itself on construction, and from then on staged writes and reads
 * of pending bytes go through it until it commits or is destroyed. Commits can nest: each
 * remembers the one that was open before it and puts it back.
 */
#include "src/save/system/saveFileStore.h"

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/staleTemporaryFiles.h"

namespace {

// Keeps the trailing slash: "a/b/x.txt" gives "a/b/". A bare file name gives an empty folder, so
// the journal path is then relative too.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Returns a reference to the one shared pointer, so callers both read and assign it; null means no
// commit is open.
saveFileStore::slotCommit*& saveFileStore::openCommit() {
    static slotCommit* open = nullptr;
    return open;
}

std::string saveFileStore::journalPath(const std::string& folder) {
    return folder + "Save Commit.journal";
}

saveFileStore::slotCommit::slotCommit(const std::string& folder)
    : files_(std::make_unique<engine::FileSetCommit>(journalPath(folder))),
      folder_(folder),
      outer_(openCommit()) {
    openCommit() = this;
}

saveFileStore::slotCommit::~slotCommit() {
    // After `commit` this no longer matches, so the outer commit is not restored twice.
    if (openCommit() == this) openCommit() = outer_;
}

bool saveFileStore::slotCommit::commit() {
    // Closed before the files are replaced, so whatever the outcome, later writes go to the outer
    // commit or straight to disk.
    if (openCommit() == this) openCommit() = outer_;
    std::string error;
    if (files_->empty()) return true;
    if (engine::Files::ensureFolder(folder_, &error) && files_->commit(&error)) return true;
    engine::Debug::logWarning("WARNING: the game could not be saved: " + error);
    return false;
}

const std::string* saveFileStore::stagedBytes(const std::string& path) {
    slotCommit* open = openCommit();
    return open ? open->files_->staged(path) : nullptr;
}

bool saveFileStore::stage(const std::string& path, std::span<const std::uint8_t> bytes) {
    slotCommit* open = openCommit();
    if (!open) return false;
    std::string error;
    if (open->files_->stage(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                            &error))
        return true;
    // A file outside the save folder is not part of the save's files: written on its own.
    return false;
}

// Runs before each read that finds no staged bytes; the check for a journal keeps the usual case,
// with nothing interrupted, cheap.
void saveFileStore::finishInterruptedSave(const std::string& path) {
    const std::string journal = journalPath(folderOf(path));
    if (!engine::Files::exists(journal)) return;
    std::string error;
    if (!engine::FileSetCommit::recover(journal, &error))
        engine::Debug::logWarning("WARNING: the interrupted save in " + folderOf(path) +
                                  " could not be finished: " + error);
}

bool saveFileStore::isDamaged(const std::string& path, std::string* reason) {
    std::string staged;
    // Pending bytes win over the file on disk, so the answer matches what a read would see while
    // the commit is open.
    if (const std::string* pending = stagedBytes(path)) {
        staged = *pending;
    } else {
        if (!engine::Files::exists(path)) return false;
        std::string error;
        auto bytes = engine::Files::readAll(path, &error);
        if (!bytes) {
            if (reason) *reason = error;
            return true;
        }
        staged = std::move(*bytes);
    }
    if (staged.size() > maxFileBytes) {
        if (reason) *reason = "the file is too large";
        return true;
    }
    engine::nrbf::ReadOptions options;
    options.maxElements = maxElements;
    auto graph = engine::nrbf::Reader::read(
        {reinterpret_cast<const std::uint8_t*>(staged.data()), staged.size()}, options);
    if (graph) return false;
    if (reason) *reason = graph.error().text();
    return true;
}

void saveFileStore::recoverFolder(const std::string& folder) {
    // A folder that does not exist yet, as before a first save, has nothing to recover.
    if (!engine::Files::isFolder(folder)) return;
    std::string error;
    if (!engine::FileSetCommit::recover(journalPath(folder), &error))
        engine::Debug::logWarning("WARNING: the interrupted save in " + folder +
                                  " could not be finished: " + error);
    engine::StaleTemporaryFiles::removeInFolder(folder);
}
