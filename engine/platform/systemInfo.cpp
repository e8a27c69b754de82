/*
 * Keeps two copies of the device's facts: what the machine reported and what callers currently
 * see. The first access reads the machine once; after that getters and setters work on the current
 * copy under one mutex, and a reset copies the machine's values back. Whatever cannot be read
 * keeps a default.
 */
#include "engine/platform/systemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace engine {

namespace {

struct Values {
    int memory = 0;
    int processors = 1;
    int frequency = 0;
    std::string processorType;
    std::string model;
    std::string deviceName;
    std::string os;
    int graphicsMemory = 0;
    std::string graphicsName = "Headless";
};

// A file that cannot be opened gives an empty string, which lets the caller choose a fallback.
std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
    return line;
}

// The value after "key:" in a /proc text file.
std::optional<std::string> procField(const char* path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Matches the key as a prefix at the start of the line. The first match wins, so for
        // /proc/cpuinfo, which repeats its fields per processor, the first processor answers.
        if (line.rfind(key, 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t start = line.find_first_not_of(" \t", colon + 1);
        // A field that is present but blank gives an empty string, distinct from nullopt for a
        // field not found.
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return std::nullopt;
}

Values readMachine() {
    Values v;
    if (auto mem = procField("/proc/meminfo", "MemTotal")) {
        // atol stops at the " kB" suffix: "3145728 kB" gives 3145728, which is 3072 MB.
        long kb = std::atol(mem->c_str());
        v.memory = static_cast<int>(kb / 1024);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, so 1 is the floor.
    v.processors = cores > 0 ? static_cast<int>(cores) : 1;
    // The fraction is dropped: "2400.123" becomes 2400.
    if (auto mhz = procField("/proc/cpuinfo", "cpu MHz")) v.frequency = std::atoi(mhz->c_str());
    if (auto type = procField("/proc/cpuinfo", "model name")) v.processorType = *type;
    v.model = firstLine("/sys/devices/virtual/dmi/id/product_name");
    if (v.model.empty()) v.model = "PC";
    char host[256] = {};
    // One byte less than the buffer is offered, so the last zero stays and a cut-off name is still
    // terminated.
    if (gethostname(host, sizeof host - 1) == 0) v.deviceName = host;
    utsname u{};
    if (uname(&u) == 0) v.os = std::string(u.sysname) + " " + u.release + " " + u.machine;
    return v;
}

// Members are initialised in the order declared, so machine must stay above current, which copies
// it.
struct Store {
    std::mutex mutex;
    Values machine = readMachine();
    Values current = machine;
};

Store& store() {
    // Built on first use, and the language makes that initialisation run once even when threads
    // race to it.
    static Store s;
    return s;
}

// The member pointer selects the field, so one function serves each type. The value is returned as
// a copy, made while the lock is held.
template <typename T>
T get(T Values::*field) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.current.*field;
}

template <typename T>
void set(T Values::*field, T value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.current.*field = std::move(value);
}

}  // namespace

int SystemInfo::systemMemorySize() {
    return get(&Values::memory);
}
// Negative sizes are stored as 0.
void SystemInfo::setSystemMemorySize(int mb) {
    set(&Values::memory, mb < 0 ? 0 : mb);
}
int SystemInfo::processorCount() {
    return get(&Values::processors);
}
// Counts below 1 are stored as 1, so callers can divide by the result.
void SystemInfo::setProcessorCount(int count) {
    set(&Values::processors, count < 1 ? 1 : count);
}
int SystemInfo::processorFrequency() {
    return get(&Values::frequency);
}
void SystemInfo::setProcessorFrequency(int mhz) {
    set(&Values::frequency, mhz < 0 ? 0 : mhz);
}
std::string SystemInfo::processorType() {
    return get(&Values::processorType);
}
void SystemInfo::setProcessorType(std::string type) {
    set(&Values::processorType, std::move(type));
}
std::string SystemInfo::deviceModel() {
    return get(&Values::model);
}
void SystemInfo::setDeviceModel(std::string model) {
    set(&Values::model, std::move(model));
}
std::string SystemInfo::deviceName() {
    return get(&Values::deviceName);
}
void SystemInfo::setDeviceName(std::string name) {
    set(&Values::deviceName, std::move(name));
}
std::string SystemInfo::operatingSystem() {
    return get(&Values::os);
}
void SystemInfo::setOperatingSystem(std::string text) {
    set(&Values::os, std::move(text));
}
int SystemInfo::graphicsMemorySize() {
    return get(&Values::graphicsMemory);
}
void SystemInfo::setGraphicsMemorySize(int mb) {
    set(&Values::graphicsMemory, mb < 0 ? 0 : mb);
}
std::string SystemInfo::graphicsDeviceName() {
    return get(&Values::graphicsName);
}
void SystemInfo::setGraphicsDeviceName(std::string name) {
    set(&Values::graphicsName, std::move(name));
}

void SystemInfo::resetOverrides() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Drops all overrides in one step under the lock, without reading the machine again.
    s.current = s.machine;
}

}  // namespace engine
