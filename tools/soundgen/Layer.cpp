/*
 * Turns one layer block into a Layer and renders one copy of it as mono samples. parseLayer pulls
 * keys from a Fields object through small parsers that check each word and report bad input with
 * fail. renderVoice first builds a pitch ratio per sample, then tunes its oscillators against that
 * table, and last runs each sample through source, drive, two filters, envelope and tremolo. A
 * request with a period switches to loop rendering: oscillator pitches and modulation rates are
 * fitted to whole cycles, and a first pass only settles the filter and noise state.
 */
#include "Layer.h"

#include "Notes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace soundgen {

namespace {

// A layer without the key is a sine. Names must match exactly, capitals included. Nothing is
// returned after f.fail, so this relies on fail not coming back, as do the other parsers here.
Wave parseWave(Fields& f) {
    const auto e = f.take("wave");
    if (!e) {
        return Wave::Sine;
    }
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine},         {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"square", Wave::Square},     {"noise", Wave::Noise},       {"pink", Wave::Pink},
        {"brown", Wave::Brown},       {"pluck", Wave::Pluck},       {"fm", Wave::Fm},
        {"partials", Wave::Partials},
    };
    for (const auto& [name, wave] : kWaves) {
        if (e->value == name) {
            return wave;
        }
    }
    f.fail(*e, "unknown wave '" + e->value +
                   "' (sine, triangle, saw, square, noise, pink, brown, pluck, fm, partials)");
}

// The word is passed apart from the entry because one entry can hold many pitches, as in a note
// list; the entry itself only serves the error message.
double pitchOf(Fields& f, const Entry& e, const std::string& word) {
    const auto hz = parsePitchHz(word);
    if (!hz) {
        f.fail(e, "'" + e.key + "' needs a frequency in Hz or a note name like A4, got '" + word +
                      "'");
    }
    return *hz;
}

// "t:v t:v ..." pairs, times ascending.
std::vector<TimePoint> parsePoints(Fields& f, const Entry& e, bool pitchValues) {
    std::vector<TimePoint> points;
    for (const std::string& w : splitWords(e.value)) {
        const auto colon = w.find(':');
        // A missing colon leaves t empty, so the one check below covers both a missing colon and
        // an unreadable time.
        const auto t = colon == std::string::npos ? std::nullopt : parseNumber(w.substr(0, colon));
        if (!t) {
            f.fail(e, "'" + e.key + "' needs time:value pairs, got '" + w + "'");
        }
        const std::string valueWord = w.substr(colon + 1);
        double v = 0.0;
        if (pitchValues) {
            v = pitchOf(f, e, valueWord);
        } else if (const auto n = parseNumber(valueWord)) {
            v = *n;
        } else {
            f.fail(e, "'" + e.key + "' needs time:value pairs, got '" + w + "'");
        }
        // Equal times are allowed and make a sudden step: with 0:0 1:5 1:9 the value nears 5 just
        // before 1 and is 9 from 1 on.
        if (!points.empty() && *t < points.back().time) {
            f.fail(e, "'" + e.key + "' times must not go backwards");
        }
        points.push_back({*t, v});
    }
    // interpolate(), envelopeAt() and parseLayer() call front() or back() on these lists, so an
    // empty result must not get past this point.
    if (points.empty()) {
        f.fail(e, "'" + e.key + "' needs at least one time:value pair");
    }
    return points;
}

// Even "none" needs a cutoff word after it, because parseFilter() counts the words before it looks
// at the type.
FilterType parseFilterType(Fields& f, const Entry& e, const std::string& word) {
    if (word == "lowpass") {
        return FilterType::Lowpass;
    }
    if (word == "highpass") {
        return FilterType::Highpass;
    }
    if (word == "bandpass") {
        return FilterType::Bandpass;
    }
    if (word == "notch") {
        return FilterType::Notch;
    }
    if (word == "none") {
        return FilterType::None;
    }
    f.fail(e, "unknown filter '" + word + "' (lowpass, highpass, bandpass, notch, none)");
}

