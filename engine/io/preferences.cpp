/*
 * Keeps settings in one process-wide table, guarded by a mutex and backed by a JSON file with one
 * object per value type. Calls that read or change keys first run load, which reads the file once
 * and then does nothing until setFolder or reload clears the loaded flag. Setters change only
 * memory and mark it dirty; save and flush turn the table into text and replace the file. Helpers
 * that take a Store do not lock: their caller must already hold the mutex, which one thread cannot
 * lock twice.
 */
#include "engine/io/preferences.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/damagedFile.h"
#include "engine/io/files.h"
#include "engine/io/jsonDepth.h"
#include "engine/io/jsonError.h"
#include "engine/io/jsonFloat.h"
#include "engine/io/staleTemporaryFiles.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;

struct Store {
    std::mutex mutex;
    std::string folder;  // empty: the persistent data folder
    bool loaded = false;
    // True while memory holds changes that the file lacks; a failed write leaves it set, so a
    // later flush tries again.
    bool dirty = false;
    // Set when the file on disk could be neither read nor kept aside: writing would destroy it.
    bool mustNotOverwrite = false;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

// Deepest nesting read, and the most of a wrong value a warning shows.
constexpr int maxDepth = 16;
constexpr std::size_t maxShownValue = 80;

Store& store() {
    static Store s;
    return s;
}

std::string pathOf(const Store& s) {
    const std::string folder = s.folder.empty() ? Application::persistentDataPath() : s.folder;
    return Files::join(folder, Preferences::fileName);
}

// Non-finite floats have no JSON number; they are kept as these strings.
Json floatToJson(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return JsonFloat::toJsonNumber(v);
}

std::optional<float> floatFromJson(const Json& j) {
    // Integers pass too, so 3 in the floats table reads as 3.0f. The range is checked before the
    // cast because converting a double outside float's range is undefined.
    if (j.is_number()) {
        const double d = j.get<double>();
        if (!JsonFloat::fitsFloat(d)) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> intFromJson(const Json& j) {
    // Unsigned comes first because is_number_integer is also true for unsigned numbers:
    // 18446744073709551615 read as int64 would turn into -1 and pass the range check below.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// All three tables are written even when empty, and Json sorts its keys, so equal contents give
// the same text.
std::string serialize(const Store& s) {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = floatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    Json root = {{"floats", floats}, {"ints", ints}, {"strings", strings}};
    // Invalid UTF-8 in a string value is replaced rather than failing the whole save.
    return root.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Fills `values` with every valid entry of the file's text; returns the problems found.
// A parse failure is one problem and yields no values.
std::vector<std::string> parse(const std::string& text, Store& s) {
    // The file holds tables of plain values; anything much deeper is not a preferences file.
    if (std::string deep = JsonDepth::check(text, maxDepth); !deep.empty()) return {deep};
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        return {JsonError::describe(e)};
    }
    if (!root.is_object()) return {"the top level is not a JSON object"};

    std::vector<std::string> problems;
    for (const auto& [table, entries] : root.items()) {
        if (table != "ints" && table != "floats" && table != "strings") {
            problems.push_back("unknown member '" + table + "'");
            continue;
        }
        if (!entries.is_object()) {
            problems.push_back("'" + table + "' is not an object");
            continue;
        }
        for (const auto& [key, j] : entries.items()) {
            // Json iterates in key order, so floats come before ints and ints before strings, and
            // the first valid entry wins. With a key as 1.5 in floats and 2 in ints, 1.5 stays and
            // the other is reported.
            if (s.values.count(key)) {
                problems.push_back("key '" + key + "' appears in more than one table");
                continue;
            }
            // Stays empty when the entry does not fit its table; the key is then still free for a
            // valid entry in a later table.
            std::optional<Value> value;
            if (table == "ints") {
                if (auto i = intFromJson(j)) value = *i;
            } else if (table == "floats") {
                if (auto f = floatFromJson(j)) value = *f;
            } else if (j.is_string()) {
                value = j.get<std::string>();
            }
            if (value)
                s.values.emplace(key, std::move(*value));
            else
                problems.push_back(
                    "key '" + key + "' in '" + table + "' has a wrong value " +
                    JsonDepth::shorten(j.dump(-1, ' ', false, Json::error_handler_t::replace),
                                       maxShownValue));
        }
    }
    return problems;
}

// If the move fails, the flag makes write refuse until the next full load, so saving cannot
// replace the file.
void reportDamage(const std::string& path, const std::string& what, Store& s) {
    const auto kept = DamagedFile::keepAside(path);
    if (kept) {
        Debug::logWarning(what + ". It was kept as " + *kept);
    } else {
        s.mustNotOverwrite = true;
        Debug::logWarning(what + ". It could not be moved aside and will not be overwritten");
    }
}

void load(Store& s) {
    if (s.loaded) return;
    // Set before the file is read, so a damaged file is read and reported once rather than on
    // every call.
    s.loaded = true;
    s.dirty = false;
    s.mustNotOverwrite = false;
    s.values.clear();
    // Orderly exit writes pending changes; registered after the store exists, so it runs first.
    static const bool registered = [] { return std::atexit([] { Preferences::flush(); }) == 0; }();
    (void)registered;

    const std::string path = pathOf(s);
    StaleTemporaryFiles::remove(path);
    if (!Files::exists(path)) return;
    std::string error;
    const auto text = Files::readAll(path, &error);
    if (!text) {
        reportDamage(
            path, "Preferences file " + path + " could not be read and was ignored: " + error, s);
        return;
    }
    const std::vector<std::string> problems = parse(*text, s);
    if (problems.empty()) return;
    std::string what = "Preferences file " + path + " is damaged and was ignored: " + problems[0];
    // With two bad entries and five good ones, the warning lists both problems and the five are
    // kept. With no good entry, only the first problem is shown and dirty stays false, so a flush
    // does not write empty tables.
    if (!s.values.empty()) {
        what = "Preferences file " + path + " is damaged: " + problems[0];
        for (std::size_t i = 1; i < problems.size(); ++i) what += "; " + problems[i];
        what += ". The other " + std::to_string(s.values.size()) + " entries were read";
        s.dirty = true;  // the next save writes the clean remainder
    }
    reportDamage(path, what, s);
}

bool write(Store& s) {
    const std::string path = pathOf(s);
    if (s.mustNotOverwrite) {
        Debug::logWarning("Preferences were not saved: " + path +
                          " holds data that could not be read or moved aside");
        return false;
    }
    std::string error;
    const std::string folder = s.folder.empty() ? Application::persistentDataPath() : s.folder;
    if (!Files::ensureFolder(folder, &error) || !Files::writeAtomic(path, serialize(s), &error)) {
        Debug::logWarning("Preferences were not saved: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

template <class T>
void set(std::string_view key, T value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Must come before the change: a load after it would clear the table and lose the new value.
    load(s);
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), Value(std::move(value)));
    else
        it->second = std::move(value);
    s.dirty = true;
}

// Copies the value out while the lock is held, so the result stays valid when other threads change
// the table. There is no conversion: a stored int 3 read as float gives nothing, and the caller
// falls back to its default.
template <class T>
std::optional<T> get(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    load(s);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}
int Preferences::getInt(std::string_view key, int defaultValue) {
    return get<int>(key).value_or(defaultValue);
}
void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}
float Preferences::getFloat(std::string_view key, float defaultValue) {
    return get<float>(key).value_or(defaultValue);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}
std::string Preferences::getString(std::string_view key, std::string_view defaultValue) {
    if (auto v = get<std::string>(key)) return *v;
    return std::string(defaultValue);
}

bool Preferences::hasKey(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    load(s);
    return s.values.find(key) != s.values.end();
}

void Preferences::deleteKey(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    load(s);
    // A key that is not there leaves dirty alone, so the call alone gives flush nothing to write.
    if (const auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Preferences::deleteAll() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Without this load, the next call could read the file and bring the deleted entries back.
    load(s);
    s.values.clear();
    s.dirty = true;
}

bool Preferences::save() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Loading first keeps a save before any other use from replacing the file with empty tables.
    load(s);
    return write(s);
}

bool Preferences::flush() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Does not load: a store that is not loaded has no changes to write, so this returns true
    // without touching the disk.
    if (!s.loaded || !s.dirty) return true;
    return write(s);
}

void Preferences::setFolder(std::string folder) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
    // The old values stay in memory until the next load clears them; with loaded false, flush will
    // not write them to the new folder.
    s.loaded = false;
}

void Preferences::reload() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Makes load run in full, which also lifts the ban on overwriting before the file is read.
    s.loaded = false;
    load(s);
}

std::string Preferences::filePath() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return pathOf(s);
}

}  // namespace engine
