// Marks an object the scanner visor can scan: the name and text it shows, whether it has been
// scanned, its own scan speed, the subject whose health and weak spots the visor reads, and the
// callbacks of a completed scan. It can also record its entry in the scanner database, the file
// "dataBase.txt" in the data folder, and take it out again.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/io/nrbf/nrbf.h"
#include "src/prelude.h"

class scanElementInfo : public engine::Behaviour {
  public:
    // One entry of the database, member for member as the file holds it.
    struct elementInfo {
        static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
        std::string name;
        std::string info;
        bool read = false;
        // Position number in the database file; 0 while not recorded.
        int id = 0;

        static constexpr auto nrbfMembers() {
            using S = elementInfo;
            return std::tuple{
                engine::nrbf::member("name", &S::name), engine::nrbf::member("info", &S::info),
                engine::nrbf::member("read", &S::read), engine::nrbf::member("id", &S::id)};
        }
        bool operator==(const elementInfo&) const = default;
    };

    elementInfo dataObject;
    Ref<SceneObject> dataGameObject;
    bool useCustomScanSpeed = false;
    float customScanSpeed = 0;
    bool showDebugPrint = false;
    bool objectScanned = false;
    bool useEventFunction = false;
    Event<> eventFunction;

    bool isScanned() const { return dataObject.read; }
    // Marks the record scanned and fires the scan callbacks when scene data bound any.
    void scanObject();
    // Appends the record to the database file, once until it is removed again.
    void saveElement();
    void removeELement();
    // The file's list; empty when the file is missing or cannot be read as a database.
    std::vector<elementInfo> getList();
    // Writes the list as the whole file, then reads it back.
    void saveList(const std::vector<elementInfo>& completList);
    void readDataBase();

    const engine::MessageTable* messageTable() const override;

    // "<data folder>/dataBase.txt".
    static std::string dataBasePath();
    // The entries of a database stream, or nothing (with the reason in `error`) when the bytes
    // are not one.
    static std::optional<std::vector<elementInfo>> parseDataBase(std::string_view bytes,
                                                                 std::string* error = nullptr);

  private:
    // Writes the list (as `saveList`), saying whether the file now holds it.
    bool writeList(const std::vector<elementInfo>& completList);
    // Whether the last read found a file it could not use: such a file is kept aside before
    // anything is written over it.
    bool lastReadRejected = false;
};
