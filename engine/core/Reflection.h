/*
 * Turns member pointers of a component class into type-erased functions, so code that knows only
 * Component can fill designer fields, clone them and call methods by name. Registry::add creates a
 * ClassInfo and hands out a ClassBuilder, whose chained calls append to that entry; FieldTraits
 * picks from the member's C++ type how a value is read and how references are redirected in a
 * copy. The stored functions cast the Component without a check, so an entry may only be used on
 * objects of its class or a derived one. A base must be registered before the class that names it.
 */
#pragma once
// The reflection registry: per class its scene-file type name, its designer fields and its
// named methods. Each class registers itself in one function next to the class.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

// Maps objects and components of a cloned tree to their copies.
class RefRemap {
public:
    // Keys are originals and values their copies. Each copy must have the same dynamic type as its
    // key, because remap casts it without a check.
    std::unordered_map<const Object*, Object*> map;
    // A target that is not in the map lies outside the cloned tree and comes back unchanged, so
    // the copy shares it with the original.
    template <class T> T* remap(T* p) const {
        if (!p)
            return nullptr;
        auto it = map.find(p);
        return it == map.end() ? p : static_cast<T*>(it->second);
    }
};

// Tells code that holds only a FieldInfo what type of value the field takes, since the C++ type is
// hidden inside its functions.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    ObjectRef,
    ComponentRef,
    Enum,
    List
};

// Declared without a definition, so registering a member whose type has no specialization fails to
// compile. A specialization supplies kind, read and remap.
template <class T> struct FieldTraits;

// Plain values hold no pointers into the object tree, so their remap is empty; it must still exist
// because ClassBuilder calls it for whatever type the field has.
template <> struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool read(const FieldReader& r) { return r.asBool(); }
    static void remap(bool&, const RefRemap&) {}
};
template <> struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static int read(const FieldReader& r) { return r.asInt(); }
    static void remap(int&, const RefRemap&) {}
};
template <> struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static float read(const FieldReader& r) { return r.asFloat(); }
    static void remap(float&, const RefRemap&) {}
};
template <> struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string read(const FieldReader& r) { return r.asString(); }
    static void remap(std::string&, const RefRemap&) {}
};
template <> struct FieldTraits<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static Vec2 read(const FieldReader& r) { return r.asVec2(); }
    static void remap(Vec2&, const RefRemap&) {}
};
template <> struct FieldTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static Vec3 read(const FieldReader& r) { return r.asVec3(); }
    static void remap(Vec3&, const RefRemap&) {}
};
template <> struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static Color read(const FieldReader& r) { return r.asColor(); }
    static void remap(Color&, const RefRemap&) {}
};
// A reference whose target is already destroyed reads as null in get(), so it is copied as an
// empty one.
template <> struct FieldTraits<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static Ref<GameObject> read(const FieldReader& r) { return r.asObject(); }
    static void remap(Ref<GameObject>& v, const RefRemap& m) { v = m.remap(v.get()); }
};
// A reference to a component: the file names the object; the field takes its first component
// of the field's type.
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    // When the reader yields no object the field stays empty. An object without the wanted
    // component throws instead, so bad data shows at load and not later as an empty reference.
    static Ref<C> read(const FieldReader& r) {
        GameObject* o = r.asObject();
        if (!o)
            return {};
        C* c = o->getComponent<C>();
        if (!c)
            throw DataError("the referenced object has no component of the field's type");
        return c;
    }
    static void remap(Ref<C>& v, const RefRemap& m) { v = m.remap(v.get()); }
};
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    static constexpr FieldKind kind = FieldKind::Enum;
    // The value arrives as a number, so renumbering the enumerators changes what a stored number
    // means.
    static E read(const FieldReader& r) { return static_cast<E>(r.asInt()); }
    static void remap(E&, const RefRemap&) {}
};
// Elements go through the traits of their own type, so references in a list are remapped one by
// one and lists can nest. std::vector<bool> does not fit, since its elements cannot bind to auto&.
template <class E> struct FieldTraits<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::vector<E> read(const FieldReader& r) {
        std::vector<E> out;
        for (size_t i = 0; i < r.size(); ++i)
            out.push_back(FieldTraits<E>::read(*r.at(i)));
        return out;
    }
    static void remap(std::vector<E>& v, const RefRemap& m) {
        for (auto& e : v)
            FieldTraits<E>::remap(e, m);
    }
};