// A cutoff in Hz, or "3x": three times the note's frequency.
double parseCutoff(Fields& f, const Entry& e, std::string word, bool& relative) {
    // "3x" gives 3.0 with relative set, "800" gives 800.0 with it cleared. The word is a copy, so
    // cutting off the x does not touch the caller's list.
    relative = !word.empty() && word.back() == 'x';
    if (relative) {
        word.pop_back();
    }
    const auto v = parseNumber(word);
    // Zero has to be refused: the sweep in renderVoice() divides by the starting cutoff and raises
    // the ratio to a power.
    if (!v || *v <= 0.0) {
        f.fail(e, "'" + e.key + "' needs a cutoff in Hz or a multiple like 3x, got '" + word + "'");
    }
    return *v;
}

// A missing key returns the default spec, whose type is None. The result is always a whole new
// FilterSpec, so sweep and wobble settings must be added after this call.
FilterSpec parseFilter(Fields& f, const std::string& key) {
    FilterSpec parsed;
    const auto e = f.take(key);
    if (!e) {
        return parsed;
    }
    const auto words = splitWords(e->value);
    if (words.size() < 2 || words.size() > 3) {
        f.fail(*e, "'" + key + "' needs: type cutoff [q]");
    }
    parsed.type = parseFilterType(f, *e, words[0]);
    parsed.cutoff = parseCutoff(f, *e, words[1], parsed.relative);
    if (words.size() == 3) {
        const auto q = parseNumber(words[2]);
        if (!q || *q <= 0.0) {
            f.fail(*e, "'" + key + "' q must be a positive number");
        }
        parsed.q = *q;
    }
    return parsed;
}

// An empty result means the key was absent, and callers then keep the defaults of Layer. That
// works because each caller asks for at least two numbers, so a key that is present either yields
// values or fails.
std::vector<double> needCount(Fields& f, const std::string& key, std::size_t lo, std::size_t hi) {
    const auto e = f.take(key);
    if (!e) {
        return {};
    }
    std::vector<double> out;
    for (const std::string& w : splitWords(e->value)) {
        const auto v = parseNumber(w);
        if (!v) {
            f.fail(*e, "'" + key + "' needs numbers, got '" + w + "'");
        }
        out.push_back(*v);
    }
    if (out.size() < lo || out.size() > hi) {
        f.fail(*e, "'" + key + "' needs " + std::to_string(lo) +
                       (lo == hi ? "" : " to " + std::to_string(hi)) + " numbers");
    }
    return out;
}

// Smooth 0..1 rise used by the envelope segments (exponential-like, exact at both ends).
double easeOut(double x) {
    // A plain exponential would stop at 1 - e^-5, about 0.993, so norm stretches it to reach 1
    // exactly. The rise is steep at first: x = 0.5 already gives about 0.924.
    constexpr double k = 5.0;
    static const double norm = 1.0 / (1.0 - std::exp(-k));
    return (1.0 - std::exp(-k * std::clamp(x, 0.0, 1.0))) * norm;
}

// Needs at least one point and ascending times, which parsePoints() ensures. Before the first
// point and after the last one the end values are held.
double interpolate(const std::vector<TimePoint>& points, double t) {
    if (t <= points.front().time) {
        return points.front().value;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (t < points[i].time) {
            const TimePoint& a = points[i - 1];
            const TimePoint& b = points[i];
            // The divisor cannot be zero: t is at or past a.time and before b.time, so segments of
            // no length are skipped.
            return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
        }
    }
    return points.back().value;
}

// Level while the note is held: a straight rise to 1, then a curved fall to sustain. With attack
// 0.01, decay 0.1 and sustain 0.5, the time 0.06 is halfway down the decay and gives 1 - 0.5 *
// 0.924, about 0.54.
double heldLevel(const Layer& l, double t) {
    if (t < l.attack) {
        return t / l.attack;
    }
    if (l.decay <= 0.0) {
        return 1.0;
    }
    return 1.0 - (1.0 - l.sustain) * easeOut((t - l.attack) / l.decay);
}

