/*
 * Exercises the Preferences store through its static functions against real files. The store is
 * shared by the whole process, so the fixture points it at a fresh temporary folder before each
 * test. Most tests set values, save, and then call reload, which drops what is in memory and reads
 * the file again as a restart would. The others plant a file by hand and compare the logged
 * warning, the entries that survive and the files left in the folder.
 */
#include "engine/io/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/io/files.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture object for each test, so no test sees another's files. The
// folder member is destroyed after TearDown has run, so the path given to the store there still
// exists.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override { Preferences::setFolder(folder.path()); }
    // Drops whatever a test left unsaved, so nothing is written at exit.
    void TearDown() override { Preferences::setFolder(folder.path()); }

    std::string file() const { return folder / "preferences.json"; }

    test::TempFolder folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences::setInt("loadingGame", 1);
    // The floats are compared exactly after the reload, so the decimal text in the file must
    // convert back to the very same float, even for 1.17549435e-38, the smallest normal one.
    Preferences::setFloat("saveStationPositionX", 0.1f);
    Preferences::setFloat("tiny", 1.17549435e-38f);
    // The quotes and the newline must be escaped in JSON, and the last two bytes are a single
    // UTF-8 character that must come back unchanged.
    Preferences::setString("chapterInfo", "Chapter \"2\"\n\xC3\xA9");
    ASSERT_TRUE(Preferences::save());

    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("loadingGame"), 1);
    EXPECT_EQ(Preferences::getFloat("saveStationPositionX"), 0.1f);
    EXPECT_EQ(Preferences::getFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Preferences::getString("chapterInfo"), "Chapter \"2\"\n\xC3\xA9");
    EXPECT_EQ(Preferences::filePath(), file());
}

