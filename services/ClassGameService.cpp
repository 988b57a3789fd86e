/*
 * Plays the part of an online game service locally: requests are queued on one shared object,
 * answered from its update(), and the results are kept in Prefs. The order is activate(), then
 * authenticate(), then the reports, because sign-in needs the activation and reports are refused
 * while signed out. Conditions are checked when an answer runs, not when the request is made. The
 * sign-in flags are static, while the queue belongs to the instance.
 */
#include "services/ClassGameService.h"

#include "core/GameWorld.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameServiceScreen.h"

engine::Ref<ClassGameService> ClassGameService::m_Instance;
bool ClassGameService::IsAvailable = true;
bool ClassGameService::activated_ = false;
bool ClassGameService::signedIn_ = false;

ClassGameService& ClassGameService::Instance() {
    if (!m_Instance) {
        engine::World& w = gameWorld();
        engine::GameObject* o = w.createObject("GameService");
        w.dontDestroyOnLoad(o);
        m_Instance = o->addComponent<ClassGameService>();
    }
    return *m_Instance;
}

void ClassGameService::awake() {
    m_Instance = this;
}

bool ClassGameService::isActivated() {
    return activated_;
}

bool ClassGameService::isSignedIn() {
    return signedIn_;
}

void ClassGameService::resetSession() {
    activated_ = false;
    signedIn_ = false;
    // Only the reference is dropped; the object is not destroyed here, and requests already queued
    // stay with it. The next Instance() call then makes a new object with an empty queue.
    m_Instance.reset();
}

void ClassGameService::activate() {
    activated_ = true;
    engine::log::info("GameService activated (local)");
}

void ClassGameService::answerLater(std::function<void()> answer) {
    // The stamp is the current update count. update() raises the count before comparing, so a
    // request stamped 5 is due when the count reaches 6.
    pending_.push_back({updates_, std::move(answer)});
}

void ClassGameService::update() {
    ++updates_;
    // Answers wait for a later frame than the one that asked; an answer may ask again.
    std::vector<Pending> due;
    // Due answers are moved out here and called only after the loop, because an answer that calls
    // answerLater() would grow pending_ and invalidate the iterator. Such a request, made while
    // the count is 6, is stamped 6 and waits for 7.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->requestedAt < updates_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due)
        p.answer();
}

void ClassGameService::authenticate(std::function<void(bool)> done) {
    Instance().answerLater([done = std::move(done)] {
        // Both flags are read when the answer runs, so an activate() that follows authenticate()
        // but precedes the answer still counts. A failure leaves signedIn_ as it was: it does not
        // sign out a player who is already in.
        bool ok = activated_ && IsAvailable;
        if (ok) {
            signedIn_ = true;
            Prefs::setInt(GS_SIGNED_IN_ONCE, 1);
        }
        if (done)
            done(ok);
    });
}

std::string ClassGameService::userName() {
    return Prefs::getString(GS_PLAYER_NAME, "Player");
}

int ClassGameService::achievementSteps(const std::string& id) {
    return Prefs::getInt(GS_ACHI + id);
}

int ClassGameService::bestScore(const std::string& leaderboardId) {
    return Prefs::getInt(GS_SCORE + leaderboardId);
}

void ClassGameService::loadAchievements(std::function<void(std::vector<std::string>)> done) {
    Instance().answerLater([done = std::move(done)] {
        // The ids are gathered when the answer runs, so increments queued earlier are already
        // included.
        std::vector<std::string> ids;
        for (const std::string& id : ClassAchievements::allIds())
            if (achievementSteps(id) > 0)
                ids.push_back(id);
        if (done)
            done(std::move(ids));
    });
}

void ClassGameService::incrementAchievement(const std::string& id, int steps,
                                            std::function<void(bool)> done) {
    // The increment is taken when the service answers, as a remote one would.
    Instance().answerLater([id, steps, done = std::move(done)] {
        // Zero or negative steps are refused and answered with false. Reading the old total inside
        // the answer lets queued increments add up: 3 and then 4 on a stored 10 give 13 and then
        // 17.
        bool ok = signedIn_ && steps > 0;
        if (ok)
            Prefs::setInt(GS_ACHI + id, achievementSteps(id) + steps);
        if (done)
            done(ok);
    });
}

void ClassGameService::reportScore(const std::string& leaderboardId, int score,
                                   std::function<void(bool)> done) {
    Instance().answerLater([leaderboardId, score, done = std::move(done)] {
        bool ok = signedIn_;
        // A score that does not beat the best is still answered with true but not stored: with a
        // best of 120, a report of 90 leaves 120.
        if (ok && score > bestScore(leaderboardId))
            Prefs::setInt(GS_SCORE + leaderboardId, score);
        if (done)
            done(ok);
    });
}

void ClassGameService::showAchievementsUI() {
    if (!signedIn_) {
        engine::log::info("GameService: achievements screen needs a signed-in player");
        return;
    }
    ClassGameServiceScreen::Show(ClassGameServiceScreen::Page::Achievements, "");
}

void ClassGameService::showLeaderboardUI(const std::string& leaderboardId) {
    if (!signedIn_) {
        engine::log::info("GameService: leaderboard screen needs a signed-in player");
        return;
    }
    ClassGameServiceScreen::Show(ClassGameServiceScreen::Page::Leaderboard, leaderboardId);
}

void ClassGameService::registerType(engine::Registry& registry) {
    registry.add<ClassGameService>("ClassGameService");
}
