/*
 * Reads instruments and songs from text and renders a song as a stereo loop. parseMusic collects
 * the instruments first and then the songs, whose voices point at those instruments. For
 * rendering, voiceEvents turns chords and step patterns into notes timed in beats, and renderSong
 * converts them to samples, renders each layer of the instrument per note and mixes it in. Notes
 * that run past the end wrap round to the start, and master effects and level come last. Random
 * choices derive from the song's seed, the voice's position and the order of its notes.
 */
#include "Music.h"

#include "BlockFile.h"
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// "1/8" (an eighth note) → 0.5 beats of a quarter.
double parseStepBeats(Fields& f, const std::string& key, double fallback) {
    // Without a slash the whole word is the numerator over 1, so "2" means two whole notes, or 8
    // beats, and "1/16" is 0.25. The fallback lets a voice inherit the step of its song.
    const auto e = f.take(key);
    if (!e) {
        return fallback;
    }
    const auto slash = e->value.find('/');
    const auto num = parseNumber(e->value.substr(0, slash));
    const auto den = slash == std::string::npos ? std::optional<double>(1.0)
                                                : parseNumber(e->value.substr(slash + 1));
    if (!num || !den || *num <= 0.0 || *den <= 0.0) {
        f.fail(*e, "'" + key + "' needs a note length like 1/8, got '" + e->value + "'");
    }
    return 4.0 * *num / *den;
}

// The outer list holds bars and the inner one the chords that share a bar: "C G | Am" gives two
// bars with two chords and one.
std::vector<std::vector<Chord>> parseChords(Fields& f) {
    const auto e = f.take("chords");
    if (!e) {
        f.failBlock("a song needs 'chords' (one bar per '|')");
    }
    std::vector<std::vector<Chord>> bars;
    std::vector<Chord> bar;
    // Lives outside the bar, so "-" can repeat a chord across a bar line.
    std::optional<Chord> previous;
    // Refuses a bar with no chords, as from a leading '|' or two in a row. chordAtBeat() depends
    // on this, because it divides the bar by its number of chords.
    auto closeBar = [&] {
        if (bar.empty()) {
            f.fail(*e, "empty bar in 'chords'");
        }
        bars.push_back(bar);
        bar.clear();
    };
    for (const std::string& w : splitWords(e->value)) {
        std::size_t pos = 0;
        // '|' may stand alone or stick to a chord ("C|G").
        while (pos < w.size()) {
            // Takes one chord and at most one separator per turn. "C|G" first yields C and closes
            // its bar, then yields G and leaves the loop with that bar still open for the next
            // word.
            const auto bar_sep = w.find('|', pos);
            const std::string symbol =
                w.substr(pos, bar_sep == std::string::npos ? std::string::npos : bar_sep - pos);
            if (!symbol.empty()) {
                if (symbol == "-") {
                    if (!previous) {
                        f.fail(*e, "'-' in 'chords' needs a chord before it");
                    }
                    bar.push_back(*previous);
                } else {
                    const auto chord = parseChord(symbol);
                    if (!chord) {
                        f.fail(*e, "unknown chord '" + symbol + "'");
                    }
                    bar.push_back(*chord);
                    previous = chord;
                }
            }
            if (bar_sep == std::string::npos) {
                break;
            }
            closeBar();
            pos = bar_sep + 1;
        }
    }
    // The last bar needs no closing '|'. If there was one, the bar is already empty and nothing is
    // added.
    if (!bar.empty()) {
        closeBar();
    }
    return bars;
}

// Each character is one step, while bar lines and blanks only help the reader. The plain hit is
// 0.8, the value voiceEvents() divides by, so it plays at exactly the voice's own velocity.
std::vector<Step> parseRhythm(Fields& f, const Entry& e) {
    std::vector<Step> steps;
    for (char c : e.value) {
        switch (c) {
        case 'x':
            steps.push_back({Step::Hit, 0.8});
            break;
        case 'X':
            steps.push_back({Step::Hit, 1.0});
            break;
        case 'o':
            steps.push_back({Step::Hit, 0.45});
            break;
        case '.':
            steps.push_back({Step::Rest});
            break;
        case '-':
            steps.push_back({Step::Hold});
            break;
        case '|':
        case ' ':
        case '\t':
            break;
        default:
            f.fail(e, std::string("'rhythm' uses x X o . - |, got '") + c + "'");
        }
    }
    return steps;
}

