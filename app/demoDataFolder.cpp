/*
 * Gives a scripted run an empty folder and settles which folders may be emptied or deleted. The
 * marker file, written as the last step of preparing a folder, is the permission for a later run
 * to empty it; claimForPlayer withdraws that permission by removing the file. The object that
 * prepare returns can be moved but not copied, so one object at a time answers for deleting a
 * temporary folder.
 */
#include "app/demoDataFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace app {
namespace {

bool writeMarker(const std::string& folder, std::string& error) {
    return engine::Files::writeAtomic(
        engine::Files::join(folder, DemoDataFolder::kMarkerName),
        "This folder belongs to the demo's scripted runs: each run empties it before it starts.\n",
        &error);
}

}  // namespace

std::optional<DemoDataFolder> DemoDataFolder::prepare(const std::string& chosen,
                                                      std::string& error) {
    std::error_code ec;
    if (chosen.empty()) {
        const fs::path base = fs::temp_directory_path(ec);
        // mkdtemp replaces the six X's in place, so pattern holds the real folder name from here
        // on.
        std::string pattern = ((ec ? fs::path("/tmp") : base) / "game_demo-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            error = "no temporary data folder could be made in " + base.string();
            return std::nullopt;
        }
        if (!writeMarker(pattern, error)) return std::nullopt;
        return DemoDataFolder(pattern, true);
    }

    if (fs::exists(chosen, ec) && !fs::is_directory(chosen, ec)) {
        error = "the data folder " + chosen + " is a file, not a folder";
        return std::nullopt;
    }
    if (fs::is_directory(chosen, ec) && !fs::is_empty(chosen, ec)) {
        if (!fs::exists(fs::path(chosen) / kMarkerName, ec)) {
            error = "the data folder " + chosen +
                    " holds files that no scripted run left (a player's saves, perhaps); a "
                    "scripted run starts a new game and needs an empty folder or one of its own: "
                    "name another with --data-path DIR";
            return std::nullopt;
        }
        // Only the entries go and the chosen folder itself stays; the old marker is deleted with
        // them and written again below.
        for (const fs::directory_entry& entry : fs::directory_iterator(chosen, ec)) {
            fs::remove_all(entry.path(), ec);
            if (ec) {
                error = "the data folder " + chosen +
                        " could not be emptied: " + entry.path().string() + ": " + ec.message();
                return std::nullopt;
            }
        }
    }
    if (!engine::Files::ensureFolder(chosen, &error) || !writeMarker(chosen, error))
        return std::nullopt;
    return DemoDataFolder(chosen, false);
}

void DemoDataFolder::claimForPlayer(const std::string& folder) {
    std::error_code ec;
    fs::remove(fs::path(folder) / kMarkerName, ec);
}

DemoDataFolder::DemoDataFolder(DemoDataFolder&& other) noexcept
    : path_(std::move(other.path_)), temporary_(other.temporary_) {
    // Without this reset the moved-from object's destructor could delete the folder that the new
    // object now owns.
    other.path_.clear();
    other.temporary_ = false;
}

DemoDataFolder& DemoDataFolder::operator=(DemoDataFolder&& other) noexcept {
    if (this != &other) {
        // The folder held so far has to go first: its path is overwritten next, and nothing would
        // remember to remove it.
        removeTemporary();
        path_ = std::move(other.path_);
        temporary_ = other.temporary_;
        other.path_.clear();
        other.temporary_ = false;
    }
    return *this;
}

DemoDataFolder::~DemoDataFolder() {
    removeTemporary();
}

void DemoDataFolder::removeTemporary() {
    // A folder the caller named has temporary_ false and outlives the object.
    if (!temporary_ || path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string DemoDataFolder::journalLine() const {
    return "data folder: " + path_ +
           (temporary_ ? " (a new temporary one, removed at the end of the run)"
                       : " (made fresh for this run)");
}

}  // namespace app
