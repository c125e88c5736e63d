#include "art/MusicLoop.h"

#include <array>

#include "art/SoundLibrary.h"

namespace art {

namespace {

// Eight chords of three seconds (80 beats a minute, four beats each):
// C, Am, F, G, C, Em, F, G. The melody is a gentle pentatonic line, two notes a beat
// at most, so it never draws attention from the game.
struct Chord {
    int root;                // MIDI note of the bass
    std::array<int, 3> pad;  // pad voicing
};

constexpr std::array<Chord, 8> kChords{{
    {36, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {59, 62, 67}},
    {36, {60, 64, 67}},
    {40, {59, 64, 67}},
    {41, {57, 60, 65}},
    {43, {59, 62, 65}},
}};

// (beat, note) pairs over the 32 beats.
constexpr std::array<std::pair<double, int>, 22> kMelody{{
    {0, 76},  {1.5, 79}, {2, 76},  {3, 74},  {4, 72},  {6, 76},    {8, 77},  {9.5, 76},
    {10, 72}, {12, 74},  {13, 79}, {14, 74}, {16, 76}, {17.5, 79}, {18, 81}, {19, 79},
    {20, 76}, {22, 79},  {24, 77}, {25, 76}, {26, 72}, {28, 74},
}};

void compose(Mix& m) {
    const double beat = MusicLoop::kSeconds / 32;
    for (std::size_t i = 0; i < kChords.size(); ++i) {
        const double at = static_cast<double>(i) * 4 * beat;
        // Pads overlap the next chord by a little; the last one wraps into the first.
        for (int note : kChords[i].pad) {
            m.add(Tone{at, SoundLibrary::midi(note), 4 * beat + 0.9, 0.22f, Timbre::Pad});
        }
        m.add(Tone{at, SoundLibrary::midi(kChords[i].root), 2.4, 0.5f, Timbre::Pluck});
        m.add(Tone{at + 2 * beat, SoundLibrary::midi(kChords[i].root + 7), 1.6, 0.22f,
                   Timbre::Pluck});
    }
    for (auto [b, note] : kMelody) {
        m.add(Tone{b * beat, SoundLibrary::midi(note), 1.6, 0.3f, Timbre::Bell});
    }
}

}  // namespace

engine::SoundClipPtr MusicLoop::make() {
    return SoundLibrary::clip("gameBGM", kSeconds, 0.25f, true, compose);
}

}  // namespace art
