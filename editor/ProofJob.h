#pragma once
// The background proof of the level being edited. Whenever the level changes the job waits
// until it has been still for a moment, then hands its text to a runner (a process of its own:
// the prover steps whole game worlds, which must never hold up the editor's frames) and polls
// it each frame. A change while a proof runs cancels it and the wait starts again. The last
// finished result stays on show, marked stale, until the next one comes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor {

// One fault or warning of the level checker, with the object it names (-1: the level as a
// whole), found from the JSON pointer ("/objects/N") or the object's name in its text.
struct CheckFinding {
    bool fault = true;
    int object = -1;
    std::string text;
};

struct ProofResult {
    bool loaded = true;  // false: the level could not be opened (see `error`)
    std::string error;   // why not
    bool checked = true; // the checker found no fault
    std::vector<CheckFinding> findings;
    bool finished = false;             // every sequence up to the depth searched was tried
    int fewest = -1;                   // -1: no win found
    int wins = 0, tried = 0, lost = 0; // up to the fewest
    bool teaching = false;             // a teaching level: one move may win
    bool nothingWins = false;
    bool oneMoveWins = false;
    std::string shortestWin; // the moves of the quickest shortest win
    std::string replay;      // its pointer script (JSON), as the shipped replays are written
    int runs = 0;
    double seconds = 0;
    // Proven as the shipped levels must be: the checker content, a win, not by doing nothing,
    // not by one move but on a teaching level.
    bool proven() const {
        return loaded && checked && fewest >= 0 && !nothingWins && (teaching || !oneMoveWins);
    }
};

// Runs one proof at a time.
class ProofRunner {
public:
    virtual ~ProofRunner() = default;
    // Starts proving level `level` (its build index) given as scene text; false when it cannot
    // start (the result then says why on the next poll).
    virtual bool start(const std::string& sceneText, int level) = 0;
    // The result once the proof finished; nullopt while it runs.
    virtual std::optional<ProofResult> poll() = 0;
    // Stops a running proof (nothing when none runs).
    virtual void cancel() = 0;
};

class ProofJob {
public:
    enum class State { Idle, Waiting, Running };

    ProofJob(ProofRunner& runner, int level, double stillSeconds);
    ~ProofJob();

    // The level is now `text` (called on every edit; the same text again changes nothing).
    void changed(const std::string& text, double now);
    // Called every frame: starts a proof once the level has been still long enough, collects
    // a finished one.
    void update(double now);

    State state() const { return state_; }
    // The last finished result (nullopt before the first).
    const std::optional<ProofResult>& result() const { return result_; }
    // The result is of another text than the level's now (or a proof is due or running).
    bool stale() const { return !result_ || resultText_ != text_; }
    // Seconds until a waiting proof starts.
    double dueIn(double now) const;

private:
    ProofRunner& runner_;
    int level_;
    double still_;
    State state_ = State::Idle;
    std::string text_;        // the level now
    std::string runningText_; // the text being proven
    std::string resultText_;  // the text of `result_`
    double changedAt_ = 0;
    std::optional<ProofResult> result_;
};

// The object a checker line names: "/objects/N" in it, else the first object whose name
// appears in it as a whole word (a rock's outline lines start with its name); -1 for none.
int findingObject(const std::string& text, const std::vector<std::string>& objectNames);

} // namespace editor