// The numbers a data file may give a field (every number of a vector, colour or list field).
// Without one a number field takes any finite float.
struct FieldRange {
    float min;
    float max;
    bool minExcluded = false; // (min, max] rather than [min, max]
};

// One designer field with its C++ type erased: read and copy take a plain Component and do the
// cast themselves.
struct FieldInfo {
    std::string name;
    FieldKind kind;
    // Only stored here; neither read nor copy looks at it.
    std::optional<FieldRange> range;
    std::function<void(Component&, const FieldReader&)> read;
    // Both components must be of the class that registered the field. References that point into
    // the cloned tree are redirected through the map on the way.
    std::function<void(const Component& from, Component& to, const RefRemap&)> copy;
    // Enum fields written as strings in a file map through these names.
    std::vector<std::string> enumNames;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const Value&)> call;
};

struct ClassInfo {
    std::string name;
    // std::type_index has no default constructor, so it holds void until Registry::add sets the
    // real type.
    std::type_index type{typeid(void)};
    const ClassInfo* base = nullptr;
    // Also empty for classes without a default constructor. Cloning skips a component whose class
    // has no create and logs a warning.
    std::function<std::unique_ptr<Component>()> create; // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* findField(std::string_view field) const;
    const MethodInfo* findMethod(std::string_view method) const;
    bool isA(const ClassInfo& other) const;
    // Every field of this class and its bases, bases first.
    std::vector<const FieldInfo*> allFields() const;
};

class Registry;

