/*
 * Builds the shared song list from built-in clips and from audio files in the music folder.
 * `start` prepares the elements, resolves the folder and calls `ReloadSounds`, which puts the
 * built-in songs in and starts one `LoadFile` coroutine for each file. Each coroutine appends its
 * song when its request is done and reports to `songAttemptFinished`, which sets `songsLoaded`
 * after the last attempt. The loads overlap, so songs from the folder stand in the order in which
 * they finish.
 */
#include "src/devices/songsManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioClipLoader.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/sceneManagerRegistration.h"

namespace fs = std::filesystem;

namespace {

// A file URL for a path, with the characters that a URL reader would take as syntax ("%", "#",
// "?") or that are not plain text escaped, so that any file name loads as itself.
std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Reading the bytes as unsigned matters: with a signed char, a byte above 0x7f would be
    // negative and the shift below would give a negative index into `hex`.
    for (unsigned char c : path) {
        if (c == '%' || c == '#' || c == '?' || c < 0x20 || c >= 0x7f) {
            // The high four bits give the first digit and the low four the second: '#' is 0x23, so
            // it becomes "%23". A character of several UTF-8 bytes is escaped byte by byte.
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        } else {
            url += static_cast<char>(c);
        }
    }
    return url;
}

}  // namespace

engine::Ref<songsManager> songsManager::_songsManagerInstance;

songsManager* songsManager::Instance() {
    return _songsManagerInstance.get();
}

void songsManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _songsManagerInstance, instanceInitialized);
}

void songsManager::awake() {
    getComponentInstance();
}

// An empty source list leaves its target alone, so elements set directly in
// `internalAudioElements` survive when `internalClips` is empty.
void songsManager::InitializeAudioElements() {
    if (!clips.empty()) {
        // A new vector takes the place of the old one, so a pointer taken from `getSongsList`
        // before this point still refers to the old list.
        audioElements = std::make_shared<std::vector<Trelvik::Audio::AudioElement>>();
        for (const Ref<AudioClip>& clip : clips) {
            Trelvik::Audio::AudioElement element;
            element.clip = clip;
            audioElements->push_back(element);
        }
    }
    if (!internalClips.empty()) {
        internalAudioElements.clear();
        for (const Ref<AudioClip>& clip : internalClips) {
            Trelvik::Audio::AudioElement element;
            element.clip = clip;
            internalAudioElements.push_back(element);
        }
    }
}

void songsManager::start() {
    InitializeAudioElements();
    // Tries the registered manager first and searches the scene only if there is none; one found
    // that way is asked to register itself.
    if (!gameSystemManager) gameSystemManager = gameManager::Instance();
    if (!gameSystemManager) {
        gameSystemManager = engine::findObjectOfType<gameManager>();
        if (gameManager* found = gameSystemManager.get())
            found->getComponentInstanceOnApplicationPlaying();
    }
    gameManager* game = gameSystemManager.get();
    if (!game) return;
    if (game->loadEnabled || loadSoundsInFolderEnabled) {
        // The game never runs inside an editor: the build folder is the one in use.
        absolutePath = resolveMusicFolder(absolutePathBuild);
        ReloadSounds();
    }
}

// Works on the text alone without touching the disk. With a data folder "/data/game", the default
// "." gives "/data/game/"; an absolute folder is only normalized.
std::string songsManager::resolveMusicFolder(const std::string& folder) {
    fs::path path(folder);
    if (path.is_relative()) path = fs::path(engine::Application::persistentDataPath()) / path;
    return path.lexically_normal().string();
}

// The extension includes its dot, so entries of `validExtensions` need one too. A file named just
// ".wav" has no extension by the library's rules and is refused.
bool songsManager::IsValidFileType(const std::string& fileName) const {
    const std::string extension = fs::path(fileName).extension().string();
    return !extension.empty() && std::find(validExtensions.begin(), validExtensions.end(),
                                           extension) != validExtensions.end();
}

std::vector<std::string> songsManager::listSongFiles(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // Resolves links in the folder's own path and drops a trailing slash. The comparison with
    // `parent_path` below depends on both, since "/music/" and "/music" are unequal paths.
    const fs::path root = fs::canonical(folder, error);
    if (error) return files;
    // The error-code forms keep a read failure from throwing; the loop ends and the files found so
    // far are returned.
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        // Only plain files that lie in the folder itself: a link could lead anywhere.
        std::error_code statusError;
        // `symlink_status` describes the link itself, so a link fails the regular-file test even
        // when it points to a regular file.
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError || !fs::is_regular_file(status)) continue;
        const fs::path& file = it->path();
        if (file.parent_path() != root || !IsValidFileType(file.filename().string())) continue;
        files.push_back(file.string());
    }
    // Directory iteration has no defined order; sorting makes the loads start in the same order
    // each time.
    std::sort(files.begin(), files.end());
    return files;
}

void songsManager::ReloadSounds() {
    // Emptied in place, so holders of the shared pointer see the reload. Entries made from `clips`
    // go as well.
    audioElements->clear();
    songsLoaded = false;
    loadsFinished = 0;
    filesToLoad = 0;
    std::error_code error;
    std::vector<std::string> files;
    if (fs::is_directory(absolutePath, error)) {
        if (absolutePath.empty() || absolutePath.back() != '/') absolutePath += "/";
        files = listSongFiles(absolutePath);
    } else if (showDebugPrint) {
        Debug::log(
            "Directory with song files doesn't exist. If you want to use the radio system, place "
            "some .wav files on the folder " +
            absolutePathEditor + " inside the project folder.");
    }
    filesToLoad = static_cast<int>(files.size());
    // Counts files before they are loaded: 3 files and 2 built-in songs give 5, even if one file
    // then fails.
    numberOfSongs =
        filesToLoad + (useInternalSongsList ? static_cast<int>(internalAudioElements.size()) : 0);
    if (useInternalSongsList)
        audioElements->insert(audioElements->end(), internalAudioElements.begin(),
                              internalAudioElements.end());
    // Nothing to wait for: the built-in songs (or none) are the whole list.
    if (filesToLoad == 0) songsLoaded = true;
    // The loads start last because each one compares its count with `filesToLoad` and appends
    // behind the built-in songs.
    for (const std::string& file : files) startTask(LoadFile(file));
}

// Takes the path by value, as the coroutine still reads it in later frames, after the caller's
// list of files is gone.
engine::Task songsManager::LoadFile(std::string path) {
    std::shared_ptr<engine::AudioClipRequest> request =
        engine::AudioClipLoader::requestFromUrl(fileUrl(path));
    while (!request->isDone()) co_await engine::nextFrame();
    // A reported error and a missing clip are treated alike: a warning, and no entry in the list.
    AudioClip* clip = request->error().empty() ? request->clip() : nullptr;
    if (!clip) {
        Debug::logWarning("some issue happening when trying to load file " + path);
    } else {
        clip->setName(fs::path(path).filename().string());
        Trelvik::Audio::AudioElement element;
        element.clip = clip;
        audioElements->push_back(element);
    }
    // Has to run after a failure too. With 3 files and one failure, the count would otherwise stop
    // at 2 and `songsLoaded` would stay false.
    songAttemptFinished();
}

void songsManager::songAttemptFinished() {
    ++loadsFinished;
    // A file that fails is left out; the list still counts as loaded once all were tried.
    if (loadsFinished >= filesToLoad) songsLoaded = true;
}

const engine::MessageTable* songsManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("getComponentInstance", &songsManager::getComponentInstance)
            .add("ReloadSounds", &songsManager::ReloadSounds);
    return &table;
}
