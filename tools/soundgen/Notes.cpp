/*
 * Turns written note names, frequencies and chord symbols into MIDI note numbers, Hz and sets of
 * notes. The parsers return nullopt for text they can't read in full, leaving the caller to report
 * it. A chord passes through two stages: parseChord splits the symbol into root, intervals and
 * optional slash bass, then one of the two voicing functions places those tones at or above a low
 * note.
 */
#include "Notes.h"

#include "BlockFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace soundgen {

namespace {

// Consumes the letter and its accidentals from the front of `word`, so parseChord finds the
// quality in what is left. The final wrap brings "Cb" (0 - 1 = -1) back to 11.
std::optional<int> parsePitchClass(std::string_view& word) {
    if (word.empty()) {
        return std::nullopt;
    }
    static constexpr std::array<int, 7> kLetters = {9, 11, 0, 2, 4, 5, 7}; // A..G
    const char letter = word.front();
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int pc = kLetters[static_cast<std::size_t>(letter - 'A')];
    word.remove_prefix(1);
    while (!word.empty() && (word.front() == '#' || word.front() == 'b')) {
        pc += word.front() == '#' ? 1 : -1;
        word.remove_prefix(1);
    }
    return (pc % 12 + 12) % 12;
}

// The C++ remainder can be negative, hence the + 12 and the second % 12. Pitch class 0 with low
// 57: -57 % 12 = -9, which becomes 3 and gives note 60.
int placeAtOrAbove(int pitchClass, int low) {
    int note = low + ((pitchClass - low) % 12 + 12) % 12;
    return note;
}

} // namespace

std::optional<int> parseNoteName(std::string_view word) {
    std::string_view rest = word;
    if (rest.empty()) {
        return std::nullopt;
    }
    // Keep the written accidental's octave: "B#3" is C4 and "Cb4" is B3.
    const char letter = rest.front();
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    static constexpr std::array<int, 7> kLetters = {9, 11, 0, 2, 4, 5, 7};
    int semis = kLetters[static_cast<std::size_t>(letter - 'A')];
    rest.remove_prefix(1);
    while (!rest.empty() && (rest.front() == '#' || rest.front() == 'b')) {
        semis += rest.front() == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    int octave = 0;
    bool negative = false;
    if (rest.front() == '-') {
        negative = true;
        rest.remove_prefix(1);
    }
    // The octave is exactly one digit, so any trailing text rejects the whole word.
    if (rest.empty() || rest.size() > 1 || rest.front() < '0' || rest.front() > '9') {
        return std::nullopt;
    }
    octave = rest.front() - '0';
    if (negative) {
        octave = -octave;
    }
    // "A4" gives 5 * 12 + 9 = 69. The result isn't limited to 0..127: "C-2" gives -12.
    return (octave + 1) * 12 + semis;
}

double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<double> parsePitchHz(std::string_view word) {
    // A word that reads as a number is settled here; zero or less is refused, since it is no
    // usable pitch.
    if (const auto hz = parseNumber(word)) {
        return *hz > 0.0 ? hz : std::nullopt;
    }
    if (const auto note = parseNoteName(word)) {
        return midiToHz(*note);
    }
    return std::nullopt;
}

std::optional<Chord> parseChord(std::string_view symbol) {
    Chord chord;
    std::string_view rest = symbol;
    const auto root = parsePitchClass(rest);
    if (!root) {
        return std::nullopt;
    }
    chord.root = *root;
    std::string_view quality = rest;
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        quality = rest.substr(0, slash);
        std::string_view bass = rest.substr(slash + 1);
        const auto pc = parsePitchClass(bass);
        // The bass must be used up entirely: "C/G" passes, "C/G7" doesn't.
        if (!pc || !bass.empty()) {
            return std::nullopt;
        }
        chord.bass = *pc;
    }
    static const std::array<std::pair<std::string_view, std::vector<int>>, 17> kQualities = {{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"7sus4", {0, 5, 7, 10}},
    }};
    // The quality must match a table name exactly; the empty name is the plain major triad.
    for (const auto& [name, intervals] : kQualities) {
        if (name == quality) {
            chord.intervals = intervals;
            return chord;
        }
    }
    return std::nullopt;
}

std::vector<int> chordWindowVoicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        // Folding to a pitch class keeps each note within low..low + 11. G7 with low 60 yields 67,
        // 71, 62, 65, sorted to 62, 65, 67, 71.
        const int note = placeAtOrAbove((chord.root + interval) % 12, low);
        if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
            notes.push_back(note);
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

std::vector<int> chordRootVoicing(const Chord& chord, int low) {
    const int base = placeAtOrAbove(chord.bass.value_or(chord.root), low);
    std::vector<int> notes{base};
    // With a slash bass the root goes above it: G/B with low 48 gives base 59 and root 67, so the
    // result is 59, 67, 71, 74.
    const int root = chord.bass ? placeAtOrAbove(chord.root, base) : base;
    for (int interval : chord.intervals) {
        const int note = root + interval;
        if (note > base && std::find(notes.begin(), notes.end(), note) == notes.end()) {
            notes.push_back(note);
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

} // namespace soundgen
