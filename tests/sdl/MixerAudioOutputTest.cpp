// Sound through SDL_mixer on the dummy audio driver, which plays in real time without a
// sound card: what counts as playing, and that each clip is synthesised once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <future>
#include <memory>

#include "WindowFixture.h"
#include "frontend/sdl/MixerAudioOutput.h"

namespace {

using sdl::MixerAudioOutput;

class MixerAudioOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string whyNot;
        output = MixerAudioOutput::open(whyNot);
        ASSERT_TRUE(output) << whyNot;
    }

    /// A clip of `seconds` of a quiet tone that counts its syntheses.
    engine::SoundClipPtr tone(const std::string& name, double seconds) {
        auto clip = std::make_shared<engine::SoundClip>();
        clip->name = name;
        clip->length = seconds;
        clip->synthesize = [this, seconds](int rate) {
            ++syntheses;
            std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 900 : -900;
            return samples;
        };
        return clip;
    }

    /// Waits up to two seconds for the source to stop playing; true when it did.
    bool endsWithinTwoSeconds(int source) {
        for (int i = 0; i < 200 && output->isPlaying(source); ++i) SDL_Delay(10);
        return !output->isPlaying(source);
    }

    bool drivers_ = sdltest::useHeadlessDrivers();
    std::unique_ptr<MixerAudioOutput> output;
    int syntheses = 0;
};

TEST_F(MixerAudioOutputTest, AClipPlaysUntilItEndsOrIsStoppedAndIsMadeOnce) {
    const int source = output->openSource();
    const auto click = tone("click", 0.05);
    output->play(source, click, false);
    EXPECT_TRUE(output->isPlaying(source));
    EXPECT_TRUE(endsWithinTwoSeconds(source));

    output->play(source, click, false);
    output->stop(source);
    EXPECT_FALSE(output->isPlaying(source));
    EXPECT_EQ(syntheses, 1);
}

TEST_F(MixerAudioOutputTest, PausedIsNotPlayingAndResumesWhereItWas) {
    const int source = output->openSource();
    output->play(source, tone("music", 0.2), true);
    output->pause(source);
    EXPECT_FALSE(output->isPlaying(source));
    output->resume(source);
    EXPECT_TRUE(output->isPlaying(source));
    SDL_Delay(400);  // twice its length: a looping clip goes on
    EXPECT_TRUE(output->isPlaying(source));
}

TEST_F(MixerAudioOutputTest, MutedSourcesKeepPlayingAndSourcesAreIndependent) {
    const int music = output->openSource();
    const int effects = output->openSource();
    EXPECT_NE(music, effects);
    output->play(music, tone("music", 0.2), true);
    output->setMute(music, true);
    output->setVolume(music, 0.3f);
    EXPECT_TRUE(output->isPlaying(music));
    EXPECT_FALSE(output->isPlaying(effects));

    // A one-shot plays over the source without making it count as playing; stopping the
    // source ends the one-shot too.
    output->playOneShot(effects, tone("note", 1));
    EXPECT_FALSE(output->isPlaying(effects));
    EXPECT_EQ(Mix_Playing(-1), 2);
    output->stop(effects);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioOutputTest, ALongClipPlaysAtOnceAndIsHeardWhenItsSamplesAreReady) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto music = std::make_shared<engine::SoundClip>();
    music->name = "music";
    music->length = MixerAudioOutput::kBackgroundLength;
    music->synthesize = [released](int rate) {
        released.wait();  // the synthesis is slow; the caller must not wait for it
        return std::vector<std::int16_t>(static_cast<std::size_t>(rate / 10), 500);
    };
    const int first = output->openSource();
    const int second = output->openSource();
    output->play(first, music, true);
    output->play(second, music, false);
    EXPECT_TRUE(output->isPlaying(first));
    output->pause(first);
    EXPECT_FALSE(output->isPlaying(first));
    output->resume(first);
    output->stop(second);
    EXPECT_FALSE(output->isPlaying(second));

    release.set_value();
    output->finishBackgroundWork();
    EXPECT_TRUE(output->isPlaying(first));
    EXPECT_FALSE(output->isPlaying(second));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(output->synthesisedClips(), 1u);
}

TEST_F(MixerAudioOutputTest, UnknownSourcesAndClipsWithoutSamplesAreIgnored) {
    const int source = output->openSource();
    output->play(source + 5, tone("lost", 0.1), false);
    EXPECT_FALSE(output->isPlaying(source + 5));
    output->stop(-1);
    auto silent = std::make_shared<engine::SoundClip>();
    silent->name = "nothing";
    output->play(source, silent, false);
    output->play(source, nullptr, true);
    EXPECT_FALSE(output->isPlaying(source));
}

}  // namespace
