/*
 * Turns each log call into a LogEntry, gives it to the one replaceable sink, or to standard error
 * when the sink is empty, and then to the registered listeners. The sink, the listener list and
 * the innermost capture are shared statics guarded by one lock. A LogCapture takes over the sink
 * while it lives and returns it to the capture it replaced, so nested captures must end in reverse
 * order of creation.
 */
#include "engine/core/debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/object.h"

namespace engine {
namespace {

// Log lines may come from service threads (ad reports); one lock keeps lines and captures whole.
std::recursive_mutex& logMutex() {
    // Recursive because the capture's constructor and destructor call setSink with the lock
    // already held, and a sink that logs re-enters write on the same thread.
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

namespace {

struct Listeners {
    int nextToken = 1;
    std::vector<std::pair<int, Debug::Sink>> list;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

}  // namespace

int Debug::addListener(Sink listener) {
    // Tokens start at 1, so the 0 given for an empty listener matches no entry in removeListener.
    if (!listener) return 0;
    std::lock_guard lock(logMutex());
    const int token = listeners().nextToken++;
    listeners().list.emplace_back(token, std::move(listener));
    return token;
}

void Debug::removeListener(int token) {
    std::lock_guard lock(logMutex());
    auto& list = listeners().list;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [token](const auto& l) { return l.first == token; }),
               list.end());
}

void Debug::write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry{type, std::string(message), context ? context->instanceId() : 0};
    std::vector<Sink> heard;
    {
        std::lock_guard lock(logMutex());
        if (sink()) {
            sink()(entry);
        } else {
            // Indexed by LogType's value, so the order must follow the enum: Warning is 1, giving
            // "warning: ".
            static constexpr const char* prefix[] = {"", "warning: ", "error: "};
            std::fprintf(stderr, "%s%.*s\n", prefix[static_cast<int>(type)],
                         static_cast<int>(message.size()), message.data());
        }
        // Copied so listeners can add or remove listeners while being called; one removed
        // meanwhile may still hear this line.
        for (const auto& [token, listener] : listeners().list) heard.push_back(listener);
    }
    for (const Sink& listener : heard) listener(entry);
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
    // Whole messages are compared, without the printed prefix: "door" does not match "door
    // opened".
    for (const auto& e : entries_)
        if (e.message == message) return true;
    return false;
}

}  // namespace engine
