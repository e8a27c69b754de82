#include "engine/io/application.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Each setting keeps its sources apart so that a later command line does not undo a setter.
struct Setting {
    std::optional<std::string> code;
    std::optional<std::string> commandLine;
    const std::string& pick(const std::string& fallback) const {
        if (code) return *code;
        if (commandLine) return *commandLine;
        return fallback;
    }
};

struct State {
    Setting dataPath, assetsPath, platform;
    std::string version = "1.0";
    std::string productName = "SurvivalShooter";
    std::string companyName = "ShooterStudio";
    bool dataPathCreated = false;
    Application::UrlOpener opener;
    std::function<void()> quitHandler;
};

State& state() {
    static State s;
    return s;
}

std::atomic<bool> focused{true};
std::atomic<bool> background{false};
std::atomic<bool> quitting{false};

std::string envOr(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::move(fallback);
}

// A name used as one folder component: no separators, no "." or "..".
std::string folderComponent(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
    if (name.empty() || name == "." || name == "..") name.assign(1, '_');
    return name;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string defaultDataPath() {
    std::string base = envOr("XDG_DATA_HOME", "");
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (base.empty() || base.front() != '/') base = Files::join(homeFolder(), ".local/share");
    const State& s = state();
    return Files::join(Files::join(base, folderComponent(s.companyName)),
                       folderComponent(s.productName));
}

std::string defaultAssetsPath() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "content", ec)) return (dir / "content").string();
            if (dir == dir.root_path()) break;
        }
    }
#ifdef ENGINE_DEFAULT_ASSETS_PATH
    // A build folder outside the checkout has no content folder above it: the build recorded
    // where the checkout's assets are.
    if (fs::is_directory(ENGINE_DEFAULT_ASSETS_PATH, ec)) return ENGINE_DEFAULT_ASSETS_PATH;
#endif
    return "content";
}

// Shown in warnings: control and non-ASCII bytes replaced so a hostile URL cannot forge lines.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u < 0x20 || u >= 0x7f ? '?' : c);
    }
    return out;
}

bool urlCharacterAllowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
    return std::strchr("\"<>\\^`{|}", c) == nullptr;
}

std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Why the URL cannot be opened, or empty when it can.
std::string urlProblem(std::string_view url) {
    if (url.empty()) return "the URL is empty";
    if (url.size() > 8192) return "the URL is too long";
    for (char c : url)
        if (!urlCharacterAllowed(c)) return "it contains characters that are not allowed in a URL";
    const auto colon = url.find(':');
    const std::string scheme =
        lowercase(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    const std::string_view rest = colon == std::string_view::npos ? "" : url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//" || rest.size() <= 2) return "it has no host";
        return {};
    }
    if (scheme == "file") {
        if (rest.substr(0, 2) != "//") return "a file URL starts with file://";
        return {};
    }
    if (scheme == "mailto") return rest.empty() ? "it has no address" : std::string{};
    return "only http, https, mailto and file URLs can be opened";
}

}  // namespace

std::string Application::persistentDataPath() {
    State& s = state();
    const std::string path = s.dataPath.pick(envOr("ENGINE_DATA_PATH", defaultDataPath()));
    if (!s.dataPathCreated) {
        std::string error;
        if (Files::ensureFolder(path, &error))
            s.dataPathCreated = true;
        else
            Debug::logWarning("The persistent data folder is not available: " + error);
    }
    return path;
}

void Application::setPersistentDataPath(std::string path) {
    // An empty path is no folder: it puts the default back, so saves never land in the
    // working folder.
    if (path.empty())
        state().dataPath.code.reset();
    else
        state().dataPath.code = std::move(path);
    state().dataPathCreated = false;
}

std::string Application::streamingAssetsPath() {
    return state().assetsPath.pick(envOr("ENGINE_ASSETS_PATH", defaultAssetsPath()));
}

void Application::setStreamingAssetsPath(std::string path) {
    state().assetsPath.code = std::move(path);
}

Platform Application::platform() {
    const std::string name = state().platform.pick(envOr("ENGINE_PLATFORM", "desktop"));
    Platform p = Platform::Desktop;
    parsePlatform(name, p);  // names were checked where they were set; env falls back
    return p;
}

void Application::setPlatform(Platform platform) {
    state().platform.code = std::string(platformName(platform));
}

bool Application::isMobilePlatform() {
    return platform() != Platform::Desktop;
}