TEST_F(PreferencesTest, FileFormatIsTypedTables) {
    Preferences::setString("chapterInfo", "one");
    Preferences::setInt("saveNumber", 3);
    Preferences::setFloat("x", 0.1f);
    // JSON has no number for infinity, so the value is stored as the string "Infinity" inside the
    // floats table and must turn back into a float on reload.
    Preferences::setFloat("bad", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(Preferences::save());
    // Tables and keys are written in alphabetical order, not in the order they were set:
    // chapterInfo was set first but comes last, and bad precedes x. The float 0.1f appears as 0.1,
    // without the extra digits it would show as a double.
    EXPECT_EQ(folder.read("preferences.json"),
              "{\n"
              "    \"floats\": {\n"
              "        \"bad\": \"Infinity\",\n"
              "        \"x\": 0.1\n"
              "    },\n"
              "    \"ints\": {\n"
              "        \"saveNumber\": 3\n"
              "    },\n"
              "    \"strings\": {\n"
              "        \"chapterInfo\": \"one\"\n"
              "    }\n"
              "}\n");
    Preferences::reload();
    EXPECT_EQ(Preferences::getFloat("bad"), std::numeric_limits<float>::infinity());
}

TEST_F(PreferencesTest, EachKeyHasOneType) {
    Preferences::setFloat("saveStationPositionX", 2.0f);
    // A getter of another type treats the key as absent and returns the caller's default. It does
    // not convert: the stored 2.0 gives -7 here, not 2.
    EXPECT_EQ(Preferences::getInt("saveStationPositionX", -7), -7);
    EXPECT_EQ(Preferences::getString("saveStationPositionX", "d"), "d");
    EXPECT_EQ(Preferences::getFloat("saveStationPositionX"), 2.0f);

    // Setting another type replaces the key's type.
    Preferences::setInt("saveStationPositionX", 5);
    // The key now lives among the ints only. Had the old float stayed behind, this would read 2
    // instead of the default 9.
    EXPECT_EQ(Preferences::getFloat("saveStationPositionX", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::getInt("saveStationPositionX"), 5);

    // Absent keys read as the defaults.
    EXPECT_EQ(Preferences::getInt("absent"), 0);
    EXPECT_EQ(Preferences::getFloat("absent"), 0.0f);
    EXPECT_EQ(Preferences::getString("absent"), "");
    EXPECT_FALSE(Preferences::hasKey("absent"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    Preferences::setInt("a", 1);
    Preferences::setInt("b", 2);
    Preferences::setString("c", "3");
    Preferences::deleteKey("a");
    // Deleting a key that does not exist has no effect on the others.
    Preferences::deleteKey("never-there");
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_TRUE(Preferences::hasKey("b"));
    ASSERT_TRUE(Preferences::save());
    // Without this reload the checks below would see only the memory, not whether the deletion
    // reached the file.
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_EQ(Preferences::getInt("b"), 2);

    Preferences::deleteAll();
    EXPECT_FALSE(Preferences::hasKey("b"));
    EXPECT_FALSE(Preferences::hasKey("c"));
    // Saving an emptied store must still replace the file, or b and c would return on the next
    // reload.
    ASSERT_TRUE(Preferences::save());
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("b"));
    EXPECT_FALSE(Preferences::hasKey("c"));
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnReloadAndFlushWritesThem) {
    Preferences::setInt("kept", 1);
    ASSERT_TRUE(Preferences::save());
    Preferences::setInt("unsaved", 1);
    // This reload discards the unsaved key, so the later flush writes only kept and flushed.
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("unsaved"));

    Preferences::setInt("flushed", 4);
    ASSERT_TRUE(Preferences::flush());
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("flushed"), 4);
    EXPECT_EQ(Preferences::getInt("kept"), 1);
}

TEST_F(PreferencesTest, SaveLeavesOnlyTheFile) {
    Preferences::setInt("a", 1);
    // The first save creates the file and the second replaces an existing one. Neither may leave a
    // temporary file or a copy beside it.
    ASSERT_TRUE(Preferences::save());
    Preferences::setInt("a", 2);
    ASSERT_TRUE(Preferences::save());
    EXPECT_EQ(Files::list(folder.path()), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, MissingFolderIsCreatedOnSave) {
    // Neither of the two nested folders exists yet, so save has to create both before it can
    // write.
    Preferences::setFolder(folder / "deeper/still");
    Preferences::setInt("a", 1);
    ASSERT_TRUE(Preferences::save());
    EXPECT_TRUE(Files::exists(folder / "deeper/still/preferences.json"));
}

// Damaged files: the exact warning, an empty store, and the original bytes kept aside.
TEST_F(PreferencesTest, DamagedFileIsReportedReadAsEmptyAndKeptAside) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // The second text is built with an explicit length of 9 because it begins with a zero byte,
    // which would otherwise end it at once; the parser takes that byte for the end of input. The
    // cut-off object has 25 characters, so its error is at column 26, one past the last.
    const Case cases[] = {
        {"\xff\xfe garbage",
         "parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
         "last read: '\\xFF'"},
        {std::string("\x00\x13garbage", 9),
         "parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"{\"ints\": {\"saveNumber\": 3",
         "parse error at line 1, column 26: syntax error while parsing object - unexpected end "
         "of input; expected '}'"},
        {"[1, 2]", "the top level is not a JSON object"},
        {"{\"ints\": {\"deep\": " + std::string(10000, '[') + std::string(10000, ']') + "}}",
         "values are nested deeper than 16 levels"},
        {"",
         "parse error at line 1, column 1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        test::TempFolder dir;
        dir.write("preferences.json", c.bytes);
        Preferences::setFolder(dir.path());
        // The capture starts after setFolder and still receives the warning, because the file is
        // read at the first access, here hasKey, and not when the folder is set.
        LogCapture log;
        EXPECT_FALSE(Preferences::hasKey("saveNumber"));
        const std::string path = dir / "preferences.json";
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{"Preferences file " + path +
                                           " is damaged and was ignored: " + c.reason +
                                           ". It was kept as " + path + ".damaged"});
        EXPECT_EQ(dir.read("preferences.json.damaged"), c.bytes);
        // The damaged file is moved, not copied, which leaves its path free for the next save.
        EXPECT_FALSE(Files::exists(path));

        // The store works on: a save writes a fresh file and leaves the damaged copy alone.
        Preferences::setInt("saveNumber", 2);
        ASSERT_TRUE(Preferences::save());
        Preferences::reload();
        EXPECT_EQ(Preferences::getInt("saveNumber"), 2);
        EXPECT_EQ(dir.read("preferences.json.damaged"), c.bytes);
        // Point the store back at the fixture's folder before dir goes out of scope and deletes
        // the one in use.
        Preferences::setFolder(folder.path());
    }
}

TEST_F(PreferencesTest, DamagedEntriesAreSkippedAndTheRestIsRead) {
    const std::string bytes =
        "{\"ints\": {\"good\": 1, \"big\": 99999999999, \"text\": \"x\"},"
        " \"floats\": {\"f\": 0.5, \"huge\": 1e300}, \"strings\": {\"good\": \"dup\"}}";
    folder.write("preferences.json", bytes);
    LogCapture log;
    Preferences::reload();
    const std::string path = file();
    // The floats table is checked before ints although the file lists ints first, so huge leads
    // the warning. 1e300 exceeds the float range, and 99999999999 exceeds the 2147483647 a 32-bit
    // int can hold. The two entries counted as read are f and the int good.
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{
                  "Preferences file " + path +
                  " is damaged: key 'huge' in 'floats' has a wrong value 1e+300; key 'big' in "
                  "'ints' has a wrong value 99999999999; key 'text' in 'ints' has a wrong value "
                  "\"x\"; key 'good' appears in more than one table. The other 2 entries were "
                  "read. It was kept as " +
                  path + ".damaged"});
    // When a key stands in two tables, the one read first wins: ints comes before strings, so good
    // stays 1 and "dup" is dropped.
    EXPECT_EQ(Preferences::getInt("good"), 1);
    EXPECT_EQ(Preferences::getFloat("f"), 0.5f);
    EXPECT_FALSE(Preferences::hasKey("big"));
    EXPECT_EQ(folder.read("preferences.json.damaged"), bytes);
}

TEST_F(PreferencesTest, TemporaryFilesOfAKilledSaveAreRemovedOnLoad) {
    Preferences::setInt("kept", 4);
    ASSERT_TRUE(Preferences::save());
    // A writer that no longer runs, one of this process, and a name writeAtomic never makes.
    const std::string mine = "preferences.json.tmp-" + std::to_string(::getpid()) + "-1";
    // The name carries the writer's process id and then a number. Process ids on Linux stay far
    // below 999999999, so that writer cannot be running.
    for (const char* name : {"preferences.json.tmp-999999999-0", "preferences.json.tmp-x"})
        folder.write(name, "{\"ints\": {");
    folder.write(mine, "{\"ints\": {");
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("kept"), 4);
    // Only the file whose writer is gone may be deleted. A running process could still be writing
    // its own, and a name that does not fit the pattern may belong to something else.
    EXPECT_FALSE(Files::exists(folder / "preferences.json.tmp-999999999-0"));
    EXPECT_TRUE(Files::exists(folder / "preferences.json.tmp-x"));
    EXPECT_TRUE(Files::exists(folder / mine));
}

