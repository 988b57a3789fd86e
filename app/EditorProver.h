#pragma once
// The editor's proof runner: the level checker and the prover's search on the edited level, in
// a forked process of its own (its own process group, so a cancel ends its runs too). The
// child writes its result as JSON into a folder of its own; the editor polls without waiting.

#include <filesystem>
#include <string>
#include <sys/types.h>

#include "editor/ProofJob.h"
#include "tools/prover/ProverBounds.h"

class EditorProver : public editor::ProofRunner {
public:
    // `dataDir`: the game's data (resources, build list, teaching levels, the levels' own
    // prover bounds, which the proof keeps as trufflo_prover --check does). `fixed` bounds
    // go over every level's (a test's small search).
    EditorProver(std::filesystem::path dataDir, int workers, prover::LevelBounds fixed = {});
    ~EditorProver() override;

    bool start(const std::string& sceneText, int level) override;
    std::optional<editor::ProofResult> poll() override;
    void cancel() override;

private:
    void cleanUp();

    std::filesystem::path dataDir_;
    int workers_;
    prover::LevelBounds fixed_;
    pid_t child_ = -1;
    std::filesystem::path dir_;
    std::optional<editor::ProofResult> failed_; // a start that failed, reported on the poll
    int runs_ = 0;
};

// The result as the child writes it and the editor reads it.
std::string proofResultJson(const editor::ProofResult& r);
bool proofResultFromJson(const std::string& text, editor::ProofResult& r);

// Proves `sceneText` as level `level` in this process (the child's work; also for tools that
// run it in a process of their own). `workDir` holds the scene and the runs' files. The search
// keeps the level's bounds from the data folder's prover_bounds.json, `fixed` over them.
editor::ProofResult proveLevelText(const std::filesystem::path& dataDir,
                                   const std::filesystem::path& workDir,
                                   const std::string& sceneText, int level, int workers,
                                   const prover::LevelBounds& fixed, std::string* replayScript);
