/*
 * Lists the save folder and deletes each file that neither an exact name nor a pattern spares.
 * `start` has to run first, since it sets the path that `ClearSaveFiles` works on. The wipe can
 * also be reached by name through the message table.
 */
#include "src/mobile/settings/ClearSaveFilesExcept.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/io/application.h"
#include "engine/io/files.h"

void ClearSaveFilesExcept::start() {
    // The closing slash lets file names be appended directly.
    currentSaveDataPath = engine::Application::persistentDataPath() + "/Save/";
    engine::Debug::log("Путь к сохранениям: " + currentSaveDataPath);
    if (!engine::Files::isFolder(currentSaveDataPath))
        engine::Debug::logWarning("Директория для сохранений не существует: " +
                                  currentSaveDataPath);
}

// A case-sensitive search anywhere in the name: "Player Options 3-5" spares "Save Player Options
// 3-5.txt". An empty pattern would match every name.
bool ClearSaveFilesExcept::ShouldExcludeBasedOnPattern(const std::string& fileName) const {
    return std::any_of(patternsToExclude.begin(), patternsToExclude.end(),
                       [&](const std::string& p) { return fileName.find(p) != std::string::npos; });
}

void ClearSaveFilesExcept::ClearSaveFiles() {
    if (!engine::Files::isFolder(currentSaveDataPath)) {
        engine::Debug::logWarning("Директория для сохранений не найдена: " + currentSaveDataPath);
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(currentSaveDataPath, ec)) {
        // Regular files only (a link is removed as a link, never followed).
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) continue;
        const std::string name = entry.path().filename().string();
        const bool spared =
            std::find(filesToExclude.begin(), filesToExclude.end(), name) != filesToExclude.end() ||
            ShouldExcludeBasedOnPattern(name);
        if (spared) {
            engine::Debug::log("Файл сохранен: " + name);
            continue;
        }
        std::string error;
        // A failed removal is logged and the loop goes on to the next file.
        if (engine::Files::remove(currentSaveDataPath + name, &error))
            engine::Debug::log("Удален файл: " + name);
        else
            engine::Debug::logError("Ошибка удаления файла: " + name + " - " + error);
    }
}

const engine::MessageTable* ClearSaveFilesExcept::messageTable() const {
    // Built once, on top of the base class's table so that inherited messages stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("ClearSaveFiles", &ClearSaveFilesExcept::ClearSaveFiles);
    return &table;
}