// Steps are whole words here, since note names take several characters, so a '|' must stand alone.
std::vector<Step> parseMelody(Fields& f, const Entry& e) {
    std::vector<Step> steps;
    for (std::string w : splitWords(e.value)) {
        if (w == "|") {
            continue;
        }
        if (w == ".") {
            steps.push_back({Step::Rest});
            continue;
        }
        if (w == "-") {
            steps.push_back({Step::Hold});
            continue;
        }
        double velocity = 0.8;
        // The accent mark has to come off before the name is looked up: "E5!" becomes E5 at 1.0,
        // and "E5'" becomes E5 at 0.5.
        if (!w.empty() && w.back() == '!') {
            velocity = 1.0;
            w.pop_back();
        } else if (!w.empty() && w.back() == '\'') {
            velocity = 0.5;
            w.pop_back();
        }
        const auto note = parseNoteName(w);
        if (!note) {
            f.fail(e, "'notes' expects note names like E5 (E5! accented, E5' soft), '.', '-' or "
                      "'|', got '" +
                          w + "'");
        }
        steps.push_back({Step::Hit, velocity, *note});
    }
    return steps;
}

Part parsePart(Fields& f) {
    const auto e = f.take("part");
    if (!e) {
        f.failBlock("a voice needs 'part' (chord, arp, bass, melody, drum)");
    }
    static const std::pair<const char*, Part> kParts[] = {{"chord", Part::Chord},
                                                          {"arp", Part::Arp},
                                                          {"bass", Part::Bass},
                                                          {"melody", Part::Melody},
                                                          {"drum", Part::Drum}};
    for (const auto& [name, part] : kParts) {
        if (e->value == name) {
            return part;
        }
    }
    f.fail(*e, "unknown part '" + e->value + "' (chord, arp, bass, melody, drum)");
}

