// The clips as a player hears them: the promised length, comfortably quiet, never
// clipped, no click at the ends, a music loop without a seam and notes that rise.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "art/Catalog.h"

namespace {

constexpr int kRate = 22050;
constexpr int kFull = 32767;

int peakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

std::vector<engine::SoundClipPtr> effects(const art::SoundSet& s) {
    return {s.CardShuffle,    s.CardSound,         s.CardUndoSound,  s.CardFlipSound,
            s.CardErrorSound, s.WinAnimationSound, s.mnotes.front(), s.mnotes.back()};
}

TEST(Sounds, EffectsHaveTheirLengthAreSoftAndStartAndEndInSilence) {
    const art::Catalog catalog;
    for (const engine::SoundClipPtr& clip : effects(catalog.sounds())) {
        SCOPED_TRACE(clip->name);
        ASSERT_TRUE(clip->synthesize);
        const auto samples = clip->synthesize(kRate);
        EXPECT_NEAR(static_cast<double>(samples.size()), clip->length * kRate, 1.0);
        const int peak = peakOf(samples);
        EXPECT_LT(peak, kFull / 2);
        EXPECT_GT(peak, kFull / 20) << "too quiet to hear";
        // A sample far from zero at either end is an audible click.
        EXPECT_LT(std::abs(samples.front()), kFull / 100);
        EXPECT_LT(std::abs(samples.back()), kFull / 100);
    }
}

TEST(Sounds, MusicLoopsWithoutASeam) {
    const art::Catalog catalog;
    const engine::SoundClipPtr& music = catalog.sounds().gameBGM;
    EXPECT_GE(music->length, 20);
    EXPECT_LE(music->length, 30);
    const auto samples = music->synthesize(kRate);
    ASSERT_NEAR(static_cast<double>(samples.size()), music->length * kRate, 1.0);
    const int peak = peakOf(samples);
    EXPECT_LT(peak, kFull / 2);
    EXPECT_GT(peak, kFull / 20);
    // The jump from the last sample back to the first must be no bigger than the
    // steps the music takes anyway.
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    // ...and the loop is not silent at the seam (a fade to silence would be a gap).
    int nearSeam = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRate / 10); ++i) {
        nearSeam = std::max(nearSeam, std::abs(static_cast<int>(samples[i])));
    }
    EXPECT_GT(nearSeam, peak / 10);
}

// Fundamental of a note by autocorrelation over a short window after the strike.
double pitchOf(const std::vector<std::int16_t>& s) {
    const std::size_t start = kRate / 50, window = 2048;
    double best = 0;
    std::vector<double> corr(kRate / 80 + 1, 0);
    for (std::size_t lag = kRate / 2500; lag < corr.size(); ++lag) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) sum += double(s[i]) * s[i + lag];
        corr[lag] = sum;
        best = std::max(best, sum);
    }
    // The first lag that nearly matches the best is the period (later ones are multiples).
    for (std::size_t lag = kRate / 2500 + 1; lag + 1 < corr.size(); ++lag) {
        if (corr[lag] >= 0.9 * best && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1]) {
            return static_cast<double>(kRate) / static_cast<double>(lag);
        }
    }
    return 0;
}

TEST(Sounds, NotesRiseStepByStep) {
    const art::Catalog catalog;
    const auto& notes = catalog.sounds().mnotes;
    ASSERT_GE(notes.size(), 13u);
    double previous = 0;
    for (const engine::SoundClipPtr& note : notes) {
        SCOPED_TRACE(note->name);
        const auto samples = note->synthesize(kRate);
        EXPECT_LT(peakOf(samples), kFull / 2);
        const double pitch = pitchOf(samples);
        EXPECT_GT(pitch, previous * 1.03) << "not above the note before";
        previous = pitch;
    }
}

TEST(Sounds, ClipNamesAreUnique) {
    const art::Catalog catalog;
    const art::SoundSet& s = catalog.sounds();
    std::vector<engine::SoundClipPtr> all = effects(s);
    all.push_back(s.gameBGM);
    all.insert(all.end(), s.mnotes.begin() + 1, s.mnotes.end() - 1);
    std::set<std::string> names;
    for (const auto& clip : all) EXPECT_TRUE(names.insert(clip->name).second) << clip->name;
}

TEST(Sounds, ANonsenseSampleRateGivesAShortClipNotACrash) {
    const art::Catalog catalog;
    for (int rate : {0, -44100}) {
        EXPECT_LE(catalog.sounds().CardSound->synthesize(rate).size(), 1u);
        EXPECT_LE(catalog.sounds().gameBGM->synthesize(rate).size(), 30u);
    }
}

}  // namespace
