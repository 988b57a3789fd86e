/*
 * Funnels the four level functions through deliver, which, under one mutex, hands a message to the
 * live captures and then to a spdlog logger. That logger is built on first use with a stderr sink,
 * and setFile adds or removes a file sink on it.
 */
#include "engine/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> fileSink;
    std::vector<Capture*> captures;
    Level level = Level::Info;
};

State& state() {
    static State s;
    if (!s.logger) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("trufflo", console);
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // The logger itself lets debug through, so State::level alone decides what is written.
        s.logger->set_level(spdlog::level::debug);
    }
    return s;
}

spdlog::level::level_enum toSpd(Level l) {
    switch (l) {
    case Level::Debug:
        return spdlog::level::debug;
    case Level::Info:
        return spdlog::level::info;
    case Level::Warn:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

} // namespace

void deliver(Level level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Captures are fed before the level check, so they also see lines that are too low to be
    // written.
    for (Capture* c : s.captures)
        c->lines_.emplace_back(message);
    if (level < s.level)
        return;
    s.logger->log(toSpd(level), "{}", message);
    // Flushed at once so that a warning or error is not left in a buffer if the program dies.
    if (level >= Level::Warn)
        s.logger->flush();
}

void debug(std::string_view m) {
    deliver(Level::Debug, m);
}
void info(std::string_view m) {
    deliver(Level::Info, m);
}
void warn(std::string_view m) {
    deliver(Level::Warn, m);
}
void error(std::string_view m) {
    deliver(Level::Error, m);
}

void setLevel(Level level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.level = level;
}

void setFile(const std::filesystem::path& file) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    // The previous file's sink goes first, so a second call switches files instead of writing to
    // both.
    if (s.fileSink)
        sinks.erase(std::remove(sinks.begin(), sinks.end(), s.fileSink), sinks.end());
    s.fileSink.reset();
    if (file.empty())
        return;
    try {
        std::filesystem::create_directories(file.parent_path());
        s.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
        s.fileSink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        sinks.push_back(s.fileSink);
    } catch (const std::exception& e) {
        // Goes straight to the logger: deliver would lock the mutex already held here. Logging
        // carries on without a file.
        s.logger->warn("log file {} cannot be opened: {}", file.string(), e.what());
    }
}

Capture::Capture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

Capture::~Capture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Removal by pointer lets captures end in any order.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

bool Capture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int Capture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

} // namespace engine::log
