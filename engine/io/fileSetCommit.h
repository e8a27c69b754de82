// Replaces a set of files of one folder together: after a crash, a kill or a full disk at any
// step, readers find either every old file or every new one, never a mix.
//
// A commit writes each new file whole beside its target ("<name>.pending") and the journal, a
// small file naming each target with the length and checksum of its new bytes and carrying a
// checksum of itself. All of them are written in place and flushed to disk together with the
// folder, waiting for the disk once: when that wait is over every file is on disk, and that is
// the commit point. The pending files are then renamed over their targets, the folder is
// flushed (the renames are on disk before the journal that would redo them goes), and the
// journal is removed: a commit waits for the disk twice whatever the number of files. A staged
// file whose target already holds exactly its bytes is left out of the set.
// `recover` finishes an interrupted commit: a journal that is missing, torn or fails its
// checksum, or that names a pending file that is torn, or a target whose pending file is gone
// without holding the new bytes, means the commit point was not reached, and the pending files
// and the journal are removed (no rename happens before it, so the old files are all there);
// otherwise the remaining pending files are renamed into place. A journal of an older build
// (names only, written atomically) is finished as it was.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class FileSetCommit {
  public:
    // The journal lives in the folder of the files; its name is the folder's commit marker.
    explicit FileSetCommit(std::string journalPath);

    // Puts the new bytes of `path` into the set (a later call for the same path replaces them).
    // False when `path` is not a file of the journal's folder.
    bool stage(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // The bytes staged for `path`, or null.
    const std::string* staged(const std::string& path) const;
    bool empty() const { return files_.empty(); }

    // Makes the staged files current together. False (with the reason) when the new set did not
    // become current, in which case every old file is kept; once the journal is written the set
    // is current, and a later failure only leaves the renames to `recover`.
    bool commit(std::string* error = nullptr);

    // Finishes or undoes an interrupted commit of the journal's folder; true when nothing was
    // left to do or it was done. A journal that is not one this class writes is reported,
    // removed, and its pending files with it.
    static bool recover(const std::string& journalPath, std::string* error = nullptr);

    static constexpr std::string_view pendingSuffix = ".pending";

  private:
    std::string journal_;
    std::string folder_;
    std::map<std::string, std::string> files_;  // file name in the folder -> new bytes
};

}  // namespace engine