// The instruments must all be in `music` already, because the voice looks its own up by name at
// once.
Voice parseVoice(const Block& b, const std::string& file, const MusicFile& music, double songStep) {
    Fields f(b, file);
    Voice v;
    v.name = b.name;
    v.line = b.line;
    const auto inst = f.take("instrument");
    if (!inst) {
        f.failBlock("a voice needs an 'instrument'");
    }
    const auto found = music.instruments.find(inst->value);
    if (found == music.instruments.end()) {
        f.fail(*inst, "no instrument named '" + inst->value + "'");
    }
    // The voice keeps a pointer into the instrument table, so that entry has to stay in place for
    // as long as the song is used.
    v.instrument = &found->second;
    v.part = parsePart(f);
    v.gain = dbToGain(f.number("level", 0.0));
    v.pan = std::clamp(f.number("pan", 0.0), -1.0, 1.0);
    v.reverbSend = std::clamp(f.number("reverb", 0.0), 0.0, 1.0);
    v.echoSend = std::clamp(f.number("echo", 0.0), 0.0, 1.0);
    v.stepBeats = parseStepBeats(f, "step", songStep);
    // The gate is a share of the step length. Above 1 a note is still held when the next one
    // starts.
    v.gate = std::clamp(f.number("gate", 0.9), 0.05, 4.0);
    v.velocity = std::clamp(f.number("velocity", 0.8), 0.0, 1.0);
    v.humanize = std::clamp(f.number("humanize", 0.0), 0.0, 0.5);
    v.strum = std::max(0.0, f.number("strum", 0.0));
    v.transpose = f.integer("transpose", 0);
    // Note numbers are MIDI: 60 is middle C, and a bass starts two octaves below it unless 'low'
    // says otherwise.
    v.low = v.part == Part::Bass ? 36 : 60;
    if (const auto e = f.take("low")) {
        const auto note = parseNoteName(e->value);
        if (!note) {
            f.fail(*e, "'low' needs a note name like G3");
        }
        v.low = *note;
    }
    if (const auto e = f.take("tones")) {
        v.tones.clear();
        for (const std::string& w : splitWords(e->value)) {
            const auto n = parseNumber(w);
            // Tones count from 1 because pickTone() subtracts 1 to get an index; zero, negative
            // and fractional values would have no chord tone to point at.
            if (!n || *n < 1.0 || *n != std::floor(*n)) {
                f.fail(*e, "'tones' counts chord tones from 1, got '" + w + "'");
            }
            v.tones.push_back(static_cast<int>(*n));
        }
        // voiceEvents() takes a remainder by the size of this list, so it must hold at least one
        // tone.
        if (v.tones.empty()) {
            f.fail(*e, "'tones' is empty");
        }
    }
    if (const auto e = f.take("rhythm")) {
        if (v.part == Part::Melody) {
            f.fail(*e, "a melody takes 'notes', not 'rhythm'");
        }
        v.steps = parseRhythm(f, *e);
    }
    if (const auto e = f.take("notes")) {
        if (v.part != Part::Melody) {
            f.fail(*e, "'notes' belongs to a melody voice");
        }
        v.steps = parseMelody(f, *e);
    }
    if (const auto e = f.take("bars")) {
        for (const std::string& w : splitWords(e->value)) {
            // "1-8" gives 1 and 8, and a single "5" has no dash and stands for both ends. Bars
            // count from 1 and both ends are included.
            const auto dash = w.find('-');
            const auto a = parseNumber(w.substr(0, dash));
            const auto z = dash == std::string::npos ? a : parseNumber(w.substr(dash + 1));
            if (!a || !z || *a < 1 || *z < *a) {
                f.fail(*e, "'bars' needs ranges like 1-8 or single bars, got '" + w + "'");
            }
            v.bars.emplace_back(static_cast<int>(*a), static_cast<int>(*z));
        }
    }
    f.finish();
    // Only a chord voice may go without a pattern; voiceEvents() then holds each chord for its
    // whole slot.
    const bool needsSteps = v.part != Part::Chord;
    if (needsSteps && v.steps.empty()) {
        f.failBlock("this voice needs a 'rhythm' or 'notes' pattern");
    }
    // voiceEvents() lengthens a hit by looking ahead for holds. A hold at the very front has no
    // hit before it the first time round, and would stretch the last hit on each repeat.
    if (!v.steps.empty() && v.steps.front().kind == Step::Hold) {
        f.failBlock("a pattern cannot start with '-' (nothing to hold)");
    }
    return v;
}

// The bar counts from 1, so callers with a zero-based index add 1. A voice without ranges plays
// throughout.
bool barActive(const Voice& v, int bar) {
    if (v.bars.empty()) {
        return true;
    }
    for (const auto& [a, z] : v.bars) {
        if (bar >= a && bar <= z) {
            return true;
        }
    }
    return false;
}

// Times are in beats, so the tempo matters only once renderSong() turns them into samples. The
// seed gives each note its own random detail.
struct NoteEvent {
    double onsetBeats = 0.0;
    double gateBeats = 0.0;
    int note = 60;
    double velocity = 0.8;
    std::uint64_t seed = 1;
};

// The chords of a bar share it equally. With 4 beats and two chords, beat 6.5 lies 2.5 beats into
// the second bar and picks its second chord. The two min calls keep a beat at or past the end, or
// a rounding error, on the last entry.
const Chord& chordAtBeat(const Song& s, double beat) {
    const double barLength = s.meter;
    auto bar = static_cast<std::size_t>(std::floor(beat / barLength));
    bar = std::min(bar, s.chords.size() - 1);
    const auto& slots = s.chords[bar];
    const double within = beat - static_cast<double>(bar) * barLength;
    auto slot = static_cast<std::size_t>(std::floor(within / (barLength / slots.size())));
    return slots[std::min(slot, slots.size() - 1)];
}

// Tones beyond the chord climb by octaves: with three notes, tone 4 is the first note plus 12 and
// tone 5 the second plus 12. The tone must be at least 1.
int pickTone(const std::vector<int>& voiced, int tone) {
    const int k = static_cast<int>(voiced.size());
    const int index = tone - 1;
    return voiced[static_cast<std::size_t>(index % k)] + 12 * (index / k);
}

