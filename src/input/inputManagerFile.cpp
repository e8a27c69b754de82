// The key-binding file: the action table as a binary object stream, read with a schema-bound
// reader. A file that cannot be read, or whose actions differ from the scene's, never remaps
// controls: keys are taken only for actions found by name, and the file is set aside (".damaged")
// and rewritten. A file that cannot be opened at all is left alone.
#include <optional>
#include <set>

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/damagedFile.h"
#include "engine/io/files.h"
#include "engine/io/nrbf/nrbf.h"
#include "engine/io/staleTemporaryFiles.h"
#include "src/input/inputManager.h"

namespace nrbf = engine::nrbf;

namespace {

// The stored form of one action, member for member as the file holds it.
struct storedAxes {
    static constexpr auto nrbfClassName = "inputManager+Axes";
    std::optional<std::string> Name;
    bool actionEnabled = true;
    bool showActionInRebindPanel = true;
    std::optional<std::string> keyButton;
    int joystickButton = 0;
    int touchButtonPanelIndex = 0;
    int touchButtonIndex = 0;
    std::optional<std::string> touchButtonName;
    std::optional<std::string> touchButtonPanel;
    int currentTouchButtonIndex = 0;
    int key = 97;

    static constexpr auto nrbfMembers() {
        using S = storedAxes;
        return std::tuple{nrbf::member("Name", &S::Name),
                          nrbf::member("actionEnabled", &S::actionEnabled),
                          nrbf::member("showActionInRebindPanel", &S::showActionInRebindPanel),
                          nrbf::member("keyButton", &S::keyButton),
                          nrbf::member("joystickButton", &S::joystickButton),
                          nrbf::member("touchButtonPanelIndex", &S::touchButtonPanelIndex),
                          nrbf::member("touchButtonIndex", &S::touchButtonIndex),
                          nrbf::member("touchButtonName", &S::touchButtonName),
                          nrbf::member("touchButtonPanel", &S::touchButtonPanel),
                          nrbf::member("currentTouchButtonIndex", &S::currentTouchButtonIndex),
                          nrbf::member("key", &S::key)};
    }
};

// The stored form of one action group.
struct storedMultiAxes {
    static constexpr auto nrbfClassName = "inputManager+multiAxes";
    std::optional<std::string> axesName;
    bool currentlyActive = true;
    std::vector<storedAxes> axes;
    bool multiAxesEditPanelActive = true;

    static constexpr auto nrbfMembers() {
        using S = storedMultiAxes;
        return std::tuple{nrbf::member("axesName", &S::axesName),
                          nrbf::member("currentlyActive", &S::currentlyActive),
                          nrbf::member("axes", &S::axes),
                          nrbf::member("multiAxesEditPanelActive", &S::multiAxesEditPanelActive)};
    }
};

// Binding files are a few kilobytes; anything far larger is not one.
constexpr std::size_t maxBindingFileBytes = 1 << 20;

// A table of a few hundred actions takes well under a megabyte once read; entries shared by
// reference must not expand a small file past that.
nrbf::ReadOptions bindingReadOptions() {
    nrbf::ReadOptions options;
    options.maxValueBytes = std::size_t{8} << 20;
    return options;
}

}  // namespace

std::string inputManager::getDataPath(const std::string& fileNameToUse) {
    const std::string folder =
        useRelativePath
            ? saveFileFolderName
            : engine::Files::join(engine::Application::persistentDataPath(), saveFileFolderName);
    engine::Files::ensureFolder(folder);
    return folder + "/" + fileNameToUse;
}

void inputManager::loadButtonsInput() {
    if (loadOption == loadType::loadFile) {
        const std::string path = getDataPath(saveFileName);
        // Writes killed mid-way leave temporary files nothing else removes.
        engine::StaleTemporaryFiles::remove(path);
        if (touchPlatform || !engine::Files::exists(path)) {
            saveButtonsInputFromInspector(saveFileName);
        } else if (readBindingFile(path) == bindingFileRead::rejected) {
            // The scene's table (with whatever keys could be kept) replaces the file, once the
            // player's file is safe beside it.
            if (const auto kept = engine::DamagedFile::keepAside(path)) {
                Debug::logWarning("WARNING: The key-binding file " + path + " was kept as " + *kept,
                                  this);
                saveButtonsInputFromInspector(saveFileName);
            } else {
                Debug::logWarning("WARNING: The key-binding file " + path +
                                      " could not be moved aside and is not rewritten",
                                  this);
            }
        }
    }
    resolveTouchButtonsAndIndexes();
}

