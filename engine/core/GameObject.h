#pragma once
// A named, tagged node of a scene: a Transform and an ordered list of components.

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    // Active flags: activeSelf is this object's own, activeInHierarchy includes its parents.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Adds a component built here; it wakes at once when the object is active.
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        FrameHooks::stamp(*raw);
        attach(std::move(owned), typeid(T));
        return raw;
    }
    // Adds a component of a registered type by its type name; nullptr when unknown.
    Component* addComponent(std::string_view typeName);

    // Lookups by type are cached per object (which components match T, as a bit mask), so a
    // frame's repeated getComponent<T> is a short scan of the cache, not a dynamic_cast of
    // every component. The cache is dropped whenever the object's components change.
    template <class T> T* getComponent() const {
        if (components_.size() > kCachedComponents) {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_)
                    return t;
            return nullptr;
        }
        const Lookup& l = lookup<T>();
        return static_cast<T*>(l.first);
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls fn(T*) for each live component of type T, in order, without making a list.
    template <class T, class Fn> void forEachComponent(Fn&& fn) const {
        if (components_.size() > kCachedComponents) {
            for (size_t i = 0; i < components_.size(); ++i)
                if (auto* t = dynamic_cast<T*>(components_[i].get());
                    t && !components_[i]->destroyed_)
                    fn(t);
            return;
        }
        uint64_t mask = lookup<T>().mask;
        while (mask) {
            int i = std::countr_zero(mask);
            mask &= mask - 1;
            Component* c = components_[size_t(i)].get();
            if constexpr (std::is_base_of_v<Component, T>)
                fn(static_cast<T*>(c));
            else
                fn(dynamic_cast<T*>(c));
        }
    }
    // Self first, then each parent up the tree.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>())
                return t;
        return nullptr;
    }
    // Self first, then children depth-first; inactive children only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && transform_.parent())
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (Transform* c : transform_.children())
            if (includeInactive || c->gameObject().activeSelf())
                if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A descendant by "/"-separated name path, or nullptr.
    GameObject* findChild(std::string_view path) const;

    // Calls a registered method by name on every component of this object that has it.
    // Returns how many components received it.
    int sendMessage(std::string_view method, const Value& arg = {});

    bool isDestroyPending() const { return destroyPending_; }
    bool isTemplate() const { return isTemplate_; }
    int sceneHandle() const { return sceneHandle_; }

    // Creation order of the world's objects (the order of World::objects()).
    uint64_t serial() const { return serial_; }

private:
    static constexpr size_t kCachedComponents = 64;        // bits of a lookup mask
    template <class T> static constexpr char kTypeKey = 0; // one address per type
    struct Lookup {
        const void* key = nullptr;
        uint64_t mask = 0;     // bit i: components_[i] is a live T
        void* first = nullptr; // the first of them as a T*
    };
    template <class T> const Lookup& lookup() const {
        if (lookupSize_ != components_.size()) {
            lookup_.clear();
            lookupSize_ = components_.size();
        }
        for (const Lookup& l : lookup_)
            if (l.key == &kTypeKey<T>)
                return l;
        Lookup l;
        l.key = &kTypeKey<T>;
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get());
                t && !components_[i]->destroyed_) {
                l.mask |= uint64_t(1) << i;
                if (!l.first)
                    l.first = const_cast<std::remove_const_t<T>*>(t);
            }
        lookup_.push_back(l);
        return lookup_.back();
    }
    // A component was added, removed or destroyed.
    void componentsChanged();

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        forEachComponent<T>([&](T* t) { out.push_back(t); });
        for (Transform* c : transform_.children())
            if (includeInactive || c->gameObject().activeSelf())
                c->gameObject().collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> component, const std::type_info& type);
    void hierarchyChanged();
    void refreshActive(bool notify);

    World& world_;
    std::string name_;
    std::string tag_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when placed into the world
    bool destroyPending_ = false;
    bool isTemplate_ = false;
    bool placed_ = false; // false while a loader or clone is still building the tree
    int sceneHandle_ = 0;
    uint64_t serial_ = 0;
    mutable std::vector<Lookup> lookup_;
    mutable size_t lookupSize_ = 0;

    friend class Transform;
    friend class World;
    friend class SceneLoader;
};

} // namespace engine