// Without steps it writes one long chord per slot; otherwise it walks a grid over the whole song
// and repeats the pattern as often as needed. The pattern runs on across bar lines, so its length
// need not match the bar.
std::vector<NoteEvent> voiceEvents(const Song& s, const Voice& v, std::size_t voiceIndex) {
    std::vector<NoteEvent> events;
    Rng rng(combineSeed(s.seed, voiceIndex + 1));
    const double songBeats = s.seconds() * s.tempo / 60.0;
    // Each call draws one random number and numbers the event by the events before it. Calling it
    // in another order, or skipping a call, changes the velocity and seed of the notes that
    // follow. A humanize of 0.1 varies velocity between 0.9 and 1.1 times.
    auto add = [&](double onset, double gate, int note, double velocity) {
        const double human = 1.0 + v.humanize * rng.uniform(-1.0, 1.0);
        NoteEvent ev{onset, gate, note + v.transpose, std::clamp(velocity * human, 0.0, 1.0),
                     combineSeed(s.seed * 1000 + voiceIndex, events.size() + 1)};
        events.push_back(ev);
    };
    if (v.steps.empty()) {
        // A held chord per chord slot: pads.
        for (std::size_t bar = 0; bar < s.chords.size(); ++bar) {
            if (!barActive(v, static_cast<int>(bar) + 1)) {
                continue;
            }
            const double slotBeats = static_cast<double>(s.meter) / s.chords[bar].size();
            for (std::size_t k = 0; k < s.chords[bar].size(); ++k) {
                const double onset = static_cast<double>(bar) * s.meter + k * slotBeats;
                const auto notes = chordWindowVoicing(s.chords[bar][k], v.low);
                for (int note : notes) {
                    add(onset, slotBeats * v.gate, note, v.velocity);
                }
            }
        }
        return events;
    }
    // Rounds instead of cutting off, so a tiny floating-point shortfall does not lose the last
    // step.
    const auto totalSteps = static_cast<std::size_t>(std::llround(songBeats / v.stepBeats));
    const double stepsPerBar = s.meter / v.stepBeats;
    int hitInBar = 0;
    int lastBar = -1;
    for (std::size_t i = 0; i < totalSteps; ++i) {
        const Step& step = v.steps[i % v.steps.size()];
        const double beat = static_cast<double>(i) * v.stepBeats;
        // The small addition guards against a quotient that lands just below a whole number, which
        // would put the first step of a bar into the one before.
        const int bar = static_cast<int>(std::floor(static_cast<double>(i) / stepsPerBar + 1e-9));
        if (bar != lastBar) {
            // Arp and bass tones are picked by this count, so restarting it makes each bar begin
            // with the first tone again.
            hitInBar = 0;
            lastBar = bar;
        }
        if (step.kind != Step::Hit) {
            continue;
        }
        std::size_t length = 1;
        // Counts the holds after the hit, wrapping round the pattern: "x--." gives a length of 3.
        // The limit stops the search at the length of the song.
        while (length < totalSteps && v.steps[(i + length) % v.steps.size()].kind == Step::Hold) {
            ++length;
        }
        const int hitIndex = hitInBar++;
        if (!barActive(v, bar + 1)) {
            continue;
        }
        double onset = beat;
        if (i % 2 == 1) {
            onset += s.swing * v.stepBeats; // swing delays the off-beats of the grid
        }
        const double gate = static_cast<double>(length) * v.stepBeats * v.gate;
        // Dividing by 0.8 makes a plain 'x' play at the voice's velocity. With a voice at 0.6, 'X'
        // gives 1.0 * 0.6 / 0.8 = 0.75; add() limits anything above 1.
        const double velocity = step.velocity * v.velocity / 0.8;
        // Uses the beat before swing, so a delayed note still takes the chord of its place on the
        // grid.
        const Chord& chord = chordAtBeat(s, beat);
        switch (v.part) {
        case Part::Chord: {
            const auto notes = chordWindowVoicing(chord, v.low);
            for (std::size_t k = 0; k < notes.size(); ++k) {
                // The strum is in seconds per note and is turned into beats: 0.02 at tempo 120
                // delays each further note by 0.04 beats.
                add(onset + v.strum * s.tempo / 60.0 * static_cast<double>(k), gate, notes[k],
                    velocity);
            }
            break;
        }
        case Part::Arp: {
            const auto voiced = chordWindowVoicing(chord, v.low);
            const int tone = v.tones[static_cast<std::size_t>(hitIndex) % v.tones.size()];
            add(onset, gate, pickTone(voiced, tone), velocity);
            break;
        }
        case Part::Bass: {
            const auto voiced = chordRootVoicing(chord, v.low);
            const int tone = v.tones[static_cast<std::size_t>(hitIndex) % v.tones.size()];
            add(onset, gate, pickTone(voiced, tone), velocity);
            break;
        }
        case Part::Melody:
            add(onset, gate, step.note, velocity);
            break;
        case Part::Drum:
            // Drums always ask for note 60. Layers with fixed_pitch ignore it, and others sound at
            // that pitch plus the voice's transpose.
            add(onset, gate, 60, velocity);
            break;
        }
    }
    return events;
}

} // namespace

