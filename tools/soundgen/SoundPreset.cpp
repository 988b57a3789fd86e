/*
 * Reads sound presets from block text and renders a preset into a sample buffer. Parsing fills one
 * preset per sound block with its master settings and layers, checking the rules that rendering
 * relies on. Rendering places copies of each layer in time, mixes their voices into mono or
 * interleaved stereo, runs the master effects and normalises the peak last. Loops wrap whatever
 * passes the end back to the start, while one-shots are cut there and faded. Random placement
 * draws on seeds held in the layers.
 */
#include "SoundPreset.h"

#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

void readMaster(Fields& f, MasterEffects& m) {
    m.highpass = f.number("highpass", 0.0);
    m.lowpass = f.number("lowpass", 0.0);
    // Without a 'reverb' or 'echo' entry the matching fields of `m` keep the values they came
    // with.
    if (const auto v = f.numbers("reverb"); !v.empty()) {
        if (v.size() != 3) {
            f.fail(*f.take("reverb"), "'reverb' needs: mix size damping");
        }
        m.reverbMix = v[0];
        m.reverbSize = v[1];
        m.reverbDamping = v[2];
    }
    if (const auto v = f.numbers("echo"); !v.empty()) {
        if (v.size() != 3) {
            f.fail(*f.take("echo"), "'echo' needs: mix delay_seconds feedback");
        }
        m.echoMix = v[0];
        // A delay of zero or less becomes one millisecond.
        m.echoDelay = std::max(v[1], 0.001);
        m.echoFeedback = v[2];
    }
    m.echoPingPong = f.flag("ping_pong", false);
}

// Equal-power pan: -1 left, 0 centre, 1 right.
void panGains(double pan, float& left, float& right) {
    // Maps pan -1..1 to an angle of 0..pi/2. The sqrt2 factor makes both gains 1 at the centre;
    // hard left gives about 1.414 and 0, so the sum of squares stays 2.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
}

// One copy of a layer's note, ready to render: onset in seconds, with jitter already worked into
// frequency, gain and pan.
struct Instance {
    double onset = 0.0;
    double freq = 440.0;
    double gain = 1.0;
    double pan = 0.0;
    std::uint64_t seed = 1;
};

// Yields one instance per anchor, note and repeat: 2 anchors, 3 notes and 2 repeats make 12. The
// order of the random draws matters, as moving one changes the values the later ones receive.
std::vector<Instance> expand(const Layer& l, std::size_t layerIndex, double spanSeconds) {
    std::vector<double> anchors;
    Rng rng(combineSeed(l.seed, layerIndex * 7919 + 1));
    if (l.scatter > 0) {
        const double from = l.start;
        // A start beyond the span collapses the range, putting the scattered copies at `start`.
        const double to = std::max(from, spanSeconds);
        for (int i = 0; i < l.scatter; ++i) {
            anchors.push_back(rng.uniform(from, to));
        }
        std::sort(anchors.begin(), anchors.end());
    } else {
        anchors.push_back(l.start);
    }
    const std::vector<double> notes = l.notes.empty() ? std::vector<double>{l.freq} : l.notes;
    std::vector<Instance> out;
    for (double anchor : anchors) {
        // One random draw per placed copy, so its notes and repeats stay together.
        const double cents = l.jitterCents * rng.uniform(-1.0, 1.0);
        const double db = l.jitterDb * rng.uniform(-1.0, 1.0);
        const double pan = l.pan + l.panJitter * rng.uniform(-1.0, 1.0);
        for (std::size_t k = 0; k < notes.size(); ++k) {
            for (int r = 0; r < l.repeat; ++r) {
                Instance in;
                // With a noteStep of 0.1 and a repeatInterval of 0.5, the second note's first
                // repeat lands 0.6 s after the anchor.
                in.onset = anchor + static_cast<double>(k) * l.noteStep + r * l.repeatInterval;
                in.freq = notes[k] * std::pow(2.0, cents / 1200.0);
                in.gain = dbToGain(db - r * l.repeatFadeDb);
                in.pan = pan;
                // The running count gives each copy its own seed input, so the copies aren't all
                // rendered from the same one.
                in.seed = combineSeed(l.seed + layerIndex * 131, out.size() + 1);
                out.push_back(in);
            }
        }
    }
    return out;
}

} // namespace

std::vector<SoundPreset> parseSoundPresets(std::string_view text, const std::string& file) {
    const auto blocks = parseBlocks(text, file, {{"sound"}, {"layer"}});
    std::vector<SoundPreset> presets;
    for (const Block& b : blocks) {
        Fields f(b, file);
        SoundPreset p;
        p.path = b.name;
        p.line = b.line;
        // The checks below count on failBlock not returning: front() on an empty path would be
        // undefined.
        if (p.path.empty()) {
            f.failBlock("'sound' needs a resource path, e.g. 'sound Sounds/clickBut'");
        }
        if (p.path.front() == '/' || p.path.find("..") != std::string::npos) {
            f.failBlock("the resource path must be relative and stay inside the resources");
        }
        for (const SoundPreset& other : presets) {
            if (other.path == p.path) {
                f.failBlock("'" + p.path + "' is already defined at line " +
                            std::to_string(other.line));
            }
        }
        // Zero stands for no fixed length; renderSound then derives one from the layers.
        p.length = std::max(0.0, f.number("length", 0.0));
        p.loop = f.flag("loop", false);
        p.channels = f.integer("channels", 1);
        if (p.channels != 1 && p.channels != 2) {
            f.failBlock("'channels' must be 1 or 2");
        }
        p.peakDb = std::min(0.0, f.number("peak", -1.0));
        readMaster(f, p.master);
        f.finish();
        // The length sets the period at which a loop wraps, so it can't be derived from the
        // layers.
        if (p.loop && p.length <= 0.0) {
            f.failBlock("a loop needs a 'length'");
        }
        if (b.children.empty()) {
            f.failBlock("a sound needs at least one 'layer'");
        }
        for (const Block& child : b.children) {
            p.layers.push_back(parseLayer(child, file, false));
            if (p.layers.back().continuous && !p.loop) {
                failAt(file, child.line, "'continuous' layers need 'loop = yes' on the sound");
            }
        }
        presets.push_back(std::move(p));
    }
    return presets;
}

