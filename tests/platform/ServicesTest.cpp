/*
 * Exercises the services around the scene: recorded audio, seeded random numbers, the log's buffer
 * and the local device. The audio tests drive AudioSource objects against the fixture's one
 * recording output and move game time on by hand, so playing state can be checked to the frame.
 * The other tests build their own objects and use no fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/AudioSource.h"
#include "platform/Random.h"

namespace {

using engine::AudioSource;
using engine::RecordingAudioOutput;
using enginetest::EngineTest;
using Event = RecordingAudioOutput::Event;

engine::SoundClipPtr clip(std::string name, double length) {
    return std::make_shared<engine::SoundClip>(engine::SoundClip{std::move(name), length, {}});
}

TEST_F(EngineTest, RecordedSourcePlaysForItsClipLengthInGameTime) {
    AudioSource effects(audio);
    effects.clip = clip("cardFlip", 0.5);
    effects.play();
    EXPECT_TRUE(effects.isPlaying());
    advance(0.25);
    effects.pause();
    advance(1);
    EXPECT_FALSE(effects.isPlaying());
    effects.unPause();
    EXPECT_TRUE(effects.isPlaying());
    // With 0.25 s played before the pause, this stops one frame short of the clip's 0.5 s; the
    // paused second must not be counted.
    advance(0.25 - kFrame);
    EXPECT_TRUE(effects.isPlaying()) << "paused time does not count";
    frames(1);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(EngineTest, RecordedSourcesLoopMuteAndLogWhatWasAsked) {
    AudioSource music(audio), effects(audio);
    ASSERT_NE(music.id(), effects.id());
    music.clip = clip("music", 10);
    music.loop = true;
    music.play();
    music.setMute(true);
    effects.playOneShot(clip("note3", 0.2));
    // Three times the 10 s clip, so only looping can keep the music playing.
    advance(30);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(audio.muted(music.id()));
    EXPECT_FALSE(effects.isPlaying()) << "one-shots do not make a source play";
    // Volume is clamped: 3 is stored as 1.
    music.setVolume(3);
    EXPECT_EQ(audio.volume(music.id()), 1);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    effects.play();  // no clip: nothing happens
    const int m = music.id(), e = effects.id();
    // The log holds requests in call order. A play with loop set is logged as "loop", and the play
    // without a clip leaves no entry.
    EXPECT_EQ(audio.events(), (std::vector<Event>{{m, "music", "loop"},
                                                  {m, "music", "mute"},
                                                  {e, "note3", "oneShot"},
                                                  {m, "music", "volume"},
                                                  {m, "music", "stop"}}));
}

TEST_F(EngineTest, RecordedEventsKeepABoundedTailAndCountThemAll) {
    AudioSource effects(audio);
    // Three times the bound and a few more, so that one trimming is not enough.
    const std::size_t asked = 3 * RecordingAudioOutput::kKeptEvents + 7;
    for (std::size_t i = 0; i < asked; ++i) {
        effects.playOneShot(clip("note" + std::to_string(i), 0.2));
    }
    EXPECT_EQ(audio.eventCount(), asked);
    ASSERT_GE(audio.events().size(), RecordingAudioOutput::kKeptEvents);
    EXPECT_LT(audio.events().size(), 2 * RecordingAudioOutput::kKeptEvents);
    EXPECT_EQ(audio.events().back().clip, "note" + std::to_string(asked - 1));
    // The kept events are the latest ones without a gap. With 307 asked and 107 kept, the first
    // would be note200.
    EXPECT_EQ(audio.events().front().clip,
              "note" + std::to_string(asked - audio.events().size()));
}

TEST(RandomTest, RangeIsHalfOpenAndSeedable) {
    engine::Random a(7), b(7);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 2000; ++i) {
        const int v = a.range(2, 6);
        // These must be ASSERTs: a value outside 2 to 5 would index past the four counters below.
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        ++seen[v - 2];
        EXPECT_EQ(v, b.range(2, 6));
        const float f = a.value();
        // Drawn and thrown away to keep b in step with a; otherwise the next comparison of ranges
        // would fail.
        b.value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // An even spread gives 2000 / 4 = 500 each.
    for (int count : seen) EXPECT_GT(count, 350) << "every value in the range comes up";
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 1), 5);
}

TEST(LogTest, UnreadLinesAreBoundedAndSayHowManyWereDropped) {
    engine::Log log;
    std::size_t sunk = 0;
    log.setSink([&](const engine::Log::Line&) { ++sunk; });
    const std::size_t total = engine::Log::kMaxPending + 5;
    for (std::size_t i = 0; i < total; ++i) log.info("line " + std::to_string(i));
    EXPECT_EQ(sunk, total) << "the sink sees every line";
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), engine::Log::kMaxPending + 1);
    EXPECT_EQ(lines.front().text, "(5 older log lines dropped)");
    EXPECT_EQ(lines[1].text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1));
    log.error("after");
    const auto next = log.take();
    // Taking the lines also clears the dropped count, so no second notice comes.
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].level, engine::Log::Level::Error);
}

TEST(LocalDeviceTest, OrientationRequestsTurnTheScreenUnlessAFrontEndHandlesThem) {
    engine::LocalDevice device(1920, 1080, false);
    std::vector<std::pair<int, int>> sizes;
    device.screenSizeListener = [&](int w, int h) { sizes.emplace_back(w, h); };
    device.requestOrientation(true);
    // Already portrait, so the listener is not called again.
    device.requestOrientation(true);
    device.requestOrientation(false);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1080, 1920}, {1920, 1080}}));
    bool asked = false;
    device.orientationHandler = [&](bool portrait) { asked = portrait; };
    device.requestOrientation(true);
    EXPECT_TRUE(asked);
    // With a handler set the device leaves its size alone, but still records the request.
    EXPECT_EQ(device.screenWidth(), 1920);
    EXPECT_EQ(device.orientationRequests(), (std::vector<bool>{true, true, false, true}));
    device.openUrl("https://example.invalid/store");
    EXPECT_EQ(device.openedUrls().size(), 1u);
    EXPECT_FALSE(device.internetReachable());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

}  // namespace