// Goes over the blocks twice, instruments first, so a song may stand above the instruments it uses
// in the file.
MusicFile parseMusic(std::string_view text, const std::string& file) {
    const auto blocks = parseBlocks(text, file, {{"instrument", "song"}, {"layer", "voice"}});
    MusicFile music;
    for (const Block& b : blocks) {
        if (b.kind != "instrument") {
            continue;
        }
        Fields f(b, file);
        if (b.name.empty()) {
            f.failBlock("'instrument' needs a name");
        }
        if (music.instruments.count(b.name) != 0) {
            f.failBlock("instrument '" + b.name + "' is defined twice");
        }
        Instrument inst;
        inst.name = b.name;
        inst.gain = dbToGain(f.number("level", 0.0));
        f.finish();
        for (const Block& child : b.children) {
            if (child.kind != "layer") {
                failAt(file, child.line, "an instrument holds 'layer' blocks only");
            }
            inst.layers.push_back(parseLayer(child, file, true));
        }
        if (inst.layers.empty()) {
            f.failBlock("an instrument needs at least one 'layer'");
        }
        music.instruments.emplace(b.name, std::move(inst));
    }
    for (const Block& b : blocks) {
        if (b.kind != "song") {
            continue;
        }
        Fields f(b, file);
        Song s;
        s.path = b.name;
        s.line = b.line;
        // Refuses absolute paths and any path containing "..", even in the middle of a name.
        if (s.path.empty() || s.path.front() == '/' || s.path.find("..") != std::string::npos) {
            f.failBlock("'song' needs a relative resource path");
        }
        s.tempo = f.number("tempo", 100.0);
        if (s.tempo < 20.0 || s.tempo > 300.0) {
            f.failBlock("'tempo' must be between 20 and 300 beats a minute");
        }
        s.meter = f.integer("meter", 4);
        if (s.meter < 1 || s.meter > 12) {
            f.failBlock("'meter' must be 1 to 12 beats a bar");
        }
        s.stepBeats = parseStepBeats(f, "step", 0.5);
        s.swing = std::clamp(f.number("swing", 0.0), 0.0, 0.5);
        s.chords = parseChords(f);
        s.peakDb = std::min(0.0, f.number("peak", -2.0));
        // Zero, the default, means no loudness target, and renderSong() then sets the peak only.
        // Positive values are brought down to zero and mean the same.
        s.loudnessDb = std::min(0.0, f.number("loudness", 0.0));
        s.seed = static_cast<std::uint64_t>(f.integer("seed", 1));
        s.master.highpass = f.number("highpass", 30.0);
        s.master.lowpass = f.number("lowpass", 0.0);
        if (const auto v = f.numbers("reverb"); !v.empty()) {
            if (v.size() != 3) {
                f.fail(*f.take("reverb"), "'reverb' needs: mix size damping");
            }
            s.master.reverbMix = v[0];
            s.master.reverbSize = v[1];
            s.master.reverbDamping = v[2];
        }
        if (const auto v = f.numbers("echo"); !v.empty()) {
            if (v.size() != 3) {
                f.fail(*f.take("echo"), "'echo' needs: mix delay_beats feedback");
            }
            s.master.echoMix = v[0];
            // The delay is written in beats and stored in seconds: 0.75 beats at tempo 90 is 0.5.
            // The tempo has to be read and range-checked before this.
            s.master.echoDelay = v[1] * 60.0 / s.tempo;
            s.master.echoFeedback = v[2];
            s.master.echoPingPong = true;
        }
        f.finish();
        for (const Block& child : b.children) {
            if (child.kind != "voice") {
                failAt(file, child.line, "a song holds 'voice' blocks only");
            }
            s.voices.push_back(parseVoice(child, file, music, s.stepBeats));
        }
        if (s.voices.empty()) {
            f.failBlock("a song needs at least one 'voice'");
        }
        music.songs.push_back(std::move(s));
    }
    return music;
}