// An amp curve takes over completely: the gate is ignored, and the level drops to 0 after the last
// point whatever value that point has.
double envelopeAt(const Layer& l, double t, double gate) {
    if (!l.amp.empty()) {
        return t > l.amp.back().time ? 0.0 : interpolate(l.amp, t);
    }
    if (t <= gate) {
        return heldLevel(l, t);
    }
    if (l.release <= 0.0) {
        return 0.0;
    }
    // The release starts from the level reached at the gate, so a note let go early does not jump.
    // With attack 0.1 and gate 0.05 it falls from 0.5, not from 1.
    return heldLevel(l, gate) * (1.0 - easeOut((t - gate) / l.release));
}

// Rounds a rate to a whole number of cycles in `seconds` (at least one when it is not zero).
double wholeCycles(double rate, double seconds) {
    // 5.3 Hz over 2 seconds is 10.6 cycles, rounded to 11, which gives 5.5 Hz. A zero or negative
    // rate comes back as 0, which the callers treat as off.
    if (rate <= 0.0) {
        return 0.0;
    }
    return std::max(1.0, std::round(rate * seconds)) / seconds;
}

// The phase is counted in cycles, not radians, and is wrapped to stay within 0..1. The frequency
// is in Hz before the pitch ratio of the current sample is applied.
struct Oscillator {
    double phase = 0.0;
    double freq = 0.0;
};

// A Karplus-Strong string: a delay line about one period long starts as noise, and each sample
// read is filtered, damped and written back. Repeating the buffer makes the pitch, and the losses
// on each trip make the sound fade and grow duller.
class PluckString {
public:
    PluckString(double freq, double brightness, double decaySeconds, std::uint64_t seed,
                int sampleRate) {
        // Brightness 0 gives 0.5, an even average of two neighbouring samples and the strongest
        // damping of highs; brightness 1 gives 0.95, which is close to no filtering.
        blend_ = 0.5 + 0.45 * std::clamp(brightness, 0.0, 1.0);
        const double delay = sampleRate / std::max(freq, 20.0);
        const double filterDelay = 1.0 - blend_;
        // The averaging filter itself delays by about 1 - blend_ samples, so that comes off the
        // buffer length. Taking 0.2 more leaves a fraction of 0.2 to 1.2 for the allpass, unless
        // the minimum length of 2 applies. At 44100 Hz, 440 Hz and brightness 0.5, the period is
        // 100.23, the length 99 and the fraction about 0.95.
        const double whole = std::floor(delay - filterDelay - 0.2);
        const std::size_t length = static_cast<std::size_t>(std::max(2.0, whole));
        const double frac = delay - filterDelay - static_cast<double>(length);
        allpass_ = (1.0 - frac) / (1.0 + frac);
        // The signal makes about freq trips a second, so this gain takes it to a thousandth (-60
        // dB) after decaySeconds, before the filter's own losses. 440 Hz and 1.5 s make 660 trips
        // at about 0.9896 each.
        loopGain_ = std::pow(10.0, -3.0 / (std::max(decaySeconds, 0.05) * freq));
        buffer_.resize(length);
        // The pluck: a noise burst, softened for a dull string.
        OnePoleLowpass soften;
        soften.set(400.0 + 9000.0 * brightness * brightness, sampleRate);
        double mean = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            buffer_[i] = soften.process(whiteNoise(seed, i));
            mean += buffer_[i];
        }
        // Both filters in the loop pass a constant offset at full strength, so an offset in the
        // burst would outlast the tone. Subtracting the mean removes it before the peak is scaled
        // to 1.
        mean /= static_cast<double>(length);
        float peak = 1e-6f;
        for (float& s : buffer_) {
            s = static_cast<float>(s - mean);
            peak = std::max(peak, std::fabs(s));
        }
        for (float& s : buffer_) {
            s /= peak;
        }
    }

    float next() {
        const float out = buffer_[pos_];
        const double filtered = blend_ * out + (1.0 - blend_) * prev_;
        prev_ = out;
        // A first-order allpass leaves the loudness of all frequencies alone and only adds the
        // fractional delay a whole-sample buffer cannot give. Without it high notes would be
        // audibly out of tune.
        const double tuned = allpass_ * filtered + apIn_ - allpass_ * apOut_;
        apIn_ = filtered;
        apOut_ = tuned;
        buffer_[pos_] = static_cast<float>(tuned * loopGain_);
        pos_ = pos_ + 1 == buffer_.size() ? 0 : pos_ + 1;
        return out;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    double blend_ = 0.5, prev_ = 0.0, allpass_ = 0.0, apIn_ = 0.0, apOut_ = 0.0, loopGain_ = 1.0;
};

} // namespace

