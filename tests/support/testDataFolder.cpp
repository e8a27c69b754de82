// Every test program runs in a data folder of its own: before any test starts, the program makes
// a new folder under the build's tests/data (ENGINE_TEST_DATA_ROOT names another place) and
// points the game's persistent data folder, the XDG folders and HOME into it, so that no test
// reads or writes the user's real data, and two programs, or two runs of one, never share files.
// The folder is removed when the program ends normally; one left behind is a crashed run's.
// Compiled into each test program itself (not the support library), so the linker keeps it.
#include <errno.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class TestDataFolder {
  public:
    TestDataFolder() {
        std::error_code ec;
        const char* rootEnv = std::getenv("ENGINE_TEST_DATA_ROOT");
#ifdef TEST_DATA_ROOT
        fs::path root = rootEnv && *rootEnv ? fs::path(rootEnv) : fs::path(TEST_DATA_ROOT);
#else
        fs::path root = rootEnv && *rootEnv ? fs::path(rootEnv) : fs::temp_directory_path(ec);
#endif
        fs::create_directories(root, ec);
        std::string pattern = (root / (std::string(program_invocation_short_name) + "-XXXXXX"));
        if (!::mkdtemp(pattern.data())) {
            // No folder of its own: a test must never fall back on the user's folders.
            std::fprintf(stderr, "test data folder: cannot make %s\n", pattern.c_str());
            std::exit(1);
        }
        path_ = pattern;
        const fs::path base(path_);
        set("ENGINE_DATA_PATH", base / "data");
        set("XDG_DATA_HOME", base / "xdg-data");
        set("XDG_CONFIG_HOME", base / "xdg-config");
        set("XDG_CACHE_HOME", base / "xdg-cache");
        set("HOME", base / "home");
        fs::create_directories(base / "home", ec);
        // Mesa's software rasteriser draws on the calling thread and keeps no shader cache, so
        // a program that makes a GL context starts no driver threads (a drawing thread per core
        // and the cache's writers): the leak checker's exit scan stops and reads every thread,
        // and with those alive on a machine short of memory its tracer has died after every test
        // had passed. Values already set (a run that wants the threads) are kept.
        ::setenv("LP_NUM_THREADS", "0", 0);
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    }
    ~TestDataFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

  private:
    std::string path_;
    static void set(const char* name, const fs::path& value) {
        ::setenv(name, value.c_str(), 1);
    }
};

// Built before main, removed after every function-local static (the preferences store, the
// game's settings) has gone, since those are made later.
const TestDataFolder folder;

}  // namespace
