/*
 * Checks which audio source each sound goes to, and what happens when sources are busy, muted or
 * stopped. Every test builds its own rig, triggers sounds through the audio manager and reads the
 * result back from a recording output. Time moves only when a test advances the rig's clock, so
 * whether a channel is still busy is exact and repeatable.
 */
#include "aids/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Clock.h"
#include "platform/RecordingAudioOutput.h"

namespace {

using Event = engine::RecordingAudioOutput::Event;

// The length is in seconds of the rig's clock; with the default of 1, a channel is busy for one
// second after an effect starts.
engine::SoundClipPtr clip(std::string name, double length = 1.0) {
    auto c = std::make_shared<engine::SoundClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
}

// Three sources on one recording output: music, first and second effect channel.
struct AudioRig {
    engine::Clock clock;
    engine::RecordingAudioOutput out;
    // The order of these members matters: the sources are built on out, and the ids on the next
    // line are read from the sources.
    engine::AudioSource bgm{out}, fx1{out}, fx2{out};
    const int music = bgm.id(), first = fx1.id(), second = fx2.id();
    AudioManager audio;

    AudioRig() {
        // Ties playback to the rig's clock, so that advance is what lets a clip run out.
        out.useClock(clock);
        audio.CardShuffle = clip("shuffle");
        audio.CardSound = clip("card");
        audio.CardUndoSound = clip("undo");
        audio.CardFlipSound = clip("flip");
        audio.CardErrorSound = clip("error");
        audio.WinAnimationSound = clip("win");
        audio.gameBGM = clip("music", 60);
        audio.BgmSource = &bgm;
        audio.EffectSource = &fx1;
        audio.EffectSource2 = &fx2;
        bgm.loop = true;
    }
    // The "play" events as (source, clip), oldest first.
    std::vector<std::pair<int, std::string>> plays() const {
        // Both kinds of start count, "loop" as well as "play", so looping music is listed too;
        // events with other actions are left out.
        std::vector<std::pair<int, std::string>> r;
        for (const Event& e : out.events())
            if (e.action == "play" || e.action == "loop") r.emplace_back(e.source, e.clip);
        return r;
    }
    void advance(double s) { clock.advance(s); }
};

using Plays = std::vector<std::pair<int, std::string>>;

TEST(AudioManager, EachEffectGoesToItsChannelWhenBothAreFree) {
    struct Case {
        SoundEffect effect;
        bool onSecond;
        const char* clip;
    };
    for (Case c : {Case{SoundEffect::cardSound, false, "card"},
                   {SoundEffect::undoSound, false, "undo"},
                   {SoundEffect::cardError, false, "error"},
                   {SoundEffect::cardFlip, true, "flip"},
                   {SoundEffect::WinPanelAnimation, false, "win"},
                   {SoundEffect::cardShuffle, false, "shuffle"}}) {
        // A new rig for each case keeps both channels free; a shared one would still be playing
        // the previous effect, which changes the choice of channel.
        AudioRig rig;
        rig.audio.playEffect(c.effect);
        EXPECT_EQ(rig.plays(), (Plays{{c.onSecond ? rig.second : rig.first, c.clip}}))
            << static_cast<int>(c.effect);
    }
}

TEST(AudioManager, UnknownEffectPlaysNothing) {
    AudioRig rig;
    rig.audio.playEffect(static_cast<SoundEffect>(6));
    rig.audio.playEffect(static_cast<SoundEffect>(-1));
    EXPECT_TRUE(rig.out.events().empty());
}

// The sounds start at 0, 0.1 and 0.2 s and last 1 s each. The second finds the first channel busy
// and takes the other; the third finds both busy and replaces "error". At 1.2 s "card" has ended,
// so the first channel is chosen again.
TEST(AudioManager, QuickEffectsShareTheTwoChannelsAndAThirdReplacesTheSecond) {
    AudioRig rig;
    rig.audio.playEffect(SoundEffect::cardSound);
    rig.advance(0.1);
    rig.audio.playEffect(SoundEffect::cardError);
    rig.advance(0.1);
    rig.audio.playEffect(SoundEffect::undoSound);
    EXPECT_EQ(rig.plays(),
              (Plays{{rig.first, "card"}, {rig.second, "error"}, {rig.second, "undo"}}));
    // Once the first channel has finished its clip it is free again.
    rig.advance(1.0);
    rig.audio.playEffect(SoundEffect::cardSound);
    EXPECT_EQ(rig.plays().back(), (std::pair<int, std::string>{rig.first, "card"}));
}

// The second channel is free here, yet the win sound does not move over to it as a card sound
// would: it takes the first channel even in mid-clip.
TEST(AudioManager, WinSoundCutsOffACardSoundOnTheFirstChannel) {
    AudioRig rig;
    rig.audio.playEffect(SoundEffect::cardSound);
    rig.advance(0.1);
    rig.audio.playEffect(SoundEffect::WinPanelAnimation);
    EXPECT_EQ(rig.plays(), (Plays{{rig.first, "card"}, {rig.first, "win"}}));
}

TEST(AudioManager, NotesFollowTheCardSoundRule) {
    AudioRig rig;
    auto low = clip("note0"), high = clip("note1");
    rig.audio.PlayNotes(low);
    rig.advance(0.1);
    rig.audio.PlayNotes(high);
    EXPECT_EQ(rig.plays(), (Plays{{rig.first, "note0"}, {rig.second, "note1"}}));
}

TEST(AudioManager, MuteSilencesBothEffectChannelsButNotTheMusic) {
    AudioRig rig;
    rig.audio.MuteSoundEffect(true);
    EXPECT_TRUE(rig.out.muted(rig.first));
    EXPECT_TRUE(rig.out.muted(rig.second));
    EXPECT_FALSE(rig.out.muted(rig.music));
    rig.audio.MuteSoundEffect(false);
    EXPECT_FALSE(rig.out.muted(rig.first));
    EXPECT_FALSE(rig.out.muted(rig.second));
}

TEST(AudioManager, MusicStartsLoopingAndStops) {
    AudioRig rig;
    rig.audio.playBGM();
    EXPECT_EQ(rig.plays(), (Plays{{rig.music, "music"}}));
    // Twice the 60 s length of the music clip, so the source can still be playing only because it
    // loops.
    rig.advance(120);
    EXPECT_TRUE(rig.out.isPlaying(rig.music));
    rig.audio.StopBGM();
    EXPECT_FALSE(rig.out.isPlaying(rig.music));
    // Effects never touch the music source.
    rig.audio.playEffect(SoundEffect::WinPanelAnimation);
    EXPECT_FALSE(rig.out.isPlaying(rig.music));
}

}  // namespace