// Several steps depend on earlier ones, so keep the order: freq comes before the keys that measure
// pitch against it, and filter before its sweep and wobble. For an instrument the placement keys
// are not taken and those fields keep their defaults.
Layer parseLayer(const Block& block, const std::string& file, bool instrument) {
    Fields f(block, file);
    Layer l;
    l.wave = parseWave(f);
    if (const auto e = f.take("freq")) {
        l.freq = pitchOf(f, *e, e->value);
    }
    l.fixedPitch = instrument ? f.flag("fixed_pitch", false) : true;
    l.transpose = f.number("transpose", 0.0);
    if (const auto e = f.take("freq_end")) {
        const auto words = splitWords(e->value);
        if (words.size() != 2) {
            f.fail(*e, "'freq_end' needs: frequency seconds");
        }
        const double end = pitchOf(f, *e, words[0]);
        const auto glide = parseNumber(words[1]);
        if (!glide || *glide <= 0.0) {
            f.fail(*e, "'freq_end' glide time must be positive");
        }
        // The glide is stored in semitones against freq: 440 to 880 Hz ends at +12, 440 to 220 at
        // -12. After the glide time interpolate() holds the end pitch.
        l.pitch = {{0.0, 0.0}, {*glide, 12.0 * std::log2(end / l.freq)}};
    }
    // freq_end, bend and freq_points all write l.pitch, so when several are given the last one
    // read here wins.
    if (const auto e = f.take("bend")) {
        l.pitch = parsePoints(f, *e, false);
    }
    if (const auto e = f.take("freq_points")) {
        auto points = parsePoints(f, *e, true);
        // The first point becomes the base frequency, so the curve starts at 0 semitones. Points
        // at 440 and 660 Hz turn into 0 and about 7.02.
        l.freq = points.front().value;
        for (TimePoint& p : points) {
            p.value = 12.0 * std::log2(p.value / l.freq);
        }
        l.pitch = points;
    }
    if (const auto v = needCount(f, "vibrato", 2, 3); !v.empty()) {
        l.vibratoRate = v[0];
        l.vibratoCents = v[1];
        l.vibratoDelay = v.size() > 2 ? v[2] : 0.0;
    }
    if (const auto v = needCount(f, "unison", 2, 2); !v.empty()) {
        l.unison = std::clamp(static_cast<int>(v[0]), 1, 8);
        l.unisonCents = v[1];
    }
    l.pulseWidth = std::clamp(f.number("pulse_width", 0.5), 0.05, 0.95);
    if (const auto v = needCount(f, "fm", 2, 3); !v.empty()) {
        l.fmRatio = v[0];
        l.fmIndex = v[1];
        l.fmDecay = v.size() > 2 ? v[2] : 0.0;
    }
    if (const auto e = f.take("partials")) {
        for (const std::string& w : splitWords(e->value)) {
            Partial p;
            std::vector<double> parts;
            std::size_t pos = 0;
            // The position runs one past the end of the word as its stop mark. The test is <= so
            // that a trailing colon hands one more, empty, piece to parseNumber. "2:0.5:1.2" gives
            // ratio 2, amp 0.5 and decay 1.2.
            while (pos <= w.size()) {
                const auto colon = w.find(':', pos);
                const auto v = parseNumber(
                    w.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos));
                if (!v) {
                    f.fail(*e, "'partials' needs ratio:amp[:decay] words, got '" + w + "'");
                }
                parts.push_back(*v);
                pos = colon == std::string::npos ? w.size() + 1 : colon + 1;
            }
            if (parts.size() < 2 || parts.size() > 3) {
                f.fail(*e, "'partials' needs ratio:amp[:decay] words, got '" + w + "'");
            }
            p.ratio = parts[0];
            p.amp = parts[1];
            p.decay = parts.size() > 2 ? parts[2] : 0.0;
            l.partials.push_back(p);
        }
    }
    if (l.wave == Wave::Partials && l.partials.empty()) {
        f.failBlock("wave = partials needs a 'partials' list");
    }
    if (const auto v = needCount(f, "pluck", 2, 2); !v.empty()) {
        l.pluckBrightness = v[0];
        l.pluckDecay = v[1];
    }
    if (const auto v = needCount(f, "env", 4, 4); !v.empty()) {
        // The floor of half a millisecond keeps the onset a ramp rather than a step and gives
        // heldLevel() a divisor above zero.
        l.attack = std::max(v[0], 0.0005);
        l.decay = std::max(v[1], 0.0);
        l.sustain = std::clamp(v[2], 0.0, 1.0);
        l.release = std::max(v[3], 0.0);
    }
    if (const auto e = f.take("amp")) {
        l.amp = parsePoints(f, *e, false);
    }
    if (!instrument) {
        l.duration = std::max(0.0, f.number("duration", l.duration));
    }
    if (const auto v = needCount(f, "tremolo", 2, 2); !v.empty()) {
        l.tremoloRate = v[0];
        l.tremoloDepth = std::clamp(v[1], 0.0, 1.0);
    }
    l.drive = std::max(0.0, f.number("drive", 0.0));
    // This assignment replaces the whole spec, so it must stay above the filter_sweep and
    // filter_lfo blocks or it would wipe what they set.
    l.filter = parseFilter(f, "filter");
    if (const auto e = f.take("filter_sweep")) {
        const auto words = splitWords(e->value);
        const auto glide = words.size() == 2 ? parseNumber(words[1]) : std::nullopt;
        if (!glide || *glide <= 0.0) {
            f.fail(*e, "'filter_sweep' needs: cutoff seconds");
        }
        l.filter.cutoffEnd = parseCutoff(f, *e, words[0], l.filter.endRelative);
        l.filter.glide = *glide;
    }
    if (const auto v = needCount(f, "filter_lfo", 2, 2); !v.empty()) {
        l.filter.lfoRate = v[0];
        l.filter.lfoOctaves = v[1];
    }
    l.filter2 = parseFilter(f, "filter2");
    l.gain = dbToGain(f.number("level", 0.0));

    if (!instrument) {
        l.start = f.number("start", 0.0);
        if (const auto e = f.take("notes")) {
            for (const std::string& w : splitWords(e->value)) {
                l.notes.push_back(pitchOf(f, *e, w));
            }
        }
        l.noteStep = f.number("note_step", l.noteStep);
        if (const auto v = needCount(f, "repeat", 2, 3); !v.empty()) {
            l.repeat = std::max(1, static_cast<int>(v[0]));
            l.repeatInterval = v[1];
            l.repeatFadeDb = v.size() > 2 ? v[2] : 0.0;
        }
        l.scatter = std::max(0, f.integer("scatter", 0));
        if (const auto v = needCount(f, "jitter", 2, 2); !v.empty()) {
            l.jitterCents = v[0];
            l.jitterDb = v[1];
        }
        l.pan = std::clamp(f.number("pan", 0.0), -1.0, 1.0);
        l.panJitter = std::clamp(f.number("pan_jitter", 0.0), 0.0, 1.0);
        l.seed = static_cast<std::uint64_t>(f.integer("seed", 1));
        l.continuous = f.flag("continuous", false);
        // A plucked string only dies away from its burst, so it has no steady state that could
        // repeat without a seam.
        if (l.continuous && l.wave == Wave::Pluck) {
            f.failBlock("a plucked string cannot be continuous");
        }
    }
    f.finish();
    return l;
}

