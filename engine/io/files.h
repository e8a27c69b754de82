// Whole-file helpers for save data, preferences and settings files.
// Contract of every function that takes `std::string* error`: on failure it returns false (or an
// empty optional) and stores a one-line reason in *error; when `error` is null it logs that
// reason as a warning instead. No function throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
  public:
    static bool exists(const std::string& path);
    static bool isFolder(const std::string& path);

    // The whole file as bytes (no text conversion, a byte-order mark is kept).
    static std::optional<std::string> readAll(const std::string& path,
                                              std::string* error = nullptr);

    // Whether the file holds exactly `bytes`; false when it differs or cannot be read. The file
    // is read in pieces that are compared and dropped, so checking a big file that a caller
    // knows allocates nothing the size of it.
    static bool holds(const std::string& path, std::string_view bytes);

    // Replaces the file so that readers see either the old or the new bytes, never a mix: the
    // bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
    // file is renamed over the target. On failure the target is untouched and no temporary
    // file is left behind. The folder must exist.
    static bool writeAtomic(const std::string& path, std::string_view bytes,
                            std::string* error = nullptr);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool ensureFolder(const std::string& path, std::string* error = nullptr);

    static bool remove(const std::string& path, std::string* error = nullptr);

    // Writes the bytes straight into `path` (created or truncated) and flushes them to disk. A
    // failure or a kill can leave the file torn: for files that nothing trusts until a later
    // atomic step names them (a commit's pending files). The folder is not synced.
    static bool writeDurable(const std::string& path, std::string_view bytes,
                             std::string* error = nullptr);

    // One file of `writeTogether`: written in place as by `writeDurable`, or with `atomic`
    // replaced as by `writeAtomic`.
    struct FileWrite {
        std::string path;
        std::string_view bytes;
        bool atomic = false;
    };
    // Writes the files in their order, each as `writeDurable` or `writeAtomic` would, with the
    // same fault steps in the same order and the same messages, but their flushes to disk are
    // issued at once from a few threads and waited for together instead of one after another.
    // The atomic files' renames come last: before them, the folders of the files written in
    // place are flushed, so those files, bytes and names, are on disk before any atomic file
    // replaces its target. False with the first failing file's reason; no atomic file is
    // replaced then (unless the failure is its own rename's, past earlier atomic files), their
    // temporary files are removed, and files written in place are left as they are.
    static bool writeTogether(const std::vector<FileWrite>& files, std::string* error = nullptr);
    // Writes every file in place, in their order, as `writeDurable` would (same fault steps and
    // messages; `atomic` is ignored), then announces a "sync" step for each of their folders,
    // and flushes the files and the folders all at once, waiting for the disk once: every file
    // exists before its folder's flush is issued, so on success each file's bytes and name are
    // on disk. False with the first failing file's or folder's reason; the files are left as
    // they are.
    static bool writeDurableTogether(const std::vector<FileWrite>& files,
                                     std::string* error = nullptr);

    // Renames `from` over `to` in one atomic step (same file system); with `durable`, syncs
    // the folder so the rename survives a power cut.
    static bool rename(const std::string& from, const std::string& to, std::string* error = nullptr,
                       bool durable = true);

    // Flushes the folder of `path` (the names of its files) to disk.
    static void syncFolderOf(const std::string& path);
    // Flushes `folder` itself to disk as a file step ("sync" with the folder's path); false with
    // the reason when the flush failed, so a caller that relies on the names being on disk can
    // tell.
    static bool flushFolder(const std::string& folder, std::string* error = nullptr);

    // A fault injected into the file steps below, for tests that simulate a full disk or a
    // killed process: `fail` makes the step fail as a full disk would (no space left), `stop`
    // stops the process there (a write stops half-way, and every later step does nothing and
    // fails, as nothing runs after a kill) until the hook is cleared. The steps are "write",
    // "sync", "rename" and "remove" of writeAtomic, writeDurable, rename and remove, with the path
    // they act on, and the "sync" of a folder by flushFolder and writeDurableTogether.
    enum class Fault { none, fail, stop };
    using FaultHook = std::function<Fault(std::string_view step, const std::string& path)>;
    // Installs the hook (an empty one clears it and the stopped state).
    static void setFaultHook(FaultHook hook);

    // Names of the entries directly inside `folder` (no recursion), sorted by name so results
    // are the same on every machine; when `extension` is given (".txt"), only regular files
    // with that extension.
    static std::vector<std::string> list(const std::string& folder,
                                         std::string_view extension = {});

    // Joins with exactly one "/" between the parts; an empty part adds nothing.
    static std::string join(std::string_view a, std::string_view b);
};

}  // namespace engine
