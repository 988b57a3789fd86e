#pragma once
// The world: every live object, the frame loop, clocks, routines, scheduled calls, scenes and
// the engine's systems. One per game; tests make their own.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneList.h"

namespace engine {

class PreferenceStore;

// A scene load in the background: done at the end of the frame in which activation is allowed.
struct SceneLoadOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class World {
public:
    explicit World(const Registry& registry, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Registry& registry() const { return registry_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    ScreenSize& screen() { return screen_; }
    const ScreenSize& screen() const { return screen_; }
    Resources& resources() { return resources_; }
    SceneList& scenes() { return scenes_; }
    // The save file the game's keys live in (set by the app; tests may leave it empty).
    PreferenceStore* preferences() const { return preferences_; }
    void setPreferences(PreferenceStore* store) { preferences_ = store; }

    // --- objects ---
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of an object or prefab template: children, components and their designer fields;
    // references inside the copied tree point at the copies. Awake and onEnable run at once.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& original, Vec3 position, float rotation = 0,
                            GameObject* parent = nullptr);
    // Instantiates a prefab by resource path; nullptr (and a log line) when it cannot load.
    GameObject* instantiate(std::string_view prefabPath, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame (or after a delay in scaled seconds).
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject* object);

    // Active objects only.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findObjectOfType() const {
        for (auto& o : objects_)
            if (o->activeInHierarchy())
                if (T* t = o->getComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o->activeInHierarchy())
                for (T* t : o->getComponents<T>())
                    out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The enabled camera of an active object tagged "MainCamera" (the first made), else the
    // first enabled camera; kept as a list of the world's cameras, not found by a scene walk.
    Camera* mainCamera() const;

    // Sets of components the frame visits (the UI's canvases, ...): a component joins its set
    // (one per type) when it wakes; members that died are dropped when the set is read.
    template <class T> void joinSet(T& member) { setOf(&kSetKey<T>).push_back(&member); }
    // The live members of T's set, in joining order (static_cast each to T*).
    template <class T> const std::vector<Ref<Component>>& setMembers() {
        auto& set = setOf(&kSetKey<T>);
        for (const Ref<Component>& r : set)
            if (!r) {
                set.erase(std::remove_if(set.begin(), set.end(),
                                         [](const Ref<Component>& m) { return !m; }),
                          set.end());
                break;
            }
        return set;
    }
    Vec2 pointerWorldPosition() const;

    // Bumped by whatever the frame's kept orders and layouts read: objects made, destroyed,
    // reparented, reordered, activated or deactivated, components added or removed, the fields
    // of layout components (they touch it) and the pose of a watched transform. The UI layout
    // and the renderers' draw order keep their work while it stays where they left it.
    uint64_t layoutStamp() const { return layoutStamp_; }
    void touchLayout() { ++layoutStamp_; }
    // The next of the numbers Transform::poseSerial hands out.
    uint64_t nextPoseSerial() { return ++poseSerial_; }

    // Calls a named method on every component of every active object that has it.
    int broadcast(std::string_view method, const Value& arg = {});

    // --- systems ---
    template <class S, class... Args> S* addSystem(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S* raw = owned.get();
        systemsByType_[std::type_index(typeid(S))] = raw;
        systems_.push_back(std::move(owned));
        return raw;
    }
    template <class S> S* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // --- scenes (switched at the end of the frame) ---
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    // Loads a scene now, outside the frame (start-up, tests).
    bool loadSceneNow(std::string_view name);
    // The random numbers as they were just before the active scene's objects were made: a
    // scene rebuilt from here with the same input runs the same way.
    const Random& randomAtSceneLoad() const { return randomAtSceneLoad_; }
    // Calls made once at the very end of the frame, outside every phase; they may run frames of
    // their own (a rebuild of the level). Calls queued meanwhile wait for the outer frame's turn.
    void afterFrame(std::function<void(World&)> call) { afterFrame_.push_back(std::move(call)); }

    // --- the frame ---
    // One frame of realDelta seconds: starts, fixed steps, pointer, update, render, end.
    void frame(float realDelta);
    bool renderEnabled = true;

    // --- routines and scheduled calls (used through Behaviour) ---
    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Behaviour& owner);
    size_t routineCount() const;
    void invoke(Behaviour& target, std::string_view method, float delay, float interval);
    void cancelInvoke(const Behaviour& target, std::string_view method);
    bool isInvoking(const Behaviour& target, std::string_view method) const;

private:
    template <class T> static constexpr char kSetKey = 0;
    std::vector<Ref<Component>>& setOf(const void* key) { return componentSets_[key]; }
    void noteComponent(Component& c); // a component of a placed object (cameras)

    struct RoutineEntry;
    struct InvokeEntry;
    struct DelayedDestroy;

    void place(GameObject& root); // wakes a finished tree
    void wakeTree(GameObject& object);
    void componentActiveChanged(Component& c, bool nowActive);
    void componentEnabledChanged(Component& c);
    void runStarts();
    void runFixedStep();
    void resumeRoutines(RoutineWait kind);
    void resume(RoutineEntry& entry);
    void settle(RoutineEntry& entry);
    void finishRoutine(RoutineEntry& entry);
    void compactRoutines();
    void runInvokes();
    void processDestroys();
    void destroyNow(GameObject& object);
    void switchSceneIfRequested();
    bool performSceneLoad(int index, const std::string& name);
    // Unplaced objects (not yet awake); into a prefab template when `into` is given.
    GameObject* newObject(std::string name, GameObject* parent, PrefabTemplate* into = nullptr);
    GameObject* cloneTree(const GameObject& original, GameObject* parent, RefRemap& remap,
                          PrefabTemplate* into);
    GameObject* copyTree(const GameObject& original, GameObject* parent,
                         PrefabTemplate* into = nullptr);
    int resolveScene(std::string_view name) const;

    const Registry& registry_;
    Time time_;
    Random random_;
    Input input_;
    ScreenSize screen_;
    Resources resources_;
    SceneList scenes_;
    PreferenceStore* preferences_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> startScratch_; // runStarts' list, kept for its room
    uint64_t activations_ = 0;                 // components woken, enabled or activated so far
    uint64_t startsCheckedAt_ = 0; // activations_ when the waiting starts were last looked at
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;
    uint64_t phaseSerial_ = 0;
    std::vector<InvokeEntry> invokes_;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;

    std::unordered_map<const void*, std::vector<Ref<Component>>> componentSets_;
    mutable std::vector<Ref<Camera>> cameras_;
    uint64_t objectSerial_ = 0; // the last object's creation number
    uint64_t layoutStamp_ = 0;
    uint64_t poseSerial_ = 0;
    int currentSceneHandle_ = 1;
    int nextSceneHandle_ = 2;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    int pendingSceneIndex_ = -1;
    std::string pendingSceneName_;
    bool hasPendingScene_ = false;
    std::shared_ptr<SceneLoadOperation> pendingOperation_;
    double fixedAccumulator_ = 0;
    Random randomAtSceneLoad_;
    std::vector<std::function<void(World&)>> afterFrame_;
    bool inAfterFrame_ = false;

    friend class GameObject;
    friend class Behaviour;
    friend class SceneLoader;
    friend class SceneFile;
};

} // namespace engine
