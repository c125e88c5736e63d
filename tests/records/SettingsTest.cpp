/*
 * Checks how settings turn stored texts into numbers with a fallback, and how a JSON file and the
 * desktop's environment variables feed them. Texts that cannot be used are reported to a log by
 * setting name. SettingsFileTest::load() writes a file and reads it into the fixture's settings,
 * which keep their values from one load to the next within a test.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EnvironmentVariable.h"
#include "platform/SettingsFile.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Settings, IntegersAndNumbersFallBackUnlessTheWholeTextIsOne) {
    // Blanks around a number are accepted, anything else left over is not. 2147483648 is one more
    // than an int holds, so integer() falls back to -1 while number() still reads it; 1e999 is too
    // large even for a double, so both fall back.
    struct Case {
        const char* text;
        int integer;
        double number;
    } cases[] = {
        {"42", 42, 42},
        {" -7 ", -7, -7},
        {"+3", 3, 3},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", -1, 2147483648.0},
        {"1.5", -1, 1.5},
        {"1e3", -1, 1000},
        {"12abc", -1, 99},
        {"", -1, 99},
        {"   ", -1, 99},
        {"0x10", -1, 99},
        {"+-1", -1, 99},
        {"nan", -1, 99},
        {"inf", -1, 99},
        {"1e999", -1, 99},
    };
    for (const auto& c : cases) {
        engine::Settings settings;
        settings.set("value", c.text);
        EXPECT_EQ(settings.integer("value", -1), c.integer) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(settings.number("value", 99), c.number) << '"' << c.text << '"';
    }
    engine::Settings empty;
    EXPECT_EQ(empty.integer("absent", 5), 5);
    EXPECT_EQ(empty.text("absent", "default"), "default");
}

TEST(Settings, AnUnusableValueIsLoggedOnceByNameOnly) {
    engine::Log log;
    engine::Settings settings;
    settings.reportTo(log);
    settings.set("advertInterval", "three");
    settings.set("fine", "3");
    // The second read of the same bad value must add no line. A good value and an absent one add
    // none either.
    settings.integer("advertInterval", 3);
    settings.integer("advertInterval", 3);
    settings.integer("fine", 1);
    settings.integer("absent", 1);
    auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, HasSubstr("\"advertInterval\""));
    EXPECT_THAT(lines[0].text, Not(HasSubstr("three")));
}

class SettingsFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    engine::Log log;
    engine::Settings settings;
    const std::string path = folder.path + "/settings.json";

    void load(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before load() reads it.
        std::ofstream(path) << text;
        engine::SettingsFile::load(path, settings, log);
    }
};

TEST_F(SettingsFileTest, TakesTextsNumbersAndBooleans) {
    settings.set("kept", "old");
    load(R"({"JSON_ENCRYPTED_KEY":"0123456789abcdef0123456789abcdef","interval":3,)"
         R"("delay":0.5,"enabled":true,"list":[1],"nothing":null})");
    EXPECT_EQ(settings.text("JSON_ENCRYPTED_KEY", ""), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(settings.integer("interval", 0), 3);
    EXPECT_DOUBLE_EQ(settings.number("delay", 0), 0.5);
    EXPECT_EQ(settings.text("enabled", ""), "true");
    EXPECT_EQ(settings.text("kept", ""), "old");
    EXPECT_FALSE(settings.has("list"));
    EXPECT_FALSE(settings.has("nothing"));
    auto lines = log.take();
    // One line for each member that cannot be taken, the array and the null.
    EXPECT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_THAT(line.text, Not(HasSubstr("0123456789abcdef")));
}

TEST_F(SettingsFileTest, ADamagedFileIsLoggedAndIgnoredWhole) {
    // In the last text 1e400 does not fit a double, which spoils the whole file: the valid
    // interval before it must not be stored either.
    for (const char* text :
         {R"({"interval":3,)", "[1,2]", "", "\"text\"", R"({"interval":3,"x":1e400})"}) {
        load(text);
        EXPECT_FALSE(settings.has("interval")) << text;
        auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_THAT(lines[0].text, HasSubstr("settings.json"));
    }
}

TEST_F(SettingsFileTest, AMissingFileAddsNothingAndLogsNothing) {
    engine::SettingsFile::load(folder.path + "/none.json", settings, log);
    // An empty path is what defaultPath() returns when neither variable is set, so load() has to
    // accept it quietly.
    engine::SettingsFile::load("", settings, log);
    EXPECT_TRUE(log.take().empty());
}

TEST(SettingsFile, DefaultPathFollowsTheDesktopConventions) {
    struct Case {
        const char* configHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/config", "/home/p", "/x/config/tripeaks/settings.json"},
        {nullptr, "/home/p", "/home/p/.config/tripeaks/settings.json"},
        {"relative", "/home/p", "/home/p/.config/tripeaks/settings.json"},
        {nullptr, nullptr, ""},
    };
    // A relative XDG_CONFIG_HOME counts as unset, so the third case falls back to the folder under
    // HOME.
    for (const auto& c : cases) {
        EnvironmentVariable configHome("XDG_CONFIG_HOME", c.configHome);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(engine::SettingsFile::defaultPath(), c.expected);
    }
}

}  // namespace
