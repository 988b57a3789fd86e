/*
 * Searches level by level of length for winning move sequences and keeps figures for each depth.
 * search() holds one layer of equally long sequences and hands it to a Pool, which plays each in a
 * forked child and brings the result back as JSON through a temporary folder. The results are then
 * counted, and the moments and moves they list become the sequences of the next layer. The parent
 * must leave the world unstepped, because each child starts from the state it has at the fork.
 */
#include "tools/prover/Search.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/prover/ProverWorld.h"

namespace prover {

// Sums depths 0 up to and including `fewest`. With won counts of 0, 0, 3 and fewest 2 it gives 3;
// with fewest at -1 the loop does not run and the sum is 0.
int SearchReport::winsUpToFewest() const {
    int n = 0;
    for (int d = 0; d <= fewest && d < static_cast<int>(depths.size()); ++d)
        n += depths[d].won;
    return n;
}

// Sequences that could not be played are kept in `invalid`, so they do not swell this sum.
int SearchReport::triedUpToFewest() const {
    int n = 0;
    for (int d = 0; d <= fewest && d < static_cast<int>(depths.size()); ++d)
        n += depths[d].tried;
    return n;
}

int SearchReport::lostUpToFewest() const {
    int n = 0;
    for (int d = 0; d <= fewest && d < static_cast<int>(depths.size()); ++d)
        n += depths[d].lost;
    return n;
}

namespace {

// One sequence to play and what came of it. Pool::run fills in `result`, and search() reads its
// moments to build the longer sequences.
struct Node {
    std::vector<Step> sequence;
    JobResult result;
};

// Runs every sequence of `batch`, `workers` at once, each in a forked copy of `world`.
class Pool {
public:
    Pool(ProverWorld& world, int workers, JobOptions options)
        : world_(world), workers_(workers), options_(options) {
        // The random number sets pools of the same process apart, since the process id alone would
        // give them one folder.
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("trufflo-prover-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~Pool() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Refills a free slot as soon as a child ends and returns when the whole batch is through.
    // Children end in no fixed order, so `running` maps each pid to its place in the batch;
    // results land at that place and the layer keeps its order.
    void run(std::vector<Node>& batch) {
        std::map<pid_t, size_t> running;
        size_t next = 0;
        while (next < batch.size() || !running.empty()) {
            while (next < batch.size() && static_cast<int>(running.size()) < workers_) {
                const pid_t pid = start(batch[next].sequence, next);
                // A failed fork marks this sequence invalid and goes on to the next; it is not
                // tried again.
                if (pid < 0) {
                    batch[next].result.valid = false;
                    batch[next].result.fault = "cannot start a run";
                    ++next;
                    continue;
                }
                running[pid] = next++;
            }
            int status = 0;
            const pid_t done = ::waitpid(-1, &status, 0);
            if (done < 0)
                break;
            auto it = running.find(done);
            if (it == running.end())
                continue;
            finish(batch[it->second], it->second, status);
            running.erase(it);
        }
    }

private:
    std::filesystem::path resultFile(size_t i) const {
        return dir_ / ("run-" + std::to_string(i) + ".json");
    }

    pid_t start(const std::vector<Step>& sequence, size_t i) {
        // Text still buffered at the fork would be copied into the child and printed a second time
        // by the child's own flush.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        // The child: a save file of its own, one run, its result in a file, and out without
        // running the parent's destructors.
        world_.useSaveFile(dir_ / ("save-" + std::to_string(i) + ".db"));
        const JobResult r = runJob(world_, sequence, options_);
        {
            // The inner scope closes the stream, and so writes the file out, before _exit, which
            // runs no destructors.
            std::ofstream out(resultFile(i));
            out << toJson(r);
        }
        std::fflush(nullptr);
        ::_exit(0);
    }

    // A result counts only if the child exited by itself with status 0 and its JSON parses.
    // Otherwise the node is reset first, so no half-read fields stay in it.
    void finish(Node& node, size_t i, int status) {
        std::ifstream in(resultFile(i));
        std::ostringstream s;
        s << in.rdbuf();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fromJson(s.str(), node.result)) {
            node.result = {};
            node.result.valid = false;
            node.result.fault = "the run crashed";
        }
        // Errors are ignored, since a crashed run may have left neither file behind.
        std::error_code ec;
        std::filesystem::remove(resultFile(i), ec);
        std::filesystem::remove(dir_ / ("save-" + std::to_string(i) + ".db"), ec);
    }

    ProverWorld& world_;
    int workers_;
    JobOptions options_;
    std::filesystem::path dir_;
};

} // namespace

SearchReport search(ProverWorld& world, int level, const SearchOptions& o) {
    const auto t0 = std::chrono::steady_clock::now();
    SearchReport report;
    report.level = level;
    Pool pool(world, o.workers, o.job);

    std::vector<Node> layer(1); // depth 0: no move at all
    // Set once the run limit cuts a layer short. That layer is still played, but it is the last
    // one and the report is not `finished`.
    bool bounded = false;
    for (int depth = 0; depth <= o.maxDepth && !layer.empty(); ++depth) {
        // With 3990 runs done, a limit of 4000 and a layer of 50, the first 10 sequences are kept
        // and played.
        if (report.runs + static_cast<int>(layer.size()) > o.maxRuns) {
            layer.resize(static_cast<size_t>(std::max(0, o.maxRuns - report.runs)));
            bounded = true;
        }
        pool.run(layer);
        report.runs += static_cast<int>(layer.size());
        DepthFigures fig;
        for (const Node& n : layer) {
            if (!n.result.valid) {
                ++fig.invalid;
                continue;
            }
            ++fig.tried;
            if (n.result.outcome == Outcome::Won) {
                ++fig.won;
                // The strict comparison keeps the earlier sequence when two wins take the same
                // number of frames.
                if (report.best.outcome != Outcome::Won || n.result.frame < report.best.frame)
                    report.best = n.result;
            } else if (n.result.outcome == Outcome::Lost) {
                ++fig.lost;
            }
        }
        report.depths.push_back(fig);
        if (o.verbose)
            for (const Node& n : layer) {
                std::printf("  [%d]", depth);
                for (size_t i = 0; i < n.result.labels.size(); ++i)
                    std::printf(" %s @%llu;", n.result.labels[i].c_str(),
                                static_cast<unsigned long long>(n.result.moveFrames[i]));
                std::printf(" -> %s at %llu%s%s\n", outcomeName(n.result.outcome),
                            static_cast<unsigned long long>(n.result.frame),
                            n.result.valid ? "" : " (not possible: ",
                            n.result.valid ? "" : (n.result.fault + ")").c_str());
                for (const auto& m : n.result.moments) {
                    std::printf("      moment @%llu (%s):",
                                static_cast<unsigned long long>(m.frame), m.why.c_str());
                    for (const auto& mv : m.moves)
                        std::printf(" [%s]", mv.c_str());
                    std::printf("\n");
                }
            }
        if (fig.won > 0 && report.fewest < 0)
            report.fewest = depth;
        // Enough once a win is found, and "doing nothing" and "one move" are both answered.
        if (report.fewest >= 0 && depth >= 1) {
            report.finished = !bounded;
            break;
        }
        if (bounded)
            break;
        // The next depth: each undecided sequence followed by each move at each moment after
        // its last move, in depth-first order. A lost run goes on too: its moments all come
        // before the loss, so a level whose clock runs out (waiting loses) is still searched.
        std::vector<Node> deeper;
        for (const Node& n : layer) {
            if (!n.result.valid || n.result.outcome == Outcome::Won)
                continue;
            // A step is stored as a moment's index and a place in that moment's move list. Three
            // moments with two moves each give six children. The numbers mean the same in the
            // child's run only because the world plays alike each time.
            for (size_t m = 0; m < n.result.moments.size(); ++m)
                for (size_t k = 0; k < n.result.moments[m].moves.size(); ++k) {
                    Node child;
                    child.sequence = n.sequence;
                    child.sequence.push_back({n.result.moments[m].index, static_cast<int>(k)});
                    deeper.push_back(std::move(child));
                }
        }
        layer = std::move(deeper);
        // An empty layer means there is nothing left to extend, so the search is as complete here
        // as at the depth limit.
        if (depth == o.maxDepth || layer.empty())
            report.finished = !bounded;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return report;
}

} // namespace prover