inputManager::bindingFileRead inputManager::readBindingFile(const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = engine::Files::readAll(path, &error);
    if (!bytes) {
        // Perhaps only for a moment: the file may be sound, so it is kept as it is.
        Debug::logWarning("WARNING: The key-binding file " + path + " could not be read (" + error +
                              "); the actions of the scene are used and the file is kept",
                          this);
        return bindingFileRead::unreadable;
    }
    if (bytes && bytes->size() > maxBindingFileBytes) {
        bytes.reset();
        error = "the file is larger than a key-binding file can be";
    }
    nrbf::Result<std::vector<storedMultiAxes>> stored =
        bytes
            ? nrbf::read<std::vector<storedMultiAxes>>(
                  std::span<const std::uint8_t>(
                      reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                  bindingReadOptions())
            : nrbf::Result<std::vector<storedMultiAxes>>(nrbf::Error{nrbf::Error::noOffset, error});
    if (!stored) {
        Debug::logWarning("WARNING: The key-binding file " + path + " could not be read (" +
                              stored.error().text() +
                              "); the actions of the scene are used and the file is rewritten",
                          this);
        return bindingFileRead::rejected;
    }

    // Keys are taken by group and action name; the scene's table keeps its shape, so routers
    // bound by position keep calling the handlers they were authored for.
    bool matches = stored.value().size() == multiAxesList.size();
    std::set<std::pair<std::string, std::string>> usedFromFile;
    for (std::size_t g = 0; g < multiAxesList.size(); ++g) {
        multiAxes& group = multiAxesList[g];
        const storedMultiAxes* storedGroup = nullptr;
        for (const storedMultiAxes& candidate : stored.value())
            if (candidate.axesName.value_or("") == group.axesName) {
                storedGroup = &candidate;
                break;
            }
        if (!storedGroup) {
            matches = false;
            continue;
        }
        if (&stored.value()[g] != storedGroup || storedGroup->axes.size() != group.axes.size())
            matches = false;
        for (std::size_t a = 0; a < group.axes.size(); ++a) {
            Axes& action = group.axes[a];
            const storedAxes* storedAction = nullptr;
            for (const storedAxes& candidate : storedGroup->axes)
                if (candidate.Name.value_or("") == action.Name) {
                    storedAction = &candidate;
                    break;
                }
            if (!storedAction) {
                matches = false;
                continue;
            }
            if (a >= storedGroup->axes.size() || &storedGroup->axes[a] != storedAction)
                matches = false;
            const bool keyValid =
                engine::isValidKeyCode(storedAction->key) && storedAction->key != 0;
            const bool buttonValid =
                storedAction->joystickButton >= -1 && storedAction->joystickButton <= 15;
            if (!keyValid || !buttonValid) {
                matches = false;
                continue;
            }
            action.key = static_cast<engine::KeyCode>(storedAction->key);
            action.joystickButton = static_cast<joystickButtons>(storedAction->joystickButton);
        }
    }
    if (!matches) {
        Debug::logWarning("WARNING: The key-binding file " + path +
                              " does not match the actions of this scene; keys were kept only "
                              "for the actions found by name and the file is rewritten",
                          this);
        return bindingFileRead::rejected;
    }
    return bindingFileRead::taken;
}

bool inputManager::writeBindingFile(const std::string& fileNameToUse) {
    std::vector<storedMultiAxes> copy;
    copy.reserve(multiAxesList.size());
    for (const multiAxes& group : multiAxesList) {
        storedMultiAxes storedGroup;
        storedGroup.axesName = group.axesName;
        for (const Axes& action : group.axes) {
            storedAxes storedAction;
            storedAction.Name = action.Name;
            storedAction.actionEnabled = action.actionEnabled;
            storedAction.key = static_cast<int>(action.key);
            storedAction.keyButton = engine::keyCodeName(action.key);
            storedAction.touchButtonIndex = action.touchButtonIndex;
            storedAction.joystickButton = static_cast<int>(action.joystickButton);
            storedAction.touchButtonPanelIndex = action.touchButtonPanelIndex;
            storedGroup.axes.push_back(std::move(storedAction));
        }
        copy.push_back(std::move(storedGroup));
    }
    const std::string path = getDataPath(fileNameToUse);
    nrbf::Result<std::vector<std::uint8_t>> bytes = nrbf::write(copy);
    std::string error;
    if (!bytes) {
        error = bytes.error().text();
    } else if (engine::Files::writeAtomic(
                   path,
                   std::string_view(reinterpret_cast<const char*>(bytes.value().data()),
                                    bytes.value().size()),
                   &error)) {
        return true;
    }
    Debug::logWarning("WARNING: The key-binding file " + path + " could not be written: " + error,
                      this);
    return false;
}

void inputManager::saveButtonsInputFromInspector(const std::string& fileNameToUse) {
    if (writeBindingFile(fileNameToUse))
        Debug::log("Current Input Saved in " + fileNameToUse, this);
}

void inputManager::loadButtonsInputFromInspector(const std::string& fileNameToUse) {
    const std::string path = getDataPath(fileNameToUse);
    if (!engine::Files::exists(path)) {
        Debug::log("File located in " + fileNameToUse +
                       " doesn't exist, make sure the file is created previously to load it in "
                       "the editor",
                   this);
        return;
    }
    if (readBindingFile(path) == bindingFileRead::taken)
        Debug::log("Input File Loaded from " + fileNameToUse, this);
}