TEST_F(PreferencesTest, AWarningShowsOnlyTheStartOfALongWrongValue) {
    const std::string bytes = "{\"ints\": {\"good\": 1, \"long\": \"" + std::string(500, 'x') +
                              "\", \"nested\": [[[[[[[[[[[[[[1]]]]]]]]]]]]]]}}";
    folder.write("preferences.json", bytes);
    LogCapture log;
    Preferences::reload();
    const std::string path = file();
    // The quoted text is cut after 80 characters, the opening quote and 79 x's, and then gets
    // three dots with no closing quote. The nested arrays are short enough to be shown whole and,
    // together with the two objects around them, stay within the 16 levels; otherwise the whole
    // file would be ignored.
    EXPECT_EQ(
        log.messages(),
        std::vector<std::string>{
            "Preferences file " + path + " is damaged: key 'long' in 'ints' has a wrong value \"" +
            std::string(79, 'x') + "...; key 'nested' in 'ints' has a wrong value " +
            "[[[[[[[[[[[[[[1]]]]]]]]]]]]]]. The other 1 entries were read. It was kept as " + path +
            ".damaged"});
    EXPECT_EQ(Preferences::getInt("good"), 1);
}

TEST_F(PreferencesTest, AnEarlierDamagedCopyIsNotOverwritten) {
    folder.write("preferences.json.damaged", "first");
    folder.write("preferences.json", "second");
    LogCapture log;
    Preferences::reload();
    // The first copy keeps its name and content, and the new one takes the next free name, ending
    // in .1. The warning must give that actual name.
    EXPECT_EQ(folder.read("preferences.json.damaged"), "first");
    EXPECT_EQ(folder.read("preferences.json.damaged.1"), "second");
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Preferences file " + file() +
                                       " is damaged and was ignored: parse error at line 1, "
                                       "column 1: syntax error while parsing value - invalid "
                                       "literal; last read: 's'. It was kept as " +
                                       file() + ".damaged.1"});
}

// TempFolder::write creates the parent folders of a name, so writing preferences.json/inside turns
// preferences.json itself into a folder.
TEST_F(PreferencesTest, AnUnreadableFileIsReportedAndMovedAside) {
    // A folder in the file's place opens but cannot be read.
    folder.write("preferences.json/inside", "precious");
    LogCapture log;
    Preferences::reload();
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Preferences file " + file() +
                                  " could not be read and was ignored: Could not read " + file() +
                                  ": Is a directory. It was kept as " + file() + ".damaged"});
    // Moving the folder aside takes its contents along, so nothing in it is lost.
    EXPECT_EQ(folder.read("preferences.json.damaged/inside"), "precious");
    Preferences::setInt("a", 1);
    // This can succeed only because the folder no longer occupies the file's path.
    EXPECT_TRUE(Preferences::save());
}

}  // namespace
}  // namespace engine
