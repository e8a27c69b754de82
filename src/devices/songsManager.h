// The scene's song list for the in-game radios. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator. On its first frame it
// lists the user's music folder (a folder outside the game's control: only its own .ogg and .wav
// files are taken, nothing reached through a link or a sub-folder) and loads each file as a
// song; built-in clips set in the scene come first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class gameManager;

class songsManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Songs Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // ---- settings ----
    bool loadSoundsInFolderEnabled = true;
    std::string absolutePathBuild = ".";
    std::string absolutePathEditor = "Music";
    std::vector<std::string> validExtensions = {".ogg", ".wav"};
    bool useInternalSongsList = false;
    std::vector<Ref<AudioClip>> internalClips;
    std::vector<Trelvik::Audio::AudioElement> internalAudioElements;
    bool showDebugPrint = false;
    std::vector<Ref<AudioClip>> clips;

    // ---- run-time state ----
    // The list handed to the radios (shared: radios keep a pointer to it).
    std::shared_ptr<std::vector<Trelvik::Audio::AudioElement>> audioElements =
        std::make_shared<std::vector<Trelvik::Audio::AudioElement>>();
    bool songsLoaded = false;
    std::string absolutePath;
    int numberOfSongs = 0;
    Ref<gameManager> gameSystemManager;

    // The registered manager of the running scene, or null.
    static songsManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    void start() override;

    void ReloadSounds();
    std::shared_ptr<std::vector<Trelvik::Audio::AudioElement>> getSongsList() const {
        return audioElements;
    }
    bool allSongsLoaded() const { return songsLoaded; }
    bool IsValidFileType(const std::string& fileName) const;
    void InitializeAudioElements();
    // Loads one file of the folder as a song; finished in a later frame.
    engine::Task LoadFile(std::string path);

    // The folder that a relative music path names: under the application's data folder, so
    // the game never scans whatever folder it happened to be started from.
    static std::string resolveMusicFolder(const std::string& folder);
    // The files directly in `folder` whose extension is valid, sorted by name; links and
    // anything else that leads out of the folder are left out.
    std::vector<std::string> listSongFiles(const std::string& folder) const;

    const engine::MessageTable* messageTable() const override;

  private:
    void songAttemptFinished();
    static engine::Ref<songsManager> _songsManagerInstance;
    bool instanceInitialized = false;
    // Loads finished, successful or not: the list counts as loaded once every file was tried.
    int loadsFinished = 0;
    int filesToLoad = 0;
};
