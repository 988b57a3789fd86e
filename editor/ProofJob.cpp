/*
 * Drives one proof at a time through Idle, Waiting and Running, and matches checker text to
 * objects. changed records new text and restarts the wait; update, given times from the same
 * clock, starts the runner and later collects its result. The proven text is kept beside the
 * result, so staleness is a plain comparison.
 */
#include "editor/ProofJob.h"

#include <cctype>
#include <regex>

namespace editor {

ProofJob::ProofJob(ProofRunner& runner, int level, double stillSeconds)
    : runner_(runner), level_(level), still_(stillSeconds) {}

ProofJob::~ProofJob() {
    // The runner is held by reference and must outlive the job.
    if (state_ == State::Running)
        runner_.cancel();
}

void ProofJob::changed(const std::string& text, double now) {
    if (text == text_)
        return;
    text_ = text;
    changedAt_ = now;
    if (state_ == State::Running)
        runner_.cancel(); // a proof of a level that is no more
    // Going back to the text last proven needs no new proof, so its result stands and the job goes
    // idle.
    state_ = result_ && resultText_ == text ? State::Idle : State::Waiting;
}

void ProofJob::update(double now) {
    if (state_ == State::Waiting && now - changedAt_ >= still_) {
        runningText_ = text_;
        state_ = State::Running;
        runner_.start(text_, level_); // a start that fails reports why on the poll
    }
    if (state_ != State::Running)
        return;
    std::optional<ProofResult> r = runner_.poll();
    if (!r)
        return;
    result_ = std::move(r);
    resultText_ = runningText_;
    state_ = runningText_ == text_ ? State::Idle : State::Waiting;
}

double ProofJob::dueIn(double now) const {
    if (state_ != State::Waiting)
        return 0;
    const double left = still_ - (now - changedAt_);
    return left > 0 ? left : 0;
}

int findingObject(const std::string& text, const std::vector<std::string>& objectNames) {
    static const std::regex pointer(R"(/objects/(\d+))");
    std::smatch m;
    if (std::regex_search(text, m, pointer)) {
        const int i = std::stoi(m[1].str());
        // An index past the list gives -1 and does not fall back to the names.
        return i < static_cast<int>(objectNames.size()) ? i : -1;
    }
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t i = 0; i < objectNames.size(); ++i) {
        const std::string& n = objectNames[i];
        if (n.empty())
            continue;
        for (size_t at = text.find(n); at != std::string::npos; at = text.find(n, at + 1)) {
            // Digits count as word characters, so peg is not found in peg2.
            const bool before = at == 0 || !isWord(text[at - 1]);
            const bool after = at + n.size() >= text.size() || !isWord(text[at + n.size()]);
            if (before && after)
                return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace editor
