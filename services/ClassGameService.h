#pragma once
// The local game service: a local player who signs in, incremental achievements and one or more
// leaderboards, all kept in the save file. Completion answers are given on the main thread one
// frame after the request, like a real service's. Lives on a persistent object "GameService"
// made on first use.
//
// Saved keys (all its own):
//   "GS_PLAYER_NAME"      string: the local player's name ("Player" when absent)
//   "GS_SIGNED_IN_ONCE"   int flag: the player has signed in at least once
//   "GS_ACHI_" + id       int: steps reported so far to achievement id
//   "GS_SCORE_" + id      int: best score reported to leaderboard id

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassGameService : public engine::Behaviour {
public:
    inline static const std::string GS_PLAYER_NAME = "GS_PLAYER_NAME";
    inline static const std::string GS_SIGNED_IN_ONCE = "GS_SIGNED_IN_ONCE";
    inline static const std::string GS_ACHI = "GS_ACHI_";
    inline static const std::string GS_SCORE = "GS_SCORE_";

    // False makes every sign-in fail (no service on this machine); tests switch it.
    static bool IsAvailable;

    static ClassGameService& Instance();
    static bool isActivated();
    static bool isSignedIn();
    // Forgets the sign-in (program start state); the saved data stays.
    static void resetSession();

    static void activate();
    static void authenticate(std::function<void(bool)> done);
    static std::string userName();
    // Ids of the achievements with at least one reported step.
    static void loadAchievements(std::function<void(std::vector<std::string>)> done);
    static void incrementAchievement(const std::string& id, int steps,
                                     std::function<void(bool)> done);
    static void reportScore(const std::string& leaderboardId, int score,
                            std::function<void(bool)> done);
    static int achievementSteps(const std::string& id);
    static int bestScore(const std::string& leaderboardId);

    static void showAchievementsUI();
    static void showLeaderboardUI(const std::string& leaderboardId);

    void update() override;
    void awake() override;

    static void registerType(engine::Registry& registry);

private:
    struct Pending {
        uint64_t requestedAt;
        std::function<void()> answer;
    };
    void answerLater(std::function<void()> answer);

    std::vector<Pending> pending_;
    uint64_t updates_ = 0;

    static engine::Ref<ClassGameService> m_Instance;
    static bool activated_;
    static bool signedIn_;
};