// Must agree with envelopeAt(), which is silent beyond this time. A shorter length would cut the
// tail off.
double voiceSeconds(const Layer& layer, double gate) {
    if (!layer.amp.empty()) {
        return layer.amp.back().time;
    }
    return gate + layer.release;
}

// The base pitch comes from req.freq; l.freq is not read here, so the caller decides between a
// played note and a fixed pitch. A periodic request ignores whatever has a beginning or an end:
// gate, envelope, pitch curve, vibrato delay, filter sweep, and the decay of FM and partials.
std::vector<float> renderVoice(const Layer& l, const VoiceRequest& req, int sampleRate) {
    const double sr = sampleRate;
    const bool periodic = req.period > 0;
    // The extra sample makes room for the point where the envelope reaches its end: gate 0.2 and
    // release 0.05 at 48000 Hz give 12001 samples.
    const std::size_t length =
        periodic ? req.period
                 : static_cast<std::size_t>(std::ceil(voiceSeconds(l, req.gate) * sr)) + 1;
    const std::size_t total = periodic ? 2 * length : length; // periodic: warm-up pass first
    const double loopSeconds = static_cast<double>(length) / sr;
    const double baseFreq = req.freq * std::pow(2.0, l.transpose / 12.0);

    // In a loop each modulation must return to its starting phase at the seam, so its rate is bent
    // to a whole number of cycles.
    const double vibRate = periodic ? wholeCycles(l.vibratoRate, loopSeconds) : l.vibratoRate;
    const double tremRate = periodic ? wholeCycles(l.tremoloRate, loopSeconds) : l.tremoloRate;
    const double lfoRate = periodic ? wholeCycles(l.filter.lfoRate, loopSeconds) : l.filter.lfoRate;

    // Pitch ratio over the voice, shared by every oscillator.
    std::vector<float> ratio(length);
    double ratioSum = 0.0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / sr;
        double semis = (!periodic && !l.pitch.empty()) ? interpolate(l.pitch, t) : 0.0;
        if (l.vibratoCents != 0.0 && vibRate > 0.0) {
            double depth = 1.0;
            if (!periodic && l.vibratoDelay > 0.0) {
                // Vibrato is absent until the delay has passed and then fades in over the same
                // length again: a delay of 0.3 is full at 0.6 seconds.
                depth = std::clamp((t - l.vibratoDelay) / l.vibratoDelay, 0.0, 1.0);
            }
            semis += depth * l.vibratoCents / 100.0 * sineCycles(vibRate * t);
        }
        ratio[n] = semis == 0.0 ? 1.0f : static_cast<float>(std::exp2(semis / 12.0));
        ratioSum += ratio[n];
    }
    // A periodic voice needs a whole number of cycles per loop for each oscillator.
    auto tuned = [&](double freq) {
        if (!periodic) {
            return freq;
        }
        // An oscillator advances freq * ratioSum / sr cycles in one pass, vibrato included, and
        // that is what gets rounded. For 1000 samples at 44100 Hz with no vibrato, 440 Hz makes
        // 9.98 cycles, becomes 10, and is retuned to 441 Hz.
        const double cycles = std::max(1.0, std::round(freq * ratioSum / sr));
        return cycles * sr / ratioSum;
    };

    std::vector<Oscillator> oscs;
    const int voices = (l.wave == Wave::Noise || l.wave == Wave::Pink || l.wave == Wave::Brown ||
                        l.wave == Wave::Pluck)
                           ? 1
                           : l.unison;
    Rng phaseRng(combineSeed(req.seed, 77));
    for (int v = 0; v < voices; ++v) {
        // Spreads the copies evenly from -1 to 1: three voices with 10 cents sit at -10, 0 and
        // +10. A single voice stays in the middle and avoids dividing by zero.
        const double spread = voices > 1 ? (2.0 * v / (voices - 1) - 1.0) : 0.0;
        Oscillator o;
        o.freq = tuned(baseFreq * std::pow(2.0, spread * l.unisonCents / 1200.0));
        // Random starting phases keep the copies from lining up into one loud peak at the onset.
        o.phase = voices > 1 ? phaseRng.uniform() : 0.0;
        oscs.push_back(o);
    }
    // Detuned copies add up in power rather than in amplitude, hence the square root: four voices
    // are each scaled by 0.5.
    const double unisonNorm = 1.0 / std::sqrt(static_cast<double>(voices));
    Oscillator modulator{0.0, tuned(baseFreq * l.fmRatio)};
    std::vector<Oscillator> partialOscs;
    double partialNorm = 0.0;
    for (const Partial& p : l.partials) {
        partialOscs.push_back({0.0, tuned(baseFreq * p.ratio)});
        partialNorm += std::fabs(p.amp);
    }
    partialNorm = partialNorm > 0.0 ? 1.0 / partialNorm : 1.0;
    std::vector<double> partialFall(l.partials.size(), 1.0);
    for (std::size_t i = 0; i < l.partials.size(); ++i) {
        if (!periodic && l.partials[i].decay > 0.0) {
            // Multiplying by this once a sample gives a fall to 1/e after decay seconds. Loops
            // keep the factor 1, since a fading partial could not meet its own start.
            partialFall[i] = std::exp(-1.0 / (l.partials[i].decay * sr));
        }
    }
    std::vector<double> partialLevel(l.partials.size(), 1.0);

    std::unique_ptr<PluckString> pluck;
    if (l.wave == Wave::Pluck) {
        pluck = std::make_unique<PluckString>(baseFreq, l.pluckBrightness, l.pluckDecay, req.seed,
                                              sampleRate);
    }
    const std::uint64_t noiseSeed = combineSeed(req.seed, 13);
    double pinkB0 = 0.0, pinkB1 = 0.0, pinkB2 = 0.0, brown = 0.0;

    Svf filter1, filter2;
    const double cutoffBase1 = l.filter.relative ? l.filter.cutoff * baseFreq : l.filter.cutoff;
    const double cutoffEnd1 =
        l.filter.endRelative ? l.filter.cutoffEnd * baseFreq : l.filter.cutoffEnd;
    const bool sweeping1 = !periodic && l.filter.cutoffEnd > 0.0;
    const bool moving1 = l.filter.type != FilterType::None &&
                         (sweeping1 || (l.filter.lfoOctaves != 0.0 && lfoRate > 0.0));
    // The sweep moves by equal ratios in equal times: from 400 to 1600 Hz over one second, the
    // halfway point is 800. The wobble then works in octaves around that, so a depth of 1 swings
    // between half and double.
    auto cutoff1At = [&](double t) {
        double c = cutoffBase1;
        if (sweeping1) {
            c *= std::pow(cutoffEnd1 / cutoffBase1, std::min(1.0, t / l.filter.glide));
        }
        if (lfoRate > 0.0) {
            c *= std::exp2(l.filter.lfoOctaves * sineCycles(lfoRate * t));
        }
        return c;
    };
    filter1.set(l.filter.type, cutoff1At(0.0), l.filter.q, sr);
    const double cutoff2 = l.filter2.relative ? l.filter2.cutoff * baseFreq : l.filter2.cutoff;
    filter2.set(l.filter2.type, cutoff2, l.filter2.q, sr);
    // Undoes the drop in level from tanh, so an input of 1 still comes out as 1 for any drive.
    const double driveNorm = l.drive > 0.0 ? 1.0 / std::tanh(l.drive) : 1.0;
    const double fmFall = (!periodic && l.fmDecay > 0.0) ? std::exp(-1.0 / (l.fmDecay * sr)) : 1.0;
    double fmIndex = l.fmIndex;

    std::vector<float> out(length, 0.0f);
    double envFrom = 0.0, envTo = 0.0;
    for (std::size_t n = 0; n < total; ++n) {
        // The noise is looked up by this wrapped index, so both passes of a loop see the same
        // noise and its coloured versions join at the seam.
        const std::size_t idx = periodic ? n % length : n;
        const double t = static_cast<double>(idx) / sr;
        const double r = ratio[idx];
        double x = 0.0;
        switch (l.wave) {
        case Wave::Noise:
            x = whiteNoise(noiseSeed, idx);
            break;
        // Three lowpasses with different corners plus a little raw noise add up to roughly the 3
        // dB per octave slope of pink noise.
        case Wave::Pink: {
            const double w = whiteNoise(noiseSeed, idx);
            pinkB0 = 0.99765 * pinkB0 + w * 0.0990460;
            pinkB1 = 0.96300 * pinkB1 + w * 0.2965164;
            pinkB2 = 0.57000 * pinkB2 + w * 1.0526913;
            x = (pinkB0 + pinkB1 + pinkB2 + w * 0.1848) * 0.25;
            break;
        }
        case Wave::Brown:
            // A running sum of noise that leaks a little each sample; without the leak it would
            // wander off without limit.
            brown = 0.996 * brown + whiteNoise(noiseSeed, idx) * 0.06;
            x = brown * 1.6;
            break;
        case Wave::Pluck:
            x = pluck->next();
            break;
        case Wave::Fm: {
            const double inc = modulator.freq * r / sr;
            modulator.phase += inc;
            modulator.phase -= std::floor(modulator.phase);
            // The index is in radians while phases count cycles, hence the division. The modulator
            // moves once per sample, outside the loop below, so all unison copies share it.
            const double mod = fmIndex / kTwoPi * sineCycles(modulator.phase);
            fmIndex *= fmFall;
            for (Oscillator& o : oscs) {
                o.phase += o.freq * r / sr;
                o.phase -= std::floor(o.phase);
                x += sineCycles(o.phase + mod);
            }
            x *= unisonNorm;
            break;
        }
        case Wave::Partials:
            for (std::size_t i = 0; i < partialOscs.size(); ++i) {
                Oscillator& o = partialOscs[i];
                o.phase += o.freq * r / sr;
                o.phase -= std::floor(o.phase);
                x += l.partials[i].amp * partialLevel[i] * sineCycles(o.phase);
                partialLevel[i] *= partialFall[i];
            }
            x *= partialNorm;
            break;
        default:
            for (Oscillator& o : oscs) {
                // The cap keeps the pitch just under half the sample rate. It also keeps the step
                // below one cycle, so a single subtraction is enough to wrap the phase.
                const double inc = std::min(o.freq * r / sr, 0.49);
                o.phase += inc;
                if (o.phase >= 1.0) {
                    o.phase -= 1.0;
                }
                const double p = o.phase;
                switch (l.wave) {
                case Wave::Sine:
                    x += sineCycles(p);
                    break;
                case Wave::Triangle:
                    x += 1.0 - 4.0 * std::fabs(p - 0.5);
                    break;
                case Wave::Saw:
                    x += 2.0 * p - 1.0 - polyBlep(p, inc);
                    break;
                case Wave::Square: {
                    // Moves the falling edge at pulseWidth to phase 0, where polyBlep expects a
                    // jump. The rising edge at 0 is smoothed with a plus sign and the falling one
                    // with a minus.
                    const double shifted = p + 1.0 - l.pulseWidth;
                    x += (p < l.pulseWidth ? 1.0 : -1.0) + polyBlep(p, inc) -
                         polyBlep(shifted - std::floor(shifted), inc);
                    break;
                }
                default:
                    break;
                }
            }
            x *= unisonNorm;
            break;
        }
        if (l.drive > 0.0) {
            x = std::tanh(l.drive * x) * driveNorm;
        }
        // The filter is recalculated only every 16 samples, which is close enough for slow sweeps
        // and saves a pow and an exp2 per sample.
        if (moving1 && (n & 15) == 0) {
            filter1.set(l.filter.type, cutoff1At(t), l.filter.q, sr);
        }
        float y = filter1.process(static_cast<float>(x));
        y = filter2.process(y);
        if (periodic && n < length) {
            continue; // warm-up pass: filters and noise colour settle into the loop
        }
        double a = l.gain * req.velocity;
        if (!periodic) {
            // The envelope is smooth: evaluate it every 32 samples and interpolate between.
            if ((idx & 31) == 0) {
                envFrom = envelopeAt(l, t, req.gate);
                // The end of this block is the start of the next, so the straight pieces join
                // without steps.
                envTo = envelopeAt(l, t + 32.0 / sr, req.gate);
            }
            a *= envFrom + (envTo - envFrom) * static_cast<double>(idx & 31) / 32.0;
        }
        if (l.tremoloDepth > 0.0 && tremRate > 0.0) {
            // The quarter-cycle offset starts the tremolo at full level. A depth of 0.4 swings the
            // gain between 1.0 and 0.6.
            a *= 1.0 - l.tremoloDepth * 0.5 * (1.0 - sineCycles(tremRate * t + 0.25));
        }
        out[idx] = static_cast<float>(y * a);
    }
    return out;
}

} // namespace soundgen
