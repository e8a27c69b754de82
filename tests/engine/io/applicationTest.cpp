/*
 * Checks the process-wide Application settings: which URLs are passed to the opener, where the
 * data and content folders resolve, whether code, command line or environment wins, and how focus
 * and quit reach a running Engine. That state is static, so the fixture resets it before and after
 * each test and installs an opener that records commands instead of starting a program. ScopedEnv
 * shields tests from the caller's environment in the same way, and TempFolder gives them a folder
 * to write in. Refusals are judged by the return value together with the captured log.
 */
#include "engine/io/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and restores the previous value.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope. The name pointer is kept without copying,
    // so it must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    // Empty means the variable did not exist, which differs from existing with an empty value; the
    // destructor unsets it in the first case and writes it back in the second.
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::resetSettings();
        // The lambda captures this, so it may be called only while the fixture is alive.
        Application::setUrlOpener([this](const std::vector<std::string>& command) {
            opened.push_back(command);
            return true;
        });
    }
    void TearDown() override { Application::resetSettings(); }

    std::vector<std::vector<std::string>> opened;
};

TEST_F(ApplicationTest, OpenUrlPassesOneArgumentToTheOpener) {
    // Unset because the test expects the default program, xdg-open, whatever the caller's
    // environment names.
    ScopedEnv opener("ENGINE_URL_OPENER", nullptr);
    const std::string urls[] = {
        "https://example.com/full?version=1&x=$(y)",  // shell characters are plain bytes here
        "HTTP://example.com",
        "mailto:support@example.com",
        "file:///home/player/Save",
    };
    for (const std::string& url : urls) EXPECT_TRUE(Application::openURL(url)) << url;
    ASSERT_EQ(opened.size(), 4u);
    // The command is exactly two arguments and the URL is unchanged: the upper-case scheme is
    // accepted without being rewritten, and & and $( ) stay inside the one string.
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], (std::vector<std::string>{"xdg-open", urls[i]}));
}

TEST_F(ApplicationTest, OpenUrlRefusesOtherSchemesAndNonUrlCharacters) {
    struct Case {
        std::string url;
        std::string shown;
        std::string reason;
    };
    // url goes in and shown is how the log quotes it. They differ only for the line break, which
    // is printed as '?' so that one refusal stays one log line.
    const Case cases[] = {
        {"https://example.com/\"; rm -rf ~; echo \"", "https://example.com/\"; rm -rf ~; echo \"",
         "it contains characters that are not allowed in a URL"},
        {"https://example.com/`reboot`", "https://example.com/`reboot`",
         "it contains characters that are not allowed in a URL"},
        {"https://a.com\nWARNING: forged", "https://a.com?WARNING: forged",
         "it contains characters that are not allowed in a URL"},
        {"javascript:alert(1)", "javascript:alert(1)",
         "only http, https, mailto and file URLs can be opened"},
        {"--help", "--help", "only http, https, mailto and file URLs can be opened"},
        {"/etc/passwd", "/etc/passwd", "only http, https, mailto and file URLs can be opened"},
        {"https://", "https://", "it has no host"},
        {"http:example.com", "http:example.com", "it has no host"},
        {"file:/etc", "file:/etc", "a file URL starts with file://"},
        {"mailto:", "mailto:", "it has no address"},
        {"", "", "the URL is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture for each case, so the comparison below covers this URL's messages alone
        // and demands exactly one.
        LogCapture log;
        EXPECT_FALSE(Application::openURL(c.url));
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{"openURL refused '" + c.shown + "': " + c.reason});
    }
    // Refusal happens before the opener is reached: it was not called for any of the cases.
    EXPECT_TRUE(opened.empty());
}

TEST_F(ApplicationTest, OpenerFailureIsReported) {
    // Replaces the recording opener from SetUp with one that fails as if the program could not
    // start.
    Application::setUrlOpener([](const std::vector<std::string>&) { return false; });
    LogCapture log;
    EXPECT_FALSE(Application::openURL("https://example.com"));
    EXPECT_TRUE(log.contains("openURL could not start xdg-open for https://example.com"));
}

// Starts real processes, without the fixture's recorder. A missing program must come back as false
// to the caller, and an empty command has no program to start.
TEST(ApplicationSpawn, ReportsWhetherTheProgramStarted) {
    EXPECT_TRUE(Application::spawnDetached({"true", "ignored argument"}));
    EXPECT_FALSE(Application::spawnDetached({"/nonexistent/opener", "https://example.com"}));
    EXPECT_FALSE(Application::spawnDetached({}));
}

TEST_F(ApplicationTest, DataPathDefaultsUnderXdgDataHomeAndIsCreated) {
    test::TempFolder home;
    // This variable names the data folder directly and would hide the XDG lookup being tested.
    ScopedEnv data("ENGINE_DATA_PATH", nullptr);
    {
        ScopedEnv xdg("XDG_DATA_HOME", home.path().c_str());
        Application::setCompanyName("Studio");
        Application::setProductName("Game");
        // The folder is data home, then company, then product. Asking for the path creates it, as
        // the next line checks.
        EXPECT_EQ(Application::persistentDataPath(), home / "Studio/Game");
        EXPECT_TRUE(Files::isFolder(home / "Studio/Game"));
    }
    {
        // A relative XDG_DATA_HOME is invalid; the home folder's default is used.
        ScopedEnv xdg("XDG_DATA_HOME", "relative");
        ScopedEnv homeEnv("HOME", home.path().c_str());
        EXPECT_EQ(Application::persistentDataPath(), home / ".local/share/Studio/Game");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", home.path().c_str());
        // Slashes in a name become underscores while the dots stay, so "../../escape" turns into
        // the single folder name ".._.._escape" and remains below Studio.
        Application::setProductName("../../escape");
        EXPECT_EQ(Application::persistentDataPath(), home / "Studio/.._.._escape");
    }
}

