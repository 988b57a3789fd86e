// trufflo_soundgen: renders the game's sound effects (presets.txt) and music loops (music.txt)
// into 16-bit 44.1 kHz WAV files under an output folder, one file per resource path.

#include "BlockFile.h"
#include "Music.h"
#include "SoundPreset.h"
#include "Wav.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// An empty only list selects every path, and jobs == 0 means the thread count comes from the
// hardware.
struct Options {
    std::string presets;
    std::string music;
    std::string out;
    std::string stamp;
    std::vector<std::string> only;
    unsigned jobs = 0;
    bool quiet = false;
};

void usage() {
    std::fprintf(stderr,
                 "usage: trufflo_soundgen --presets FILE --music FILE --out DIR\n"
                 "                        [--stamp FILE] [--only PATH]... [--jobs N] [--quiet]\n");
}

// Returns false for an unknown flag, a missing value, no output folder or no input file at all;
// main then prints the usage and exits with 2. One of presets and music is enough.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--quiet") {
            o.quiet = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--presets") {
            o.presets = value;
        } else if (flag == "--music") {
            o.music = value;
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--stamp") {
            o.stamp = value;
        } else if (flag == "--only") {
            o.only.push_back(value);
        } else if (flag == "--jobs") {
            // atoi gives 0 for text that is no number, so "--jobs 0" and "--jobs abc" both become
            // 1 and never the 0 that means automatic.
            o.jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
        } else {
            return false;
        }
    }
    return !o.out.empty() && (!o.presets.empty() || !o.music.empty());
}

// The render closure refers to a preset or song owned by main, so those vectors must outlive the
// jobs and must not be resized once jobs exist.
struct Job {
    std::string path;
    double weight = 0.0; // rough cost, so the long songs start first
    std::function<soundgen::Audio()> render;
};

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        usage();
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<soundgen::SoundPreset> sounds;
    soundgen::MusicFile music;
    try {
        if (!opt.presets.empty()) {
            sounds = soundgen::parseSoundPresets(soundgen::readTextFile(opt.presets), opt.presets);
        }
        if (!opt.music.empty()) {
            music = soundgen::parseMusic(soundgen::readTextFile(opt.music), opt.music);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trufflo_soundgen: %s\n", e.what());
        return 1;
    }

    auto wanted = [&](const std::string& path) {
        return opt.only.empty() ||
               std::find(opt.only.begin(), opt.only.end(), path) != opt.only.end();
    };
    std::vector<Job> jobs;
    for (const auto& s : sounds) {
        if (wanted(s.path)) {
            // A 3 s stereo preset weighs 6; one without a fixed length counts as 1, since its real
            // duration is not known yet.
            jobs.push_back({s.path, s.length > 0 ? s.length * s.channels : 1.0,
                            [&s] { return soundgen::renderSound(s); }});
        }
    }
    for (const auto& song : music.songs) {
        // Two jobs with one path would write the same output and temporary file, perhaps at the
        // same moment, so the run stops before rendering anything.
        for (const auto& j : jobs) {
            if (j.path == song.path) {
                std::fprintf(stderr, "trufflo_soundgen: %s:%d: '%s' is also a sound preset\n",
                             opt.music.c_str(), song.line, song.path.c_str());
                return 1;
            }
        }
        if (wanted(song.path)) {
            jobs.push_back(
                {song.path, song.seconds() * 40.0, [&song] { return soundgen::renderSong(song); }});
        }
    }
    // Heaviest first keeps a long song from starting last while the other threads sit idle. Equal
    // weights keep their file order.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.weight > b.weight; });

    const std::filesystem::path outDir(opt.out);
    // Both vectors get their full size before the threads start, so each worker writes only the
    // slots of its own jobs and needs no lock.
    std::vector<double> seconds(jobs.size(), 0.0);
    std::vector<std::string> errors(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker, and a worker ends when its
        // index is past the last job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception leaving a thread function would end the whole program, so it is kept as
            // text and the worker goes on with the next job.
            try {
                const soundgen::Audio audio = jobs[i].render();
                seconds[i] = audio.seconds();
                soundgen::writeWav16(outDir / (jobs[i].path + ".wav"), audio);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    unsigned threads = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    // No more threads than jobs: 8 cores and 3 jobs give 3 threads. An empty job list still gives
    // 1.
    threads =
        std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the main thread runs the worker too; 4 threads means 3 are
    // created here.
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    // The results may be read only after every thread has joined.
    for (auto& t : pool) {
        t.join();
    }

    int failed = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!errors[i].empty()) {
            std::fprintf(stderr, "trufflo_soundgen: %s: %s\n", jobs[i].path.c_str(),
                         errors[i].c_str());
            ++failed;
        } else if (!opt.quiet) {
            std::printf("%7.3f s  %s.wav\n", seconds[i], jobs[i].path.c_str());
        }
    }
    // Any failure returns before the stamp is written, though the files that did succeed stay in
    // the output folder.
    if (failed != 0) {
        return 1;
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("trufflo_soundgen: %zu files in %.2f s on %u threads\n", jobs.size(), took,
                threads);
    if (!opt.stamp.empty()) {
        std::ofstream stamp(opt.stamp, std::ios::trunc);
        for (const auto& j : jobs) {
            stamp << j.path << ".wav\n";
        }
        if (!stamp) {
            std::fprintf(stderr, "trufflo_soundgen: cannot write %s\n", opt.stamp.c_str());
            return 1;
        }
    }
    return 0;
}