// The clip is one turn of a loop and is exactly as long as the song, with no room added for tails,
// because those are folded back to the start.
Audio renderSong(const Song& s, int sampleRate) {
    const double sr = sampleRate;
    const auto frames = static_cast<std::size_t>(std::llround(s.seconds() * sr));
    Audio audio;
    audio.channels = 2;
    audio.sampleRate = sampleRate;
    audio.samples.assign(frames * 2, 0.0f);
    std::vector<float> reverbSend(frames, 0.0f), echoSend(frames, 0.0f);
    const double secondsPerBeat = 60.0 / s.tempo;

    for (std::size_t vi = 0; vi < s.voices.size(); ++vi) {
        const Voice& v = s.voices[vi];
        // Maps pan -1..1 to a quarter circle so that the total power stays the same. The factor of
        // root two makes both sides 1.0 in the middle, and 1.41 and 0 at a far end.
        const double angle = (v.pan + 1.0) * std::numbers::pi / 4.0;
        const float gl = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const float gr = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        const float level = static_cast<float>(v.gain * v.instrument->gain);
        for (const NoteEvent& ev : voiceEvents(s, v, vi)) {
            const auto onset =
                static_cast<std::size_t>(std::llround(ev.onsetBeats * secondsPerBeat * sr));
            for (std::size_t li = 0; li < v.instrument->layers.size(); ++li) {
                const Layer& layer = v.instrument->layers[li];
                const double freq = layer.fixedPitch ? layer.freq : midiToHz(ev.note);
                // The final 0 is the period: notes are rendered with their envelope, not as
                // seamless loops. Mixing in the layer index gives each layer of a note its own
                // seed.
                VoiceRequest req{freq, ev.gateBeats * secondsPerBeat, ev.velocity,
                                 combineSeed(ev.seed, li), 0};
                const auto voice = renderVoice(layer, req, sampleRate);
                // Notes ringing past the end of the loop come back in at its start.
                std::size_t n = onset % frames;
                for (std::size_t k = 0; k < voice.size(); ++k, ++n) {
                    // Going back to 0 here works any number of times, so a voice longer than the
                    // whole loop piles up on itself.
                    if (n == frames) {
                        n = 0;
                    }
                    const float x = voice[k] * level;
                    audio.samples[2 * n] += x * gl;
                    audio.samples[2 * n + 1] += x * gr;
                    // The sends are taken after the voice level but before pan, so a voice feeds
                    // the effects equally wherever it sits.
                    reverbSend[n] += x * static_cast<float>(v.reverbSend);
                    echoSend[n] += x * static_cast<float>(v.echoSend);
                }
            }
        }
    }
    // Has to come before the level is set, since filters, reverb and echo all change the peak and
    // the loudness.
    applyMaster(audio, s.master, true, &reverbSend, &echoSend);
    if (s.loudnessDb < 0.0) {
        normalizeLoudness(audio, s.loudnessDb, s.peakDb);
    } else {
        normalizePeak(audio, s.peakDb);
    }
    return audio;
}

} // namespace soundgen
