// The key-binding file: the action table as a binary object stream, read with a schema-bound
// reader. A file that cannot be read, or whose actions differ from the scene's, never remaps
// controls: keys are taken only for actions found by name, and the file is set aside (".damaged")
// and rewritten. A file that cannot be opened at all is left alone.
//
// One file serves every scene of the game, and scenes need not hold the same groups: a group of
// the file that this scene lacks belongs to another scene and is written back with the table, and
// a group of this scene that the file lacks is added to it, so a key rebound in one scene stays
// rebound when another scene saves.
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

// Whether a stored action names a key and a gamepad control that exist.
bool validStoredBinding(const storedAxes& action) {
    return engine::isValidKeyCode(action.key) && action.key != 0 && action.joystickButton >= -1 &&
           action.joystickButton <= 15;
}

// An action written with no key (0): valid only where the scene's own action has no key either
// (an action a level reaches by the wheel or a touch button alone), so a damaged file cannot
// unbind a key the scene gives. Another scene's group keeps it as read: its own scene checks it.
bool storedWithoutKey(const storedAxes& action) {
    return action.key == 0 && action.joystickButton >= -1 && action.joystickButton <= 15;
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
        bindingsOfOtherScenes.clear();
        const bindingFileRead read = touchPlatform || !engine::Files::exists(path)
                                         ? bindingFileRead::absent
                                         : readBindingFile(path);
        if (read == bindingFileRead::absent || read == bindingFileRead::extended) {
            saveButtonsInputFromInspector(saveFileName);
        } else if (read == bindingFileRead::rejected) {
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
    bool matches = true;
    bool extended = false;
    std::set<const storedMultiAxes*> usedGroups;
    for (multiAxes& group : multiAxesList) {
        const storedMultiAxes* storedGroup = nullptr;
        for (const storedMultiAxes& candidate : stored.value())
            if (candidate.axesName.value_or("") == group.axesName &&
                !usedGroups.count(&candidate)) {
                storedGroup = &candidate;
                break;
            }
        if (!storedGroup) {
            // A group this scene brings that no scene saved yet: its keys are the scene's.
            extended = true;
            continue;
        }
        usedGroups.insert(storedGroup);
        if (storedGroup->axes.size() != group.axes.size()) matches = false;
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
            if (!validStoredBinding(*storedAction) &&
                !(storedWithoutKey(*storedAction) && action.key == engine::KeyCode::None)) {
                matches = false;
                continue;
            }
            if (!action.bindingFromFile) {
                action.bindingFromFile = true;
                action.sceneKey = action.key;
                action.sceneJoystickButton = action.joystickButton;
            }
            action.key = static_cast<engine::KeyCode>(storedAction->key);
            action.joystickButton = static_cast<joystickButtons>(storedAction->joystickButton);
        }
    }
    // The other scenes' groups are kept as read, but for bindings no scene could use.
    for (const storedMultiAxes& storedGroup : stored.value()) {
        if (usedGroups.count(&storedGroup)) continue;
        multiAxes kept;
        kept.axesName = storedGroup.axesName.value_or("");
        for (const storedAxes& storedAction : storedGroup.axes) {
            if (!validStoredBinding(storedAction) && !storedWithoutKey(storedAction)) {
                matches = false;
                continue;
            }
            Axes action;
            action.Name = storedAction.Name.value_or("");
            action.actionEnabled = storedAction.actionEnabled;
            action.key = static_cast<engine::KeyCode>(storedAction.key);
            action.joystickButton = static_cast<joystickButtons>(storedAction.joystickButton);
            action.touchButtonIndex = storedAction.touchButtonIndex;
            action.touchButtonPanelIndex = storedAction.touchButtonPanelIndex;
            kept.axes.push_back(std::move(action));
        }
        bindingsOfOtherScenes.push_back(std::move(kept));
    }
    // A clash the file brings is mended before the table is used; the file is then rewritten.
    if (restoreClashingStoredBindings()) extended = true;
    if (!matches) {
        Debug::logWarning("WARNING: The key-binding file " + path +
                              " does not match the actions of this scene; keys were kept only "
                              "for the actions found by name and the file is rewritten",
                          this);
        return bindingFileRead::rejected;
    }
    return extended ? bindingFileRead::extended : bindingFileRead::taken;
}

bool inputManager::writeBindingFile(const std::string& fileNameToUse) {
    std::vector<storedMultiAxes> copy;
    copy.reserve(multiAxesList.size() + bindingsOfOtherScenes.size());
    for (const std::vector<multiAxes>* groups : {&multiAxesList, &bindingsOfOtherScenes})
        for (const multiAxes& group : *groups) {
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
    const bindingFileRead read = readBindingFile(path);
    if (read == bindingFileRead::taken || read == bindingFileRead::extended)
        Debug::log("Input File Loaded from " + fileNameToUse, this);
}
