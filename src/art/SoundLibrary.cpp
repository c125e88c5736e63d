#include "art/SoundLibrary.h"

#include <array>
#include <cmath>
#include <memory>

#include "art/MusicLoop.h"

namespace art {

namespace {

// Effects sit well under full scale: they play over music on a phone speaker and
// must never startle. The fanfare and notes are a little brighter than the taps.
constexpr float kTapPeak = 0.3f;
constexpr float kTonePeak = 0.35f;

// A card pushed across the cloth, then set down.
void slideAndTap(Mix& m, double slide, std::uint32_t seed, double tapHz) {
    m.add(Burst{0, slide, slide * 0.55, slide * 0.3, 0.5f, 3500, 700, seed});
    m.add(Burst{slide * 0.8, 0.05, 0.001, 0.008, 1.0f, 2600, 150, seed + 1});
    m.add(Tone{slide * 0.8, tapHz, 0.05, 0.35f, Timbre::Thud});
}

void cardSound(Mix& m) {
    slideAndTap(m, 0.09, 11, 190);
}

void cardFlip(Mix& m) {
    m.add(Burst{0, 0.06, 0.01, 0.015, 0.8f, 6000, 1200, 21});
    m.add(Burst{0.055, 0.06, 0.003, 0.012, 0.6f, 4500, 900, 22});
    m.add(Tone{0.06, 240, 0.04, 0.2f, Timbre::Thud});
}

// Undo runs the slide backwards in feel: a swell that ends in a light, higher tick
// and a soft wooden note, so it is never confused with a forward play.
void undoSound(Mix& m) {
    m.add(Burst{0, 0.16, 0.13, 0.03, 0.45f, 3000, 600, 31});
    m.add(Burst{0.15, 0.04, 0.001, 0.006, 0.7f, 3800, 400, 32});
    m.add(Tone{0.15, SoundLibrary::midi(72), 0.18, 0.18f, Timbre::Marimba});
}

// Two soft low knocks: "not that one", without a buzzer's harshness.
void cardError(Mix& m) {
    m.add(Tone{0, 104, 0.16, 1.0f, Timbre::Thud});
    m.add(Burst{0, 0.03, 0.001, 0.008, 0.25f, 900, 60, 41});
    m.add(Tone{0.11, 88, 0.18, 0.7f, Timbre::Thud});
}

// A rising horn call into a held major chord, with bells on top.
void fanfare(Mix& m) {
    const std::array<int, 4> call{60, 64, 67, 72};
    for (std::size_t i = 0; i < call.size(); ++i) {
        m.add(Tone{0.14 * static_cast<double>(i), SoundLibrary::midi(call[i]), 0.26, 0.9f,
                   Timbre::Brass});
    }
    for (int note : {48, 60, 64, 67, 72, 76}) {
        m.add(Tone{0.6, SoundLibrary::midi(note), 1.5, note == 48 ? 0.3f : 0.2f, Timbre::Brass});
    }
    for (auto [at, note] :
         std::array<std::pair<double, int>, 4>{{{0.6, 84}, {0.78, 88}, {0.96, 91}, {1.14, 96}}}) {
        m.add(Tone{at, SoundLibrary::midi(note), 0.9, 0.12f, Timbre::Bell});
    }
}

// A riffle: the two halves' corners flick past the thumb, fast in the middle,
// slower at each end, then the deck is squared with a soft knock.
void shuffle(Mix& m) {
    const int flicks = 44;
    double t = 0.02;
    for (int i = 0; i < flicks; ++i) {
        const double x = static_cast<double>(i) / (flicks - 1);
        const double gap = 0.022 - 0.012 * std::sin(x * 3.14159);
        const float level = static_cast<float>(0.5 + 0.5 * std::sin(x * 3.14159));
        m.add(
            Burst{t, 0.012, 0.0005, 0.0025, level, 5200, 900, static_cast<std::uint32_t>(50 + i)});
        t += gap;
    }
    m.add(Burst{t + 0.03, 0.12, 0.04, 0.03, 0.35f, 2500, 300, 99});
    m.add(Tone{t + 0.12, 150, 0.06, 0.4f, Timbre::Thud});
}

}  // namespace

double SoundLibrary::midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

engine::SoundClipPtr SoundLibrary::clip(std::string name, double seconds, float peak, bool loop,
                                        std::function<void(Mix&)> compose) {
    auto c = std::make_shared<engine::SoundClip>();
    c->name = std::move(name);
    c->length = seconds;
    c->synthesize = [seconds, peak, loop, compose = std::move(compose)](int rate) {
        Mix mix(rate, seconds, loop);
        compose(mix);
        return mix.toPcm(peak);
    };
    return c;
}

SoundSet SoundLibrary::make() {
    SoundSet s;
    s.CardShuffle = clip("CardShuffle", 1.05, kTapPeak, false, shuffle);
    s.CardSound = clip("CardSound", 0.2, kTapPeak, false, cardSound);
    s.CardUndoSound = clip("CardUndoSound", 0.42, kTapPeak, false, undoSound);
    s.CardFlipSound = clip("CardFlipSound", 0.16, kTapPeak, false, cardFlip);
    s.CardErrorSound = clip("CardErrorSound", 0.36, kTapPeak, false, cardError);
    s.WinAnimationSound = clip("WinAnimationSound", 2.3, kTonePeak, false, fanfare);
    s.gameBGM = MusicLoop::make();
    // Major pentatonic from C4 upwards: any run of it sounds like one phrase.
    constexpr std::array<int, 5> steps{0, 2, 4, 7, 9};
    for (int i = 0; i < 15; ++i) {
        const int note = 60 + 12 * (i / 5) + steps[static_cast<std::size_t>(i % 5)];
        s.mnotes.push_back(
            clip("mnotes/" + std::to_string(i), 0.7, kTonePeak, false, [note](Mix& m) {
                m.add(Tone{0, midi(note), 0.65, 1.0f, Timbre::Marimba});
                m.add(Tone{0, midi(note + 12), 0.4, 0.12f, Timbre::Bell});
            }));
    }
    return s;
}

}  // namespace art
