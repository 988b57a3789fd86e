/*
 * Owns the live objects and drives them through each frame: starts, fixed steps, updates,
 * routines, scheduled calls, rendering, destruction and scene switches. Objects are built and
 * filled first and placed afterwards, and placing is what lets awake and onEnable run. Hooks may
 * create, stop or destroy things while a list is being walked, so many loops run by index up to a
 * count taken beforehand, and removal is split: flags are set early, while entries are erased near
 * the end of the frame. The order of steps in frame() is therefore part of the contract with game
 * code.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/SceneFile.h"

namespace engine {

// One coroutine and its wait state. Entries are held by unique_ptr, so a reference to one survives
// growth of routines_ during a resume.
struct World::RoutineEntry {
    RoutineId id = 0;
    // Id of the routine that awaits this one, or 0 if it was started directly.
    RoutineId parentId = 0;
    Ref<Behaviour> owner;
    // The bare address, for comparing owners; unlike the Ref it does not turn null once the owner
    // is marked dead.
    const Behaviour* ownerKey = nullptr;
    Routine::Handle handle;
    // In scaled or unscaled seconds, depending on the kind of wait.
    double deadline = 0;
    // The phase in which the routine last suspended; resumeRoutines uses it to avoid resuming a
    // routine twice in one phase.
    uint64_t suspendedAt = 0;
    bool running = false;
    // Finished together with running means the routine was stopped from inside its own call;
    // resume then cleans up.
    bool finished = false;
};

struct World::InvokeEntry {
    Ref<Behaviour> target;
    const Behaviour* targetKey = nullptr;
    std::string method;
    double due = 0;
    // Zero or less means the call is made once.
    float interval = -1;
    bool cancelled = false;
};

// Due in scaled time, so a time scale of 0 holds the destruction back.
struct World::DelayedDestroy {
    Ref<GameObject> object;
    double due = 0;
};

World::World(const Registry& registry, uint64_t seed)
    : registry_(registry), random_(seed), resources_(*this) {}

World::~World() {
    // Tear down without running game hooks: the process or test is ending.
    for (auto& r : routines_)
        if (r->handle)
            r->handle.destroy();
    // Entries do not destroy their coroutine handles themselves, hence the loop before this. The
    // objects go last, so that locals of a coroutine are destroyed while the objects still exist.
    routines_.clear();
    objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    // A child takes its parent's scene, so what is created under an object that survives scene
    // loads survives too.
    object->sceneHandle_ = parent ? parent->sceneHandle_ : currentSceneHandle_;
    objects_.push_back(std::move(owned));
    // Linked before place, so awake already sees the parent.
    if (parent)
        object->transform_.setParent(&parent->transform_, false);
    place(*object);
    return object;
}

// componentActiveChanged ignores components of unplaced objects, so the whole tree is marked
// before the first hook can run.
void World::place(GameObject& root) {
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.placed_ = true;
        for (auto& c : o.components_)
            noteComponent(*c);
        for (Transform* c : o.transform_.children())
            mark(c->gameObject());
    };
    mark(root);
    root.refreshActive(false);
    wakeTree(root);
}

// Inactive cameras are listed as well; mainCamera filters them at each call.
void World::noteComponent(Component& c) {
    if (auto* cam = dynamic_cast<Camera*>(&c))
        cameras_.push_back(cam);
}

void World::wakeTree(GameObject& object) {
    if (!object.activeInHierarchy_)
        return;
    // Indexed, because awake or onEnable may add components and move the vector's storage.
    for (size_t i = 0; i < object.components_.size(); ++i)
        componentActiveChanged(*object.components_[i], true);
    for (size_t i = 0; i < object.transform_.children().size(); ++i)
        wakeTree(object.transform_.children()[i]->gameObject());
}

// Runs awake once, at the first activation, and keeps onEnable and onDisable paired through
// enabledNotified_.
void World::componentActiveChanged(Component& c, bool nowActive) {
    if (c.destroyed_ || !c.owner_->placed_ || c.owner_->isTemplate_)
        return;
    // Counts events that could make a waiting behaviour ready; runStarts skips its list while the
    // number is unchanged.
    ++activations_;
    if (nowActive) {
        if (!c.awoken_) {
            // Set before the hook, so an activation triggered from within awake does not run it
            // again.
            c.awoken_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                behaviours_.push_back(b);
                pendingStart_.push_back(b);
            }
            c.awake();
            // awake may have destroyed the component or switched its object off; onEnable must not
            // follow then.
            if (c.destroyed_ || !c.owner_->activeInHierarchy_)
                return;
        }
        if (c.isEnabled() && !c.enabledNotified_) {
            c.enabledNotified_ = true;
            c.onEnable();
        }
    } else {
        if (c.enabledNotified_) {
            c.enabledNotified_ = false;
            c.onDisable();
        }
        // Done even for a disabled behaviour, since disabling alone leaves its routines running.
        if (auto* b = dynamic_cast<Behaviour*>(&c))
            stopRoutines(*b);
    }
}

void World::componentEnabledChanged(Component& c) {
    // A disabled behaviour keeps its routines; only its object's deactivation stops them.
    if (c.destroyed_ || !c.owner_->placed_ || !c.owner_->activeInHierarchy_)
        return;
    ++activations_;
    if (c.isEnabled()) {
        // Takes the activation path because a component enabled for the first time may still need
        // its awake.
        componentActiveChanged(c, true);
    } else if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
    }
}

// Makes and links an object without placing it, so no hook runs. Template objects belong to the
// PrefabTemplate and stay out of objects_, where searches, broadcasts and the destroy sweep would
// meet them.
GameObject* World::newObject(std::string name, GameObject* parent, PrefabTemplate* into) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    if (into) {
        o->isTemplate_ = true;
        into->objects.push_back(std::move(owned));
    } else {
        o->sceneHandle_ = parent ? parent->sceneHandle_ : currentSceneHandle_;
        objects_.push_back(std::move(owned));
    }
    if (parent) {
        // Linked by hand, which skips setParent's call to hierarchyChanged; place refreshes the
        // active state of live copies later.
        o->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o->transform_);
    }
    touchLayout();
    return o;
}

// First half of a copy: builds the tree with default-constructed components and records each
// original with its copy. Designer fields are left to copyTree.
GameObject* World::cloneTree(const GameObject& original, GameObject* parent, RefRemap& remap,
                             PrefabTemplate* into) {
    GameObject* copy = newObject(original.name_, parent, into);
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localRotation_ = original.transform_.localRotation_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    remap.map[&original] = copy;
    for (auto& c : original.components_) {
        if (c->destroyed_)
            continue;
        const ClassInfo* info = c->classInfo_;
        // Without a create function there is no way to make the component, so the copy goes on
        // without it.
        if (!info || !info->create) {
            log::warn("instantiate: a component of '" + original.name_ +
                      "' is not registered and was not copied");
            continue;
        }
        auto made = info->create();
        Component* raw = made.get();
        raw->owner_ = copy;
        raw->classInfo_ = info;
        copy->components_.push_back(std::move(made));
        remap.map[c.get()] = raw;
    }
    for (Transform* child : original.transform_.children())
        cloneTree(child->gameObject(), copy, remap, into);
    return copy;
}

GameObject* World::copyTree(const GameObject& original, GameObject* parent, PrefabTemplate* into) {
    RefRemap remap;
    GameObject* copy = cloneTree(original, parent, remap, into);
    // Designer fields are copied once every copy exists, so references inside the tree remap.
    for (auto& [from, to] : remap.map) {
        // The map holds game objects too, and those have no designer fields. Its order is
        // unspecified, so a setter run by copy cannot count on other components being filled
        // already.
        auto* src = dynamic_cast<const Component*>(from);
        if (!src)
            continue;
        // Needs no checked cast: the copy was made by the ClassInfo of its original.
        auto* dst = static_cast<Component*>(to);
        if (auto* b = dynamic_cast<const Behaviour*>(src))
            static_cast<Behaviour*>(dst)->enabled_ = b->enabled_;
        for (const FieldInfo* f : src->classInfo_->allFields())
            f->copy(*src, *dst, remap);
    }
    return copy;
}

// Placed only after the fields are copied, so awake finds them filled.
GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy = copyTree(original, parent);
    place(*copy);
    return copy;
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, float rotation,
                               GameObject* parent) {
    // Positioned before it wakes, so awake sees its place.
    GameObject* copy = copyTree(original, parent);
    // Position and rotation are world values even when a parent is given.
    copy->transform_.setPosition(position);
    copy->transform_.setRotation(rotation);
    place(*copy);
    return copy;
}

GameObject* World::instantiate(std::string_view prefabPath, GameObject* parent) {
    const GameObject* tmpl = resources_.prefab(prefabPath);
    // A null template from the lookup is passed on as a null result, so callers must check it.
    return tmpl ? instantiate(*tmpl, parent) : nullptr;
}

// Only queues the object; hooks and freeing wait for processDestroys. Null, dead and template
// objects are ignored.
void World::destroy(GameObject* object, float delay) {
    if (!object || !object->isAlive() || object->isTemplate_)
        return;
    if (delay > 0) {
        // The object is not marked yet, so until the delay is over it is found and updated as
        // usual.
        delayedDestroys_.push_back({object, time_.time + delay});
        return;
    }
    if (object->destroyPending_)
        return;
    // The whole subtree is marked at once, which hides it from the searches right away. Only its
    // root is queued, because destroyNow descends by itself.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyPending_ = true;
        for (Transform* c : o.transform_.children())
            mark(c->gameObject());
    };
    mark(*object);
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || !component->isAlive() || component->destroyed_)
        return;
    // Not marked, so the same component can be queued twice; processDestroys skips the second
    // entry because destroyed_ is set by then.
    componentDestroyQueue_.push_back(component);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Survival applies to the whole tree from its root, since scene loading destroys by root.
    GameObject* root = object;
    while (root->parent())
        root = root->parent();
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        // performSceneLoad spares objects whose handle is 0.
        o.sceneHandle_ = 0;
        for (Transform* c : o.transform_.children())
            mark(c->gameObject());
    };
    mark(*root);
}

// A plain name matches an active object at any depth, the earliest in the list first. With a
// slash, as in "A/B", the first part must name a root and the rest is looked up below it.
GameObject* World::find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (!o->activeInHierarchy_ || o->name_ != first || o->destroyPending_)
            continue;
        if (slash == std::string_view::npos)
            return o.get();
        if (o->parent())
            continue;
        // An inactive target does not end the search; another root of the same name may still have
        // an active one.
        if (Transform* t = o->transform_.find(nameOrPath.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy_)
                return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_)
            out.push_back(o.get());
    return out;
}

// Prefers an active, enabled camera tagged MainCamera and falls back to any active, enabled one.
// Among several the lowest serial_ wins, whatever the order of the list.
Camera* World::mainCamera() const {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    bool dead = false;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.get();
        if (!c) {
            dead = true;
            continue;
        }
        GameObject& o = *c->owner_;
        if (c->destroyed_ || !o.activeInHierarchy_ || !c->enabled)
            continue;
        if (!first || o.serial_ < first->owner_->serial_)
            first = c;
        if (o.tag_ == "MainCamera" && (!tagged || o.serial_ < tagged->owner_->serial_))
            tagged = c;
    }
    // Dead references are removed after the loop, as erasing inside it would invalidate the
    // iteration.
    if (dead)
        cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                      [](const Ref<Camera>& r) { return !r; }),
                       cameras_.end());
    return tagged ? tagged : first;
}

Vec2 World::pointerWorldPosition() const {
    Camera* cam = mainCamera();
    // Without a usable camera the result is a default Vec2, which a caller cannot tell from a real
    // position.
    return cam ? cam->screenToWorld(input_.pointer().screen) : Vec2{};
}

int World::broadcast(std::string_view method, const Value& arg) {
    int calls = 0;
    // Fixed before the first call, so objects created by a handler do not get this message.
    size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = objects_[i].get();
        if (o->activeInHierarchy_ && !o->isTemplate_)
            calls += o->sendMessage(method, arg);
    }
    return calls;
}

// ---------------------------------------------------------------- frame

void World::runStarts() {
    // Only behaviours waiting when the pass began; those made by a start wait for the next pass.
    // Behaviours still waiting only wait for an activation: skip the list until one happens.
    if (pendingStart_.empty() || startsCheckedAt_ == activations_)
        return;
    // Taken before any start runs, so an activation caused by one makes the next call look at the
    // list again.
    startsCheckedAt_ = activations_;
    std::vector<Ref<Behaviour>> waiting;
    waiting.swap(startScratch_);
    // The list is taken out before the loop because start may add to pendingStart_.
    waiting.swap(pendingStart_); // pendingStart_ keeps the scratch list's room
    for (auto& ref : waiting) {
        Behaviour* b = ref.get();
        if (!b || b->destroyed_ || b->started_)
            continue;
        if (!b->isActiveAndEnabled()) {
            // Inactive or disabled behaviours go back in the queue and keep their claim to a
            // start.
            pendingStart_.push_back(std::move(ref));
            continue;
        }
        b->started_ = true;
        b->start();
    }
    waiting.clear();
    startScratch_.swap(waiting);
}

void World::runFixedStep() {
    // Repeated before each step, so a behaviour made in an earlier step has its start before its
    // first fixedUpdate.
    runStarts();
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    // Behaviours added by a fixedUpdate lie past this count and wait for the next step.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && FrameHooks::has(*b, FrameHooks::FixedUpdate) && b->started_ && !b->destroyed_ &&
            b->isActiveAndEnabled())
            b->fixedUpdate();
    }
    for (auto& s : systems_)
        s->fixedStep(*this);
    // Advanced after the hooks and systems, so they see the time at which the step begins.
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.fixedStepCount;
    resumeRoutines(RoutineWait::NextFixedStep);
    time_.inFixedStep = false;
}

void World::frame(float realDelta) {
    // A negative delta becomes 0, and a long one is cut before it can demand a large number of
    // fixed steps.
    float clamped = std::clamp(realDelta, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = clamped;
    time_.unscaledTime += clamped;
    float scaled = clamped * time_.timeScale;

    for (auto& s : systems_)
        s->beginFrame(*this);

    // 1. Starts.
    runStarts();

    // 2. Fixed steps, as many as scaled time allows.
    fixedAccumulator_ += scaled;
    const double step = time_.fixedDeltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01, an alpha of 0.5. The
    // small tolerance lets a sum that rounding left just short of a step still count.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        runFixedStep();
    }
    time_.fixedStepAlpha = static_cast<float>(fixedAccumulator_ / step);

    // Fixed steps set deltaTime to their own length, so the frame's value is put in here. time
    // moves on only now, so fixedUpdate sees the previous frame's value.
    time_.deltaTime = scaled;
    time_.time += scaled;

    // 3. Pointer events.
    for (auto& s : systems_)
        s->pointerEvents(*this);

    // 4. Update, routines, scheduled calls, tweens and animators, late update.
    runStarts();
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && FrameHooks::has(*b, FrameHooks::Update) && b->started_ && !b->destroyed_ &&
            b->isActiveAndEnabled())
            b->update();
    }
    resumeRoutines(RoutineWait::NextFrame);
    runInvokes();
    for (auto& s : systems_)
        s->afterUpdate(*this);
    // Counted again because update and routines may have added behaviours; started_ keeps those
    // out until their start has run.
    count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && FrameHooks::has(*b, FrameHooks::LateUpdate) && b->started_ && !b->destroyed_ &&
            b->isActiveAndEnabled())
            b->lateUpdate();
    }
    for (auto& s : systems_)
        s->lateUpdate(*this);

    // 5. Render, end of frame, destruction, scene switch.
    if (renderEnabled)
        for (auto& s : systems_)
            s->render(*this);
    // Runs even when rendering is off, so routines that wait for the end of the frame still go on.
    resumeRoutines(RoutineWait::EndOfFrame);
    ++time_.frameCount;
    processDestroys();
    switchSceneIfRequested();
    // Last of the three, as destruction and scene switches finish routines too.
    compactRoutines();
    // A callback may itself run a frame; the flag makes that inner frame leave the queue to this
    // loop.
    if (!inAfterFrame_) {
        inAfterFrame_ = true;
        while (!afterFrame_.empty()) {
            // Moved out before calling, so callbacks can queue more; the loop goes on until none
            // are left.
            auto calls = std::move(afterFrame_);
            afterFrame_.clear();
            for (auto& call : calls)
                call(*this);
        }
        inAfterFrame_ = false;
    }
}

// ---------------------------------------------------------------- routines

RoutineId World::startRoutine(Behaviour& owner, Routine routine) {
    // Ownership of the coroutine passes to this function, which must destroy it on the refusal
    // path below.
    Routine::Handle handle = routine.release();
    if (!handle)
        return 0;
    if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
        log::warn("startRoutine: '" + owner.gameObject().name() +
                  "' is inactive; the routine does not run");
        handle.destroy();
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->handle = handle;
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    RoutineId id = e.id;
    // Runs the routine at once up to its first wait. It may end right there, and its id is
    // returned all the same.
    resume(e);
    return id;
}

void World::resume(RoutineEntry& e) {
    if (e.finished || !e.handle)
        return;
    // Cleared so that the kind found afterwards was set by the await just reached.
    e.handle.promise().wait = RoutineWait::None;
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.finished) { // stopped while running
        finishRoutine(e);
        return;
    }
    settle(e);
}

// Decides what follows after a resume: finish the routine and wake its parent, or record what it
// waits for.
void World::settle(RoutineEntry& e) {
    auto& promise = e.handle.promise();
    // final_suspend always suspends, so the frame of an ended coroutine still exists and its
    // promise can be read until finishRoutine destroys it.
    if (e.handle.done()) {
        // An exception is logged and ends only this routine; a parent that awaits it goes on as
        // after a normal end.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                log::error(std::string("routine of '") + e.ownerKey->gameObject().name() +
                           "' failed: " + ex.what());
            } catch (...) {
                log::error("routine failed with an unknown error");
            }
        }
        RoutineId parent = e.parentId;
        finishRoutine(e);
        if (parent)
            for (auto& r : routines_)
                if (r->id == parent && !r->finished && !r->running) {
                    resume(*r);
                    // Needed right after the resume: the parent may have started routines, and
                    // growth of routines_ invalidates this loop's iterators.
                    break;
                }
        return;
    }
    e.suspendedAt = phaseSerial_;
    switch (promise.wait) {
    case RoutineWait::Seconds:
        // The wait counts from the current clock: seconds(0.5) at time 10 is due at 10.5.
        e.deadline = time_.time + promise.waitSeconds;
        break;
    case RoutineWait::RealSeconds:
        e.deadline = time_.unscaledTime + promise.waitSeconds;
        break;
    case RoutineWait::Child: {
        auto child = std::make_unique<RoutineEntry>();
        child->id = nextRoutineId_++;
        child->parentId = e.id;
        child->owner = e.owner;
        child->ownerKey = e.ownerKey;
        // The handle moves out of the parent's promise, so the child's entry is its only owner.
        child->handle = std::exchange(promise.child, {});
        RoutineEntry& c = *child;
        routines_.push_back(std::move(child));
        // The parent is no longer marked as running here, so a child that ends without waiting can
        // resume it from within this call.
        resume(c);
        break;
    }
    default:
        break;
    }
}

// A coroutine cannot be destroyed while it runs. In that case only the flag is set, and resume
// calls this again once control is back.
void World::finishRoutine(RoutineEntry& e) {
    e.finished = true;
    if (e.handle && !e.running) {
        e.handle.destroy();
        e.handle = {};
    }
}

void World::resumeRoutines(RoutineWait kind) {
    // A routine that suspends during this phase gets this very number and is passed over, so a
    // loop around nextFrame() turns once per frame.
    uint64_t phase = ++phaseSerial_;
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished || e.running || e.suspendedAt >= phase)
            continue;
        RoutineWait wait = e.handle.promise().wait;
        bool ready = false;
        // A parent waiting on a child matches no phase; the child's end resumes it.
        if (wait == kind)
            ready = true;
        // Timed waits are checked once a frame, after update.
        if (kind == RoutineWait::NextFrame) {
            if (wait == RoutineWait::Seconds)
                ready = time_.time + 1e-7 >= e.deadline;
            else if (wait == RoutineWait::RealSeconds)
                ready = time_.unscaledTime + 1e-7 >= e.deadline;
        }
        if (!ready)
            continue;
        // A routine whose owner is gone or inactive ends here, when its wait is over, and is not
        // resumed.
        if (!e.owner || !e.owner->gameObject().activeInHierarchy()) {
            finishRoutine(e);
            continue;
        }
        resume(e);
    }
}

void World::stopRoutine(RoutineId id) {
    if (!id)
        return;
    for (auto& r : routines_) {
        if (r->finished)
            continue;
        if (r->id == id) {
            finishRoutine(*r);
            // Recursion over the same list works because entries are only flagged here;
            // compactRoutines erases them later.
            for (auto& c : routines_) // nested routines end with their parent
                if (c->parentId == id)
                    stopRoutine(c->id);
        }
    }
}

// Nested routines carry the ownerKey of their parent, so one pass catches them as well.
void World::stopRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (!r->finished && r->ownerKey == &owner)
            finishRoutine(*r);
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->finished)
            ++n;
    return n;
}

void World::compactRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineEntry>& r) {
                                       // An entry that is still running stays, since a resume
                                       // further up the call stack holds a reference to it.
                                       return r->finished && !r->running && !r->handle;
                                   }),
                    routines_.end());
}

// ---------------------------------------------------------------- scheduled calls

void World::invoke(Behaviour& target, std::string_view method, float delay, float interval) {
    // A negative delay counts as 0. The method is kept by name, so a wrong name shows only as a
    // warning when the call falls due.
    invokes_.push_back({&target, &target, std::string(method), time_.time + std::max(0.0f, delay),
                        interval, false});
}

// An empty name cancels all calls of the target. They are only flagged, because runInvokes may be
// walking the list.
void World::cancelInvoke(const Behaviour& target, std::string_view method) {
    for (auto& inv : invokes_)
        if (inv.targetKey == &target && (method.empty() || inv.method == method))
            inv.cancelled = true;
}

bool World::isInvoking(const Behaviour& target, std::string_view method) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.targetKey == &target && (method.empty() || inv.method == method))
            return true;
    return false;
}

void World::runInvokes() {
    // Calls scheduled by an invoked method lie past this count and wait for the next frame.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || time_.time + 1e-7 < invokes_[i].due)
            continue;
        Behaviour* target = invokes_[i].target.get();
        // Copied, because the call may grow invokes_ and move the entry away.
        std::string method = invokes_[i].method;
        // Moved on before the call, so the method can cancel its own repetition. It counts from
        // the old due time: due at 1.0 with interval 0.5 and run at 1.2, the next is 1.5. At most
        // one call is made per pass.
        if (invokes_[i].interval > 0)
            invokes_[i].due += invokes_[i].interval;
        else
            invokes_[i].cancelled = true;
        if (!target) {
            invokes_[i].cancelled = true;
            continue;
        }
        // An inactive object misses its call: a single one is lost, a repeating one keeps its
        // schedule.
        if (target->gameObject().activeInHierarchy() && !target->call(method))
            log::warn("invoke: '" + target->gameObject().name() + "' has no method '" + method +
                      "'");
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- destruction

void World::destroyNow(GameObject& object) {
    // Children first leave the tree with their parent; hooks run parent first.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // A pass of its own, so all components of the object have had onDisable before the first
        // onDestroy.
        Component& c = *object.components_[i];
        if (c.enabledNotified_) {
            c.enabledNotified_ = false;
            c.onDisable();
        }
        if (auto* b = dynamic_cast<Behaviour*>(&c))
            stopRoutines(*b);
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.destroyed_) {
            c.destroyed_ = true;
            object.componentsChanged();
            // A component that never woke gets no onDestroy.
            if (c.awoken_)
                c.onDestroy();
        }
    }
    // A copy, since hooks can change the child list during the loop.
    auto children = object.transform_.children();
    for (Transform* child : children)
        destroyNow(child->gameObject());
}

void World::processDestroys() {
    for (auto& d : delayedDestroys_)
        if (d.object && time_.time + 1e-7 >= d.due) {
            // Passes the object to the ordinary queue, so it is handled in this same call.
            destroy(d.object.get());
            d.object.reset();
        }
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.object; }),
                           delayedDestroys_.end());

    // Most frames destroy nothing: skip the sweep over every object then.
    if (destroyQueue_.empty() && componentDestroyQueue_.empty())
        return;

    // onDestroy may destroy more; go round until nothing is left.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
         ++round) {
        std::vector<Ref<Component>> comps;
        // Swapped out, so that hooks can queue more components for the next round. The limit on
        // rounds ends the loop even if hooks go on queueing.
        comps.swap(componentDestroyQueue_);
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroyed_)
                continue;
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->onDisable();
            }
            if (auto* b = dynamic_cast<Behaviour*>(c))
                stopRoutines(*b);
            c->destroyed_ = true;
            // Tells the owner at once, although the component stays in its list until the sweep
            // below.
            c->owner_->componentsChanged();
            if (c->awoken_)
                c->onDestroy();
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        touchLayout(); // objects leave the hierarchy
        for (auto& ref : objs)
            if (GameObject* o = ref.get())
                destroyNow(*o);
        // Now free: detach roots of destroyed subtrees, drop dead components and objects.
        for (auto& ref : objs)
            if (GameObject* o = ref.get())
                if (o->transform_.parent_ && !o->transform_.parent_->gameObject().destroyPending_)
                    o->transform_.detachFromParent();
    }
    // behaviours_ holds plain pointers, so they are dropped while their targets still exist for
    // the test to read.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](Behaviour* b) {
                                         return b->destroyed_ || b->gameObject().destroyPending_;
                                     }),
                      behaviours_.end());
    for (auto& o : objects_) {
        // Objects on their way out keep their components; both are freed together below.
        if (o->destroyPending_)
            continue;
        auto& comps = o->components_;
        size_t before = comps.size();
        comps.erase(
            std::remove_if(comps.begin(), comps.end(),
                           [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
            comps.end());
        if (comps.size() != before)
            o->componentsChanged();
    }
    // Invalidate every handle first, then free, so no destructor sees a half-dead tree.
    for (auto& o : objects_)
        if (o->destroyPending_) {
            o->markDead();
            for (auto& c : o->components_)
                c->markDead();
        }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; }),
        objects_.end());
}

// ---------------------------------------------------------------- scenes

int World::resolveScene(std::string_view name) const {
    return scenes_.indexOf(name);
}

bool World::loadScene(std::string_view name) {
    int index = resolveScene(name);
    // A scene outside the build list is accepted if it exists; its index is then negative.
    if (index < 0 && !scenes_.exists(name)) {
        log::error("loadScene: no scene named '" + std::string(name) + "' in the build list");
        return false;
    }
    // Only noted here, as the switch happens at the end of the frame. A later request in the same
    // frame replaces the name and index.
    hasPendingScene_ = true;
    pendingSceneIndex_ = index;
    pendingSceneName_ = std::string(name);
    return true;
}

bool World::loadScene(int buildIndex) {
    const std::string* name = scenes_.nameAt(buildIndex);
    if (!name) {
        log::error("loadScene: build index " + std::to_string(buildIndex) +
                   " is outside the build list (0.." + std::to_string(scenes_.count() - 1) + ")");
        return false;
    }
    hasPendingScene_ = true;
    pendingSceneIndex_ = buildIndex;
    pendingSceneName_ = *name;
    return true;
}

std::shared_ptr<SceneLoadOperation> World::loadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!loadScene(name)) {
        // A refused request is reported as done, so a caller waiting on isDone is not left
        // waiting.
        op->isDone = true;
        return op;
    }
    pendingOperation_ = op;
    return op;
}

std::shared_ptr<SceneLoadOperation> World::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!loadScene(buildIndex)) {
        op->isDone = true;
        return op;
    }
    pendingOperation_ = op;
    return op;
}

void World::switchSceneIfRequested() {
    if (!hasPendingScene_)
        return;
    // The request stays pending, frame after frame, until the caller allows activation.
    if (pendingOperation_ && !pendingOperation_->allowSceneActivation) {
        pendingOperation_->progress = 0.9f;
        return;
    }
    // The request and its operation are taken off before the load, because hooks run by it may ask
    // for another scene.
    hasPendingScene_ = false;
    auto op = std::move(pendingOperation_);
    performSceneLoad(pendingSceneIndex_, pendingSceneName_);
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
}

// Switches at once and frees the old scene's objects, so it must not be called from a hook of such
// an object.
bool World::loadSceneNow(std::string_view name) {
    return performSceneLoad(resolveScene(name), std::string(name));
}

bool World::performSceneLoad(int index, const std::string& name) {
    std::filesystem::path file = scenes_.fileFor(name);
    // Checked before anything is destroyed, so a missing file leaves the current scene as it is.
    if (!std::filesystem::exists(file)) {
        log::error("Scene '" + name + "' (build index " + std::to_string(index) +
                   ") has no file: " + file.string());
        return false;
    }
    // Everything not marked to survive goes with the old scene.
    for (auto& o : objects_)
        if (o->sceneHandle_ != 0 && !o->parent())
            destroy(o.get());
    // Delays set for the old scene's objects are dropped; those of surviving objects stay in
    // force.
    for (auto& d : delayedDestroys_)
        if (d.object && d.object->sceneHandle_ != 0)
            d.object.reset();
    // Frees the old objects now, so systems and the new scene do not meet them.
    processDestroys();
    compactRoutines();
    for (auto& sys : systems_)
        sys->beforeSceneLoad(*this);
    currentSceneHandle_ = nextSceneHandle_++;
    activeSceneName_ = name;
    activeSceneIndex_ = index;
    // Leftover time from the old scene must not cause a fixed step in the new one.
    fixedAccumulator_ = 0;
    // Keeps the generator's state from before the scene's objects can draw numbers.
    randomAtSceneLoad_ = random_;
    bool ok = SceneFile::loadScene(*this, file).loaded;
    log::info("Scene loaded: " + name + " (index " + std::to_string(index) + ")");
    // Systems are told even if loading failed; only the return value carries the failure.
    for (auto& s : systems_)
        s->sceneLoaded(*this);
    return ok;
}

} // namespace engine
