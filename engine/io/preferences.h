// The player preferences store: int, float and string values by key, kept on the device.
//
// Each key holds one type at a time; reading it as another type returns the caller's default,
// and setting it with another type replaces it. The store lives in one file, "preferences.json"
// in the persistent data folder (format in engine/io/README.md), is loaded on first use and
// written atomically by `save()` and by `flush()` (which the engine calls on quit; it also runs
// at normal process exit). A damaged or unreadable file is reported with a warning and read as
// empty (valid entries are kept); the damaged file itself is renamed with a ".damaged" suffix so
// no bytes are lost. All functions are thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Preferences {
  public:
    static void setInt(std::string_view key, int value);
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setFloat(std::string_view key, float value);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static void setString(std::string_view key, std::string_view value);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    // Writes the store to disk now; false (with a warning) when the file could not be written.
    static bool save();
    // Writes only if something changed since the last load or save.
    static bool flush();

    // Points the store at another folder (empty: the persistent data folder). Unsaved changes
    // are dropped; the next use loads from the new folder.
    static void setFolder(std::string folder);
    // Drops unsaved changes and reads the file again, as a new run of the game would.
    static void reload();
    static std::string filePath();

    static constexpr std::string_view fileName = "preferences.json";
};

}  // namespace engine
