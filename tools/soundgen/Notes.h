#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace soundgen {

// "C4" = 60 (middle C), "A4" = 69, sharps '#', flats 'b': "F#3", "Bb5".
std::optional<int> parseNoteName(std::string_view word);
double midiToHz(double midi);
// A frequency written either in Hz ("440") or as a note name ("A4").
std::optional<double> parsePitchHz(std::string_view word);

// A chord symbol: root, quality and optional slash bass, e.g. "C", "Am7", "Fmaj7", "G/B".
struct Chord {
    int root = 0;               // pitch class 0..11
    std::vector<int> intervals; // semitones above the root, root position, ascending
    std::optional<int> bass;    // pitch class of a slash bass
};

std::optional<Chord> parseChord(std::string_view symbol);

// The chord's tones laid out upwards from the first one at or above `low` (close voicing in a
// window): consecutive chords then share notes and move little.
std::vector<int> chordWindowVoicing(const Chord& chord, int low);
// Root position from the lowest root (or slash bass) at or above `low`.
std::vector<int> chordRootVoicing(const Chord& chord, int low);

} // namespace soundgen
