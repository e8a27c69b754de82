// The engine log: plain lines, warnings and errors, optionally with an object as context.
// Lines go to standard error by default; tests capture them and assert on exact text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    int contextId = 0;  // instance id of the context object, 0 when none
};

class Debug {
  public:
    static void log(std::string_view message, const Object* context = nullptr);
    static void logWarning(std::string_view message, const Object* context = nullptr);
    static void logError(std::string_view message, const Object* context = nullptr);

    // Replaces the sink (standard error by default); an empty function restores the default.
    using Sink = std::function<void(const LogEntry&)>;
    static void setSink(Sink sink);

    // Listeners hear every line besides the sink (an on-screen log, say); they are called after
    // the line is written, outside the log's lock, so a listener may log itself.
    static int addListener(Sink listener);
    static void removeListener(int token);

  private:
    static void write(LogType type, std::string_view message, const Object* context);
};

// Collects every log line while alive, for tests; the previous sink is restored afterwards.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> messages() const;
    bool contains(std::string_view message) const;
    void clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    LogCapture* previous_ = nullptr;
};

}  // namespace engine
