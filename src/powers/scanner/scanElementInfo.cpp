/*
 * Keeps the record of a scannable object and stores it in one database file, whose path is the
 * same for all instances. Saving and removing follow the same path: getList reads the whole file,
 * the list is changed in memory, and writeList writes all of it back. lastReadRejected links the
 * two steps: getList sets it when the file exists but is unusable, and writeList then moves that
 * file aside first. A list should therefore be read before it is written.
 */
#include "src/powers/scanner/scanElementInfo.h"

#include <algorithm>
#include <span>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/io/application.h"
#include "engine/io/damagedFile.h"
#include "engine/io/files.h"

namespace nrbf = engine::nrbf;

namespace {

// A database of scanned elements is a few kilobytes; anything far larger is not one.
constexpr std::size_t maxDataBaseBytes = std::size_t{4} << 20;

// Bounds for decoding: 262,144 elements, 16 MiB of values and 8 levels of nesting.
nrbf::ReadOptions dataBaseReadOptions() {
    nrbf::ReadOptions options;
    options.maxElements = std::size_t{1} << 18;
    options.maxValueBytes = std::size_t{16} << 20;
    options.maxDepth = 8;
    return options;
}

}  // namespace

const engine::MessageTable* scanElementInfo::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("scanObject", &scanElementInfo::scanObject)
            .add("saveElement", &scanElementInfo::saveElement)
            .add("removeELement", &scanElementInfo::removeELement)
            .add("readDataBase", &scanElementInfo::readDataBase);
    return &table;
}

std::string scanElementInfo::dataBasePath() {
    return engine::Application::persistentDataPath() + "/dataBase.txt";
}

std::optional<std::vector<scanElementInfo::elementInfo>> scanElementInfo::parseDataBase(
    std::string_view bytes, std::string* error) {
    // The size is tested before decoding, so an oversized file costs no parsing. error may be
    // null.
    if (bytes.size() > maxDataBaseBytes) {
        if (error) *error = "the file is larger than a scanner database can be";
        return std::nullopt;
    }
    auto list = nrbf::read<std::vector<elementInfo>>(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      bytes.size()),
        dataBaseReadOptions());
    if (!list) {
        if (error) *error = list.error().text();
        return std::nullopt;
    }
    return std::move(list.value());
}

// Changes only the record in memory. The file holds read as true only if saveElement runs
// afterwards, since that stores a copy.
void scanElementInfo::scanObject() {
    dataObject.read = true;
    if (useEventFunction && eventFunction.hasBoundCallbacks()) eventFunction.invoke();
}

// A missing file, a failed read and a failed parse all give an empty list; lastReadRejected tells
// the last two from the first.
std::vector<scanElementInfo::elementInfo> scanElementInfo::getList() {
    lastReadRejected = false;
    const std::string path = dataBasePath();
    if (!engine::Files::exists(path)) return {};
    std::string error;
    const std::optional<std::string> bytes = engine::Files::readAll(path, &error);
    if (!bytes) {
        Debug::logWarning("WARNING: The scanner database " + path + " could not be read (" + error +
                              "); it counts as empty",
                          this);
        lastReadRejected = true;
        return {};
    }
    std::optional<std::vector<elementInfo>> list = parseDataBase(*bytes, &error);
    if (!list) {
        Debug::logWarning("WARNING: The scanner database " + path +
                              " is not a list of scanned elements (" + error +
                              "); it counts as empty",
                          this);
        lastReadRejected = true;
        return {};
    }
    return std::move(*list);
}

void scanElementInfo::saveElement() {
    if (objectScanned) return;
    std::vector<elementInfo> list = getList();
    // The next number after the highest one in use: after a removal the count alone could
    // hand out a number an entry still carries, and a removal by it would take the wrong entry.
    int highest = static_cast<int>(list.size());
    // With entries numbered 1 and 4 the count gives 2, the loop raises it to 4 and the new record
    // gets 5. An empty list gives 1.
    for (const elementInfo& entry : list) highest = std::max(highest, entry.id);
    dataObject.id = highest + 1;
    list.push_back(dataObject);
    // A record the file did not take stays unrecorded, so a later call can try again.
    if (writeList(list))
        objectScanned = true;
    else
        dataObject.id = 0;
}

void scanElementInfo::removeELement() {
    std::vector<elementInfo> list = getList();
    // The entry is found by number alone, so a name or text changed since saving does not matter.
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const elementInfo& e) { return e.id == dataObject.id; });
    if (found == list.end()) return;
    list.erase(found);
    // After a failed write the number and objectScanned stay as they were, so the removal can be
    // tried again.
    if (!writeList(list)) return;
    objectScanned = false;
    dataObject.id = 0;
}

// Drops the result, so a caller learns of a failure only from the log.
void scanElementInfo::saveList(const std::vector<elementInfo>& completList) {
    writeList(completList);
}

bool scanElementInfo::writeList(const std::vector<elementInfo>& completList) {
    const std::string path = dataBasePath();
    // A file that could not be read is kept beside the new one, never overwritten.
    if (lastReadRejected && engine::Files::exists(path)) {
        if (const auto kept = engine::DamagedFile::keepAside(path)) {
            Debug::logWarning("WARNING: The scanner database " + path + " was kept as " + *kept,
                              this);
        } else {
            Debug::logWarning("WARNING: The scanner database " + path +
                                  " could not be moved aside and is not rewritten",
                              this);
            return false;
        }
    }
    // By now a rejected file has been moved aside or is gone, so the flag must not make a later
    // write set the next file aside too.
    lastReadRejected = false;
    // The list is encoded in memory first, so an encoding error ends the call before anything is
    // written.
    auto bytes = nrbf::write(completList);
    std::string error;
    if (!bytes) {
        Debug::logWarning(
            "WARNING: The scanner database could not be written (" + bytes.error().text() + ")",
            this);
        return false;
    }
    engine::Files::ensureFolder(engine::Application::persistentDataPath());
    const std::vector<std::uint8_t>& data = bytes.value();
    if (!engine::Files::writeAtomic(
            path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
            &error)) {
        Debug::logWarning(
            "WARNING: The scanner database " + path + " could not be written (" + error + ")",
            this);
        return false;
    }
    readDataBase();
    return true;
}

// The file is read even when printing is off, which still refreshes lastReadRejected and logs a
// warning for an unusable file.
void scanElementInfo::readDataBase() {
    const std::vector<elementInfo> list = getList();
    if (!showDebugPrint) return;
    for (const elementInfo& entry : list) Debug::log(std::to_string(entry.id) + " " + entry.info);
}
