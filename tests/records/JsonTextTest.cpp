#include "platform/JsonText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;

// One value and white space around it is a text; anything more after the value is damage,
// a zero byte above all (the parser alone stops there and calls the text good).
TEST(JsonText, OnlyWhiteSpaceMayFollowTheValue) {
    struct Case {
        std::string text;
        const char* problem;  // nullptr: read
    } cases[] = {
        {"{\"a\":1}", nullptr},
        {" \t\r\n{\"a\":1} \t\r\n", nullptr},
        {"\xEF\xBB\xBF{\"a\":1}", nullptr},
        {"{\"a\":\"x\\u0000y\"}", nullptr},
        {"{\"a\":1}\0"s, "a zero byte at byte 8"},
        {"{\"a\":1}"s + std::string(4096, '\0'), "a zero byte at byte 8"},
        {"{\"a\":1}\0{\"b\":2}"s, "a zero byte"},
        {"{\"a\":\"x\0y\"}"s, "a zero byte at byte 8"},
        {"{\"a\":1}x", "error at byte 8"},
        {"{\"a\":1}{}", "error at byte 8"},
        {"{\"a\":1}\n}", "error at byte 9"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const engine::JsonRead read = engine::readJson(c.text);
        if (c.problem == nullptr) {
            EXPECT_TRUE(read) << c.text << ": " << read.problem;
            EXPECT_TRUE(read.value.contains("a")) << c.text;
        } else {
            EXPECT_FALSE(read) << c.text;
            EXPECT_TRUE(read.value.is_discarded()) << c.text;
            EXPECT_THAT(read.problem, HasSubstr(c.problem)) << c.text;
        }
    }
}

}  // namespace