Audio renderSound(const SoundPreset& p, int sampleRate) {
    const double sr = sampleRate;
    // Where every copy of every layer sounds.
    std::vector<std::vector<Instance>> placed;
    double extent = 0.0;
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const Layer& l = p.layers[i];
        // Continuous layers get an empty list so that `placed` keeps the same indices as p.layers.
        // Without a fixed length, scattered copies spread up to the 1 s mark.
        placed.push_back(l.continuous ? std::vector<Instance>{}
                                      : expand(l, i, p.length > 0.0 ? p.length : 1.0));
        for (const Instance& in : placed.back()) {
            extent = std::max(extent, in.onset + voiceSeconds(l, l.duration));
        }
    }
    double seconds = p.length;
    if (seconds <= 0.0) {
        // The derived length runs to the end of the latest voice, plus room for the master effects
        // to ring out.
        seconds = extent + masterTailSeconds(p.master);
    }
    const std::size_t frames = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * sr));
    Audio audio;
    audio.channels = p.channels;
    audio.sampleRate = sampleRate;
    audio.samples.assign(frames * p.channels, 0.0f);

    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const Layer& l = p.layers[i];
        if (l.continuous) {
            // A continuous voice spans the whole buffer; the mixing loop reads `frames` samples
            // from it, so renderVoice must return at least that many.
            VoiceRequest req{l.freq, 0.0, 1.0, combineSeed(l.seed, i), frames};
            const auto voice = renderVoice(l, req, sampleRate);
            float gl = 1.0f, gr = 1.0f;
            panGains(l.pan, gl, gr);
            for (std::size_t n = 0; n < frames; ++n) {
                // Mono output ignores the pan gains.
                if (p.channels == 1) {
                    audio.samples[n] += voice[n];
                } else {
                    audio.samples[2 * n] += voice[n] * gl;
                    audio.samples[2 * n + 1] += voice[n] * gr;
                }
            }
            continue;
        }
        for (const Instance& in : placed[i]) {
            VoiceRequest req{in.freq, l.duration, in.gain, in.seed, 0};
            const auto voice = renderVoice(l, req, sampleRate);
            float gl = 1.0f, gr = 1.0f;
            panGains(in.pan, gl, gr);
            const auto onset = static_cast<long long>(std::llround(in.onset * sr));
            for (std::size_t k = 0; k < voice.size(); ++k) {
                long long n = onset + static_cast<long long>(k);
                // In a loop of 1000 frames, sample 20 of a voice starting at 990 lands on frame
                // 10. A negative remainder is shifted up, so -5 becomes 995.
                if (p.loop) {
                    n %= static_cast<long long>(frames);
                    n = n < 0 ? n + static_cast<long long>(frames) : n;
                } else if (n < 0 || n >= static_cast<long long>(frames)) {
                    continue;
                }
                const auto at = static_cast<std::size_t>(n);
                if (p.channels == 1) {
                    audio.samples[at] += voice[k];
                } else {
                    audio.samples[2 * at] += voice[k] * gl;
                    audio.samples[2 * at + 1] += voice[k] * gr;
                }
            }
        }
    }

    // The effects run before the trim below, so their tail counts as sound when the silent end is
    // sought.
    applyMaster(audio, p.master, p.loop);

    if (!p.loop) {
        // Trim the silent end of a one-shot, then fade its last milliseconds so nothing clicks.
        const float peak = peakOf(audio);
        const float floor = peak * 0.001f; // -60 dB
        std::size_t last = audio.frames();
        while (last > 1) {
            bool quiet = true;
            for (int c = 0; c < p.channels; ++c) {
                // A frame is quiet only if every channel is below the floor. In a fully silent
                // buffer the floor is 0 and nothing is below it, so nothing is trimmed.
                quiet = quiet && std::fabs(audio.samples[(last - 1) * p.channels + c]) < floor;
            }
            // A fixed length is kept even when its end is silent.
            if (!quiet || p.length > 0.0) {
                break;
            }
            --last;
        }
        // The fade lasts 8 ms, or 352 frames at 44100 Hz, and less if the sound is shorter.
        const std::size_t fade = std::min<std::size_t>(last, static_cast<std::size_t>(0.008 * sr));
        audio.samples.resize(last * p.channels);
        for (std::size_t k = 0; k < fade; ++k) {
            // `k` counts back from the end, so the last frame gets gain 0 and earlier ones rise
            // towards 1.
            const float g = static_cast<float>(k) / static_cast<float>(fade);
            for (int c = 0; c < p.channels; ++c) {
                audio.samples[(last - 1 - k) * p.channels + c] *= g;
            }
        }
    }
    // Comes after the trim and fade so that the level is set on the samples actually returned.
    normalizePeak(audio, p.peakDb);
    return audio;
}

} // namespace soundgen
