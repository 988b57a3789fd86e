/*
 * Keeps an object's component list and active state in step with its world. Both ways of adding a
 * component set its owner and class info, drop the lookup cache and, once the object is placed,
 * tell the world. Changes of the own flag or of the parent end in refreshActive, which carries the
 * effective state down the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), serial_(++world.objectSerial_) {}

GameObject::~GameObject() {
    // Children are owned by the world's list, not by this object; just unlink.
    transform_.detachFromParent();
    // Children may outlive this object, so their parent pointers must not be left aimed at it.
    for (Transform* c : transform_.children_)
        c->parent_ = nullptr;
    transform_.children_.clear();
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    refreshActive(true);
}

// Cached lookups hold component pointers and index masks. The lookup itself notices only a changed
// count, so a component marked destroyed while still in the list needs this explicit clear.
void GameObject::componentsChanged() {
    lookup_.clear();
    world_.touchLayout();
}

void GameObject::hierarchyChanged() {
    if (GameObject* p = parent())
        if (sceneHandle_ != p->sceneHandle_) {
            // Children follow their parent into (or out of) the persistent root.
            std::function<void(GameObject&)> adopt = [&](GameObject& o) {
                o.sceneHandle_ = p->sceneHandle_;
                for (Transform* c : o.transform_.children_)
                    adopt(c->gameObject());
            };
            adopt(*this);
        }
    // Needed even when the scene handle stays the same, since the new parent may differ in active
    // state.
    refreshActive(true);
}

// Reads the parent's stored flag, so parents must be refreshed before their children. An object
// with its own flag on under an inactive parent comes out inactive.
void GameObject::refreshActive(bool notify) {
    bool parentActive = parent() ? parent()->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive && !isTemplate_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed)
        world_.touchLayout(); // the UI's canvases and the drawn renderers are active ones
    // The new flag is already stored, so callbacks see it. Indexing stays valid if a callback adds
    // a component and the vector reallocates.
    if (changed && notify && placed_)
        for (size_t i = 0; i < components_.size(); ++i)
            world_.componentActiveChanged(*components_[i], now);
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject().refreshActive(notify);
}

void GameObject::attach(std::unique_ptr<Component> component, const std::type_info& type) {
    Component* raw = component.get();
    // Owner and class info are set before the world hears of the component, as its hooks may reach
    // the object through them.
    raw->owner_ = this;
    raw->classInfo_ = world_.registry().find(std::type_index(type));
    components_.push_back(std::move(component));
    componentsChanged();
    if (placed_)
        world_.noteComponent(*raw);
    if (placed_ && activeInHierarchy_)
        world_.componentActiveChanged(*raw, true);
}

Component* GameObject::addComponent(std::string_view typeName) {
    const ClassInfo* info = world_.registry().find(typeName);
    // A registered class without a create function is refused just like an unknown name.
    if (!info || !info->create) {
        log::error("addComponent: unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    auto made = info->create();
    Component* raw = made.get();
    raw->owner_ = this;
    raw->classInfo_ = info;
    components_.push_back(std::move(made));
    componentsChanged();
    if (placed_)
        world_.noteComponent(*raw);
    if (placed_ && activeInHierarchy_)
        world_.componentActiveChanged(*raw, true);
    return raw;
}

GameObject* GameObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

// The size is read again on each turn, so a component appended by a called method is reached in
// the same pass. Destroyed components and those without class info are skipped and not counted.
int GameObject::sendMessage(std::string_view method, const Value& arg) {
    int calls = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->classInfo_)
            continue;
        if (const MethodInfo* m = c->classInfo_->findMethod(method)) {
            m->call(*c, arg);
            ++calls;
        }
    }
    return calls;
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const {
    // Requires an owner, as does world(); hasOwner() tells whether there is one.
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
bool Component::isActiveAndEnabled() const {
    // The owner is tested first, so a component not yet added to an object gives false.
    return owner_ && owner_->activeInHierarchy() && isEnabled() && !destroyed_;
}

} // namespace engine
