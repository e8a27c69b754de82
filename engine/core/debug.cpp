#include "engine/core/debug.h"

#include <cstdio>
#include <mutex>

#include "engine/core/object.h"

namespace engine {
namespace {

// Log lines may come from service threads (ad reports); one lock keeps lines and captures whole.
std::recursive_mutex& logMutex() {
    static std::recursive_mutex m;
    return m;
}

Debug::Sink& sink() {
    static Debug::Sink s;
    return s;
}

LogCapture*& activeCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

}  // namespace

void Debug::log(std::string_view m, const Object* c) {
    write(LogType::Log, m, c);
}
void Debug::logWarning(std::string_view m, const Object* c) {
    write(LogType::Warning, m, c);
}
void Debug::logError(std::string_view m, const Object* c) {
    write(LogType::Error, m, c);
}

void Debug::setSink(Sink s) {
    std::lock_guard lock(logMutex());
    sink() = std::move(s);
}

void Debug::write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry{type, std::string(message), context ? context->instanceId() : 0};
    std::lock_guard lock(logMutex());
    if (sink()) {
        sink()(entry);
        return;
    }
    static constexpr const char* prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefix[static_cast<int>(type)],
                 static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex());
    previous_ = activeCapture();
    activeCapture() = this;
    Debug::setSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex());
    activeCapture() = previous_;
    if (previous_) {
        LogCapture* p = previous_;
        Debug::setSink([p](const LogEntry& e) { p->entries_.push_back(e); });
    } else {
        Debug::setSink({});
    }
}

std::vector<std::string> LogCapture::messages() const {
    std::lock_guard lock(logMutex());
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

bool LogCapture::contains(std::string_view message) const {
    std::lock_guard lock(logMutex());
    for (const auto& e : entries_)
        if (e.message == message) return true;
    return false;
}

}  // namespace engine