TEST_F(ApplicationTest, SettingsComeFromCodeThenCommandLineThenEnvironment) {
    ScopedEnv data("ENGINE_DATA_PATH", "/env/data");
    ScopedEnv assets("ENGINE_ASSETS_PATH", "/env/content");
    ScopedEnv platform("ENGINE_PLATFORM", "Android");
    // No setter and no command line has run since the reset, so the environment values show
    // through.
    EXPECT_EQ(Application::streamingAssetsPath(), "/env/content");
    EXPECT_EQ(Application::platform(), Platform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());

    test::TempFolder dir;
    const std::string dataArg = "--data-path=" + (dir / "cli");
    const char* argv[] = {"game", "--assets-path=/cli/content", dataArg.c_str(), "--platform=ios",
                          "--level=3"};
    // The same three settings now come from the command line and override the environment: Android
    // gives way to ios. The count of 5 includes the program name, and --level=3 sits among the
    // known options without disturbing them.
    Application::applyCommandLine(5, argv);
    EXPECT_EQ(Application::persistentDataPath(), dir / "cli");
    EXPECT_EQ(Application::streamingAssetsPath(), "/cli/content");
    EXPECT_EQ(Application::platform(), Platform::IOS);

    Application::setStreamingAssetsPath("/code/content");
    Application::setPlatform(Platform::Desktop);
    Application::applyCommandLine(5, argv);  // a later command line does not undo a setter
    EXPECT_EQ(Application::streamingAssetsPath(), "/code/content");
    EXPECT_EQ(Application::platform(), Platform::Desktop);
    EXPECT_FALSE(Application::isMobilePlatform());

    LogCapture log;
    const char* bad[] = {"game", "--platform=windows"};
    Application::applyCommandLine(2, bad);
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Unknown platform 'windows' on the command "
                                       "line was ignored (desktop, android or ios)"});

    // An empty data path set in code is no folder: the command line's comes back.
    Application::setPersistentDataPath(dir / "code");
    EXPECT_EQ(Application::persistentDataPath(), dir / "code");
    Application::setPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), dir / "cli");

    // Each also as two arguments, the value after the name; an empty path is no folder.
    Application::resetSettings();
    const std::string dataPath = dir / "two";
    const char* twoArgs[] = {"game", "--data-path", dataPath.c_str(), "--platform", "android"};
    Application::applyCommandLine(5, twoArgs);
    EXPECT_EQ(Application::persistentDataPath(), dir / "two");
    EXPECT_EQ(Application::platform(), Platform::Android);
    const std::string envPath = dir / "env";
    // Overrides the outer data guard for the rest of the test. Locals are destroyed in reverse
    // order, so this one puts "/env/data" back before the outer guard restores what the caller
    // had.
    ScopedEnv envData("ENGINE_DATA_PATH", envPath.c_str());
    const char* emptyPath[] = {"game", "--data-path="};
    // The empty value also drops the "two" folder of the previous command line, so the lookup
    // falls through to the environment.
    Application::applyCommandLine(2, emptyPath);
    EXPECT_EQ(Application::persistentDataPath(), envPath);
}

// equivalent() compares the folders on disk, not their spelling, so links or ".." in either path
// don't matter; it needs both to exist.
TEST_F(ApplicationTest, DefaultAssetsFolderIsFoundFromTheExecutable) {
    ScopedEnv assets("ENGINE_ASSETS_PATH", nullptr);
    // Found above the test program in a build inside the checkout, else recorded by the build.
    EXPECT_TRUE(std::filesystem::equivalent(Application::streamingAssetsPath(),
                                            std::string(PROJECT_SOURCE_DIR) + "/content"))
        << Application::streamingAssetsPath();
}

TEST_F(ApplicationTest, NamesFocusAndQuit) {
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_TRUE(Application::isFocused());
    Application::setFocused(false);
    EXPECT_FALSE(Application::isFocused());
    Application::setVersion("3-01");
    EXPECT_EQ(Application::version(), "3-01");

    int quits = 0;
    // The handler refers to the local counter, so it may run only during this test.
    Application::setQuitHandler([&] { ++quits; });
    EXPECT_FALSE(Application::isQuitting());
    Application::quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(ApplicationTest, QuitFlushesPreferencesAndTellsTheEngine) {
    test::TempFolder dir;
    // A fresh folder, so the 4 read back at the end can't be left over from an earlier run.
    Preferences::setFolder(dir.path());
    Preferences::setInt("saveNumber", 4);
    {
        // The engine lives only in this block. Focus and quit are set on Application and read from
        // the engine, with no quit handler installed here, so the engine has to pick them up by
        // its own link.
        Engine running;
        Application::setFocused(false);
        EXPECT_FALSE(running.focused());
        EXPECT_FALSE(Application::isFocused());
        Application::quit();
        EXPECT_TRUE(running.quitRequested());
    }
    // Discards the values in memory, so the read below depends on what quit wrote to disk; nothing
    // in the test saves explicitly.
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("saveNumber"), 4);
    Preferences::setFolder(dir.path());
}

}  // namespace
}  // namespace engine