// Fills one registry entry through chained calls. Order matters: range, positive and the enum
// names apply to the field added just before them.
template <class T> class ClassBuilder {
public:
    ClassBuilder(Registry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    template <class B> ClassBuilder& base();

    // F is deduced from the member, which fixes kind, read and remap at compile time; the closures
    // keep only the member pointer.
    template <class F> ClassBuilder& field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldTraits<F>::kind;
        f.read = [member](Component& c, const FieldReader& r) {
            static_cast<T&>(c).*member = FieldTraits<F>::read(r);
        };
        f.copy = [member](const Component& from, Component& to, const RefRemap& m) {
            // The remapping works on a temporary, so the source component keeps its own
            // references.
            F value = static_cast<const T&>(from).*member;
            FieldTraits<F>::remap(value, m);
            static_cast<T&>(to).*member = std::move(value);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A field the class has from a base that is not registered on its own.
    template <class F, class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) ClassBuilder& field(std::string name,
                                                                                   F B::*member) {
        // The cast to a pointer to member of T selects the overload above.
        return field(std::move(name), static_cast<F T::*>(member));
    }
    template <class E>
    requires std::is_enum_v<E> ClassBuilder& field(std::string name, E T::*member,
                                                   std::vector<std::string> names) {
        field(std::move(name), member);
        info_.fields.back().enumNames = std::move(names);
        return *this;
    }
    // A field read and written through accessors (resource paths, values with side effects);
    // the getter returns the value or a const reference to it.
    template <class F>
    ClassBuilder& property(std::string name, F (T::*get)() const, void (T::*set)(F)) {
        // Both property overloads end in the same helper; they differ only in whether the getter
        // returns a value or a const reference.
        return addProperty<F>(std::move(name), get, set);
    }
    template <class F>
    ClassBuilder& property(std::string name, const F& (T::*get)() const, void (T::*set)(F)) {
        return addProperty<F>(std::move(name), get, set);
    }

    // The accepted numbers of the field registered last; the scene loader refuses others.
    ClassBuilder& range(float min, float max) {
        // Valid only after a field or property has been added: back() on an empty list is
        // undefined.
        info_.fields.back().range = FieldRange{min, max, false};
        return *this;
    }
    // (0, max]: sizes, masses and other values that must be above zero.
    ClassBuilder& positive(float max) {
        // For positive(100) this stores min 0 with minExcluded set, so 100 lies inside the range
        // and 0 outside it.
        info_.fields.back().range = FieldRange{0.0f, max, true};
        return *this;
    }

    // The caller's value is dropped, so such a method can be called with any argument.
    ClassBuilder& method(std::string name, void (T::*fn)()) {
        return add(std::move(name),
                   [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
    }
    // Methods with one argument take it converted from the caller's value.
    ClassBuilder& method(std::string name, void (T::*fn)(bool)) {
        return addWithArgument(std::move(name), fn, valueAsBool);
    }
    ClassBuilder& method(std::string name, void (T::*fn)(int)) {
        return addWithArgument(std::move(name), fn, valueAsInt);
    }
    ClassBuilder& method(std::string name, void (T::*fn)(float)) {
        return addWithArgument(std::move(name), fn, valueAsFloat);
    }
    ClassBuilder& method(std::string name, void (T::*fn)(std::string)) {
        return addWithArgument(std::move(name), fn, valueAsString);
    }
    // The callable gets the object and the unconverted value, which suits signatures the other
    // overloads do not cover.
    ClassBuilder& method(std::string name, std::function<void(T&, const Value&)> fn) {
        return add(std::move(name), [fn = std::move(fn)](Component& c, const Value& v) {
            fn(static_cast<T&>(c), v);
        });
    }

private:
    // Get is a template parameter so that one body serves both getter forms. Loading and cloning
    // both go through the setter, so its side effects run on a copy too.
    template <class F, class Get>
    ClassBuilder& addProperty(std::string name, Get get, void (T::*set)(F)) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldTraits<F>::kind;
        f.read = [set](Component& c, const FieldReader& r) {
            (static_cast<T&>(c).*set)(FieldTraits<F>::read(r));
        };
        f.copy = [get, set](const Component& from, Component& to, const RefRemap& m) {
            F value = (static_cast<const T&>(from).*get)();
            FieldTraits<F>::remap(value, m);
            (static_cast<T&>(to).*set)(std::move(value));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A is deduced from both the method and the converter, so the two must agree on the type.
    template <class A>
    ClassBuilder& addWithArgument(std::string name, void (T::*fn)(A), A (*convert)(const Value&)) {
        return add(std::move(name), [fn, convert](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(convert(v));
        });
    }
    ClassBuilder& add(std::string name, std::function<void(Component&, const Value&)> call) {
        info_.methods.push_back({std::move(name), std::move(call)});
        return *this;
    }
    Registry& registry_;
    // Points at an entry the registry holds by unique_ptr, so its address stays the same while the
    // class list grows.
    ClassInfo& info_;
};

// The vector owns the entries; the two maps hold plain pointers for lookup by name and by type.
class Registry {
public:
    template <class T> ClassBuilder<T> add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->type = std::type_index(typeid(T));
        // Without this test the lambda would not compile for abstract classes or those lacking a
        // default constructor.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = [] {
                auto made = std::make_unique<T>();
                // Stamped while the static type is still T, before the pointer is reduced to
                // Component. The world asks FrameHooks::has before it calls a per-frame hook.
                FrameHooks::stamp(*made);
                return std::unique_ptr<Component>(std::move(made));
            };
        // Taken before the move, which leaves info null.
        ClassInfo& ref = *info;
        // Inserted while it still has no fields; the returned builder fills the entry in place.
        insert(std::move(info));
        return ClassBuilder<T>(*this, ref);
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T> const ClassInfo* find() const { return find(std::type_index(typeid(T))); }
    size_t size() const { return classes_.size(); }

private:
    void insert(std::unique_ptr<ClassInfo> info);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

// Defined down here because it needs the complete Registry. The lookup happens at the moment of
// the call, so a base registered later is not picked up.
template <class T> template <class B> ClassBuilder<T>& ClassBuilder<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.template find<B>();
    return *this;
}

} // namespace engine
