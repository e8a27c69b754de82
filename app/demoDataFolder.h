// The persistent data folder of a scripted run of the demo. The run plays the same every time
// only from a new game: saves, scene elements and preferences a run leaves behind would change
// the next one (doors already open, bandits already down). So a scripted run gets a folder of
// its own, made fresh before it starts, and never the player's own folder, whose saves stay
// untouched.
#pragma once

#include <optional>
#include <string>

namespace app {

class DemoDataFolder {
  public:
    // The file that marks a folder as a scripted run's, so the next run may empty it.
    static constexpr const char* kMarkerName = ".scripted-demo-run";

    // Makes `chosen` fresh for a scripted run: a missing folder is created, an empty one taken,
    // one an earlier scripted run left (it holds the marker) emptied; any other folder may hold
    // a player's saves and is refused, with the reason in `error`. An empty `chosen` makes a new
    // temporary folder, removed again when the returned value goes.
    static std::optional<DemoDataFolder> prepare(const std::string& chosen, std::string& error);

    // A folder played in by hand loses the marker: its saves are the player's from now on, and
    // no later scripted run empties it.
    static void claimForPlayer(const std::string& folder);

    DemoDataFolder(DemoDataFolder&& other) noexcept;
    DemoDataFolder& operator=(DemoDataFolder&& other) noexcept;
    ~DemoDataFolder();

    const std::string& path() const { return path_; }
    bool temporary() const { return temporary_; }
    // The journal's line naming the folder.
    std::string journalLine() const;

  private:
    void removeTemporary();
    DemoDataFolder(std::string path, bool temporary)
        : path_(std::move(path)), temporary_(temporary) {}
    std::string path_;
    bool temporary_ = false;
};

}  // namespace app