std::string_view Application::platformName(Platform platform) {
    switch (platform) {
        case Platform::Android:
            return "android";
        case Platform::IOS:
            return "ios";
        case Platform::Desktop:
            break;
    }
    return "desktop";
}

bool Application::parsePlatform(std::string_view text, Platform& out) {
    const std::string name = lowercase(text);
    if (name == "desktop" || name == "linux") {
        out = Platform::Desktop;
    } else if (name == "android") {
        out = Platform::Android;
    } else if (name == "ios") {
        out = Platform::IOS;
    } else {
        return false;
    }
    return true;
}

std::string Application::version() {
    return state().version;
}
void Application::setVersion(std::string version) {
    state().version = std::move(version);
}
std::string Application::productName() {
    return state().productName;
}
void Application::setProductName(std::string name) {
    state().productName = std::move(name);
}
std::string Application::companyName() {
    return state().companyName;
}
void Application::setCompanyName(std::string name) {
    state().companyName = std::move(name);
}

bool Application::runInBackground() {
    return background;
}

void Application::setRunInBackground(bool run) {
    background = run;
}

bool Application::isFocused() {
    if (const Engine* engine = Engine::current()) return engine->focused();
    return focused.load();
}

void Application::setFocused(bool value) {
    focused.store(value);
    if (Engine* engine = Engine::current()) engine->setFocus(value);
}

void Application::applyCommandLine(int argc, const char* const* argv) {
    State& s = state();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        // "--name=VALUE", or "--name VALUE" with the value as the next argument.
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (arg.substr(0, name.size()) != name) return std::nullopt;
            const std::string_view rest = arg.substr(name.size());
            if (rest.empty() && i + 1 < argc && argv[i + 1]) return std::string(argv[++i]);
            if (rest.substr(0, 1) != "=") return std::nullopt;
            return std::string(rest.substr(1));
        };
        if (auto v = value("--data-path")) {
            // An empty path is no folder, as for the setter: the default stays.
            if (v->empty())
                s.dataPath.commandLine.reset();
            else
                s.dataPath.commandLine = *v;
            s.dataPathCreated = false;
        } else if (auto v = value("--assets-path")) {
            s.assetsPath.commandLine = *v;
        } else if (auto v = value("--platform")) {
            Platform p;
            if (parsePlatform(*v, p))
                s.platform.commandLine = std::string(platformName(p));
            else
                Debug::logWarning("Unknown platform '" + printable(*v) +
                                  "' on the command line was ignored (desktop, android or ios)");
        }
    }
}

bool Application::openURL(std::string_view url) {
    if (const std::string problem = urlProblem(url); !problem.empty()) {
        Debug::logWarning("openURL refused '" + printable(url) + "': " + problem);
        return false;
    }
    const std::vector<std::string> command{envOr("ENGINE_URL_OPENER", "xdg-open"),
                                           std::string(url)};
    const UrlOpener& opener = state().opener;
    const bool started = opener ? opener(command) : spawnDetached(command);
    if (!started)
        Debug::logWarning("openURL could not start " + command[0] + " for " + std::string(url));
    return started;
}

void Application::setUrlOpener(UrlOpener opener) {
    state().opener = std::move(opener);
}

bool Application::spawnDetached(const std::vector<std::string>& command) {
    if (command.empty() || command[0].empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The grandchild reports a failed exec through a close-on-exec pipe: a successful exec
    // closes it with nothing written. The middle child exits at once so the program is adopted
    // by init and never becomes a zombie of ours. Only async-signal-safe calls after fork.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setsid() < 0) { /* already a group leader: keep going */
        }
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(args[0], args.data());
            const int code = errno;
            ssize_t ignored = ::write(pipeFds[1], &code, sizeof code);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t n;
    while ((n = ::read(pipeFds[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(pipeFds[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

void Application::quit() {
    quitting.store(true);
    if (state().quitHandler) {
        state().quitHandler();
        return;
    }
    // Values set since the last save must survive the quit, whoever ends the process.
    Preferences::flush();
    if (Engine* engine = Engine::current()) {
        engine->quit();  // tells the game's behaviours; the frame loop's owner stops
        return;
    }
    std::exit(0);
}

void Application::setQuitHandler(std::function<void()> handler) {
    state().quitHandler = std::move(handler);
}

bool Application::isQuitting() {
    return quitting.load();
}

void Application::resetSettings() {
    state() = State{};
    focused.store(true);
    background.store(false);
    quitting.store(false);
}

}  // namespace engine
