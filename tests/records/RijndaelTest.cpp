/*
 * Checks that Rijndael encrypts texts to the bytes OpenSSL produces, turns them back, and answers
 * bad input with one logged line and an empty result instead of an exception. The fixture's cipher
 * writes to the fixture's log, and errorLine() empties that log, so it has to be called once after
 * each expected failure before the next case runs.
 */
#include "records/Rijndael.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/saveDataScript.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string key = saveDataScript::defaultKeyText;

Rijndael::Bytes fromHex(const std::string& hex) {
    Rijndael::Bytes bytes;
    // Two digits make one byte, and the bound i + 1 drops a leftover single digit instead of
    // reading past the end.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class RijndaelTest : public ::testing::Test {
  protected:
    engine::Log log;
    engine::Settings settings;
    Rijndael crypto{log, settings};

    // The one line the last failure logged.
    std::string errorLine() {
        auto lines = log.take();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a string.
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : lines[0].text;
    }
};

// Ciphertexts from `openssl enc -aes-256-cbc` with the default key and IV texts.
TEST_F(RijndaelTest, MatchesOpenSslForTheDefaultTexts) {
    struct Case {
        std::string plain, cipherHex;
    } cases[] = {
        {R"({"TotalWin":0,"TripeakChips":0})",
         "4ca3079b3397c3bdfc7f92dce9c238988b6b279710920474b99af72d9d7f406b"},
        {R"({"TotalWin":12,"TripeakChips":0})",
         "0130b64213559e2aa0eb2e7674b6eb28a56b2da9059c4f6bb1a95187aa9b2e7e"
         "ad3f5783347a115fcfbb5358e0123da1"},
    };
    // The first text has 31 characters, so one padding byte fills 32; the second has 32 and gains
    // a whole padding block, giving 48.
    for (const auto& c : cases) {
        EXPECT_EQ(crypto.Encrypt(c.plain, key), fromHex(c.cipherHex)) << c.plain;
        EXPECT_EQ(crypto.Decrypt(fromHex(c.cipherHex), key), c.plain);
    }
    EXPECT_TRUE(log.take().empty());
}

TEST_F(RijndaelTest, RoundTripsEveryPaddingLength) {
    std::string text;
    for (int n = 1; n <= 48; ++n) {
        text += static_cast<char>('a' + n % 26);
        auto bytes = crypto.Encrypt(text, key);
        // Padding is added even to full blocks: 15 characters give 16 bytes, 16 give 32.
        EXPECT_EQ(bytes.size(), 16u * (text.size() / 16 + 1));
        EXPECT_EQ(crypto.Decrypt(bytes, key), text);
    }
    // A leading UTF-8 byte order mark does not survive the round trip.
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("\xEF\xBB\xBF{}", key), key), "{}");
}

TEST_F(RijndaelTest, AnotherIvSettingGivesAnotherCipherText) {
    engine::Settings other;
    other.set(Rijndael::ivSetting, "1111111111111111");
    Rijndael otherCrypto(log, other);
    auto mine = crypto.Encrypt("{}", key);
    EXPECT_NE(otherCrypto.Encrypt("{}", key), mine);
    EXPECT_EQ(otherCrypto.Decrypt(otherCrypto.Encrypt("{}", key), key), "{}");
}

TEST_F(RijndaelTest, UndecryptableBytesLogAnErrorAndGiveTheEmptyText) {
    const auto good = crypto.Encrypt(R"({"TotalWin":12,"TripeakChips":0})", key);
    auto truncated = good;
    // This cuts off exactly the padding block. The text then ends in '}', byte 125, which is no
    // valid padding length.
    truncated.resize(good.size() - 16);
    auto oddLength = good;
    oddLength.pop_back();
    // The last byte of the next-to-last block lands on the padding byte.
    auto paddingFlipped = good;
    // The padding byte becomes 0x10 ^ 0x01 = 0x11, that is 17, more than a block can hold.
    paddingFlipped[good.size() - 17] ^= 0x01;
    std::string otherKey = key;
    otherKey[0] = 'X';

    struct Case {
        const char* name;
        Rijndael::Bytes bytes;
        std::string key;
    } cases[] = {
        {"wrong key", good, otherKey},
        {"truncated", truncated, key},
        {"length not a multiple of 16", oddLength, key},
        {"bad padding", paddingFlipped, key},
        {"no bytes", {}, key},
        {"empty key", good, ""},
        {"short key", good, "0123456789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crypto.Decrypt(c.bytes, c.key), "") << c.name;
        std::string line = errorLine();
        EXPECT_THAT(line, StartsWith("Error: ")) << c.name;
        // "Error: " alone has 7 characters, so a message must follow it.
        EXPECT_GT(line.size(), 7u) << c.name;
        // This is the file's default key, not c.key.
        EXPECT_THAT(line, Not(HasSubstr(key))) << c.name;
    }
}

TEST_F(RijndaelTest, EncryptionFailuresLogAnErrorAndGiveNoBytes) {
    struct Case {
        std::string text, key, named;
    } cases[] = {
        {"", key, "plainText"},
        {"{}", "", "Key"},
        {"{}", "short", "key"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(crypto.Encrypt(c.text, c.key).empty());
        std::string line = errorLine();
        EXPECT_THAT(line, StartsWith("Error: "));
        EXPECT_THAT(line, HasSubstr(c.named));
    }
    engine::Settings noIv;
    noIv.set(Rijndael::ivSetting, "");
    EXPECT_TRUE(Rijndael(log, noIv).Encrypt("{}", key).empty());
    EXPECT_THAT(errorLine(), HasSubstr("IV"));
}

TEST(RijndaelAscii, NonAsciiCharactersBecomeOneQuestionMarkEach) {
    // The two-byte and the three-byte character each shrink to one '?', so 8 bytes become 5.
    EXPECT_EQ(Rijndael::asciiBytes("a\xC3\xA9z\xE2\x82\xAC!"),
              (Rijndael::Bytes{'a', '?', 'z', '?', '!'}));
}

}  // namespace
