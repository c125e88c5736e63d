// The update check at start-up against the local store's manifest: whatever the store
// says, or fails to say, the game starts and deals.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/LocalStoreUpdate.h"
#include "records/GameValues.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kStorePage = "https://store.example/tripeaks";

struct StoreSays {
    const char* name;
    const char* manifest;  ///< nullptr: no manifest named; "": named but not there
    bool online;
    const char* press;  ///< the update screen's button the player presses, or nullptr when
                        ///< no screen comes
    bool storeOpened;
    const char* logged = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreSays; failures then show the case's name.
void PrintTo(const StoreSays& c, std::ostream* os) {
    *os << c.name;
}

class UpdateCheck : public ::testing::TestWithParam<StoreSays> {};

TEST_P(UpdateCheck, TheGameAlwaysStarts) {
    const StoreSays& c = GetParam();
    // This first start runs without the case's settings; it supplies the data folder, whose path
    // the manifest setting needs.
    GameHarness game;
    const std::string manifest = (game.dataDir() / "manifest.json").string();
    GameDriver::SettingValues settings{{"store.pageUrl", kStorePage},
                                       {"device.online", c.online ? "1" : "0"}};
    if (c.manifest) settings.push_back({"update.manifest", manifest});
    // An empty string passes the check above but not this one, so the setting names a file that is
    // never written. The temporary stream closes at the end of the statement, so the restart finds
    // the whole text.
    if (c.manifest && *c.manifest) std::ofstream(manifest) << c.manifest;
    game.restartWith(settings);
    game.advance(1);
    // The prompt object must exist even when inactive, because active() throws for an unknown
    // name.
    ASSERT_EQ(game.active("UpdatePrompt"), c.press != nullptr);
    if (c.press) {
        ASSERT_TRUE(game.press(c.press));
        EXPECT_FALSE(game.active("UpdatePrompt"));
    }
    game.advance(1);
    // Holds for all eight cases: declined, offline and unreadable checks must finish too.
    EXPECT_TRUE(game.app().scene().services().inAppUpdate->finished());
    const std::vector<std::string> opened = game.app().localDevice()->openedUrls();
    EXPECT_EQ(opened.size(), c.storeOpened ? 1u : 0u);
    if (c.logged) {
        EXPECT_TRUE(game.logHas(c.logged));
    }
    // dealNew throws if New Deal takes no press, so anything still blocking the popup fails the
    // case here.
    game.dealNew();
    EXPECT_EQ(game.gm().gameTempValueSave.saveValue, 1) << "a deal was laid out";
}

// The names become test-name suffixes, so they must be unique and contain only letters, digits or
// underscores. Unreadable lacks its closing brace as well as having the wrong value types.
INSTANTIATE_TEST_SUITE_P(
    WhateverTheStoreSays, UpdateCheck,
    ::testing::Values(StoreSays{"NoManifest", nullptr, true, nullptr, false},
                      StoreSays{"ManifestMissing", "", true, nullptr, false},
                      StoreSays{"NewerImmediateUpdated",
                                R"({"version": "9.0.0", "immediate": true})", true,
                                "UpdateNowButton", true},
                      StoreSays{"NewerImmediateDeclined",
                                R"({"version": "9.0.0", "immediate": true})", true,
                                "UpdateLaterButton", false},
                      StoreSays{"NewerFlexibleOnly", R"({"version": "9.0.0", "immediate": false})",
                                true, nullptr, false},
                      StoreSays{"SameVersion", R"({"version": "0.1.0", "immediate": true})", true,
                                nullptr, false},
                      StoreSays{"Unreadable", R"({"version": 9, "immediate": "yes")", true, nullptr,
                                false, "The update manifest cannot be read"},
                      StoreSays{"NoConnection", R"({"version": "9.0.0", "immediate": true})", false,
                                nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateCheck, VersionsCompareNumberByNumber) {
    // As text "1.10" sorts before "1.9"; as numbers 10 beats 9.
    EXPECT_TRUE(engine::LocalStoreUpdate::newer("1.10", "1.9"));
    EXPECT_TRUE(engine::LocalStoreUpdate::newer("1.2.1", "1.2"));
    // A missing part counts as zero, so 1.2.0 equals 1.2, and equal is not newer.
    EXPECT_FALSE(engine::LocalStoreUpdate::newer("1.2.0", "1.2"));
    // The first differing part decides: 0 is below 1, whatever the nines after it.
    EXPECT_FALSE(engine::LocalStoreUpdate::newer("0.9.9", "1.0"));
}

}  // namespace
