/*
 * Turns JSON scene and prefab files into object trees in two passes. SceneLoader::build() creates
 * objects, transforms and components and queues field values and prefab overrides; applyFields()
 * then reads the queues, so that a reference may name an object described later in the file. The
 * queues point into the parsed document, which therefore has to outlive the loader. Faults in
 * single values are gathered as "file: pointer: message" and loading goes on, so one run lists
 * many of them. Scene roots are handed to the world after their fields are read, while prefab
 * objects go to a PrefabTemplate.
 */
#include "engine/scene/SceneFile.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scene/DataLimits.h"
#include "engine/scene/Json.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// The words carry their article because they end the messages "expected ..., got ...".
std::string typeName(const Json& j) {
    if (j.is_null())
        return "null";
    if (j.is_boolean())
        return "a boolean";
    if (j.is_number())
        return "a number";
    if (j.is_string())
        return "a string";
    if (j.is_array())
        return "an array";
    return "an object";
}

// Appends a key to a JSON Pointer, where "~" and "/" inside a key are written "~0" and "~1": the
// override key "Arm/Body.mass" under "/set" gives "/set/Arm~1Body.mass". Working character by
// character keeps the "~" of an escape from being escaped again.
std::string childPointer(const std::string& base, std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return base + "/" + escaped;
}

// Shortest text that reads back as the same number, in plain digits unless very large or
// small: "100000", "-0.5", "1e+20", "0.0001". Range bounds print as the floats they are.
template <class T> std::string numberText(T v) {
    std::array<char, 64> buffer{};
    // Zero is kept out of the scientific form, which would print it as "0e+00". The limits also
    // bound the length: in plain digits a number such as 1e300 would not fit the 64 characters.
    // Comparing in T matters for floats, as 1e-4f is equal to T(1e-4) and so still prints as
    // "0.0001".
    T size = std::fabs(v);
    auto format = size != 0 && (size < T(1e-4) || size >= T(1e15)) ? std::chars_format::scientific
                                                                   : std::chars_format::fixed;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format).ptr;
    return std::string(buffer.data(), end);
}

// Interval notation: a round bracket means that the lower bound itself is refused, as in "(0,
// 1000]". The upper bound is always included.
std::string rangeText(const FieldRange& r) {
    return std::string(r.minExcluded ? "(" : "[") + numberText(r.min) + ", " + numberText(r.max) +
           "]";
}

// The finite test comes first so that NaN and infinities are refused whatever the bounds are.
bool inRange(double v, const FieldRange& r) {
    return std::isfinite(v) && (r.minExcluded ? v > r.min : v >= r.min) && v <= r.max;
}

// The first number in `j` (a number, or arrays of them at any depth) outside `range`, as an
// error "pointer: expected ..."; empty when every number fits. Other values are left to the
// field's reader.
std::string firstOutOfRange(const Json& j, const std::string& ptr, const FieldRange& range) {
    // For a position [0, 12000] of the first object this gives "/objects/0/position/1: expected a
    // number in [-10000, 10000], got 12000". The search stops at the first bad number, so a list
    // yields one error at most.
    if (j.is_number()) {
        double v = j.get<double>();
        if (inRange(v, range))
            return "";
        return ptr + ": expected a number in " + rangeText(range) + ", got " + numberText(v);
    }
    if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i)
            if (auto e = firstOutOfRange(j[i], ptr + "/" + std::to_string(i), range); !e.empty())
                return e;
    return "";
}

// Resolves {"ref": "a/b"} paths: the first name is a root object of the file.
using RefResolver = std::function<GameObject*(std::string_view)>;

// Presents one JSON value to a field's read function. A value of the wrong kind throws DataError
// with the pointer, which the loader catches and records. The value and the resolver are held by
// reference, so a reader must not outlive either of them.
class JsonFieldReader : public FieldReader {
public:
    JsonFieldReader(const Json& value, std::string pointer, const RefResolver& resolve)
        : j_(value), pointer_(std::move(pointer)), resolve_(resolve) {}

    bool asBool() const override {
        if (!j_.is_boolean())
            fail("true or false");
        return j_.get<bool>();
    }
    int asInt() const override {
        std::string got;
        // Unsigned is tested first because is_number_integer() is also true for unsigned values,
        // and reading a huge one as int64_t would wrap: 18446744073709551615 would come out as -1
        // and pass the range test.
        if (j_.is_number_unsigned()) {
            if (j_.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX))
                return static_cast<int>(j_.get<uint64_t>());
            got = std::to_string(j_.get<uint64_t>());
        } else if (j_.is_number_integer()) {
            int64_t v = j_.get<int64_t>();
            if (v >= INT_MIN && v <= INT_MAX)
                return static_cast<int>(v);
            got = std::to_string(v);
        } else if (j_.is_number_float()) {
            double v = j_.get<double>();
            // A whole number written as a float is accepted: 3.0 reads as 3, while 2.5 is refused.
            // The range test precedes the cast, since converting a double outside the int range is
            // undefined behaviour.
            if (v >= INT_MIN && v <= INT_MAX && v == std::trunc(v))
                return static_cast<int>(v);
            got = numberText(v);
        } else {
            fail("a whole number");
        }
        throw DataError(pointer_ + ": expected a whole number in [" + std::to_string(INT_MIN) +
                        ", " + std::to_string(INT_MAX) + "], got " + got);
    }
    float asFloat() const override {
        if (!j_.is_number())
            fail("a number");
        return toFloat(j_, pointer_);
    }
    std::string asString() const override {
        if (!j_.is_string())
            fail("a string");
        return j_.get<std::string>();
    }
    Vec2 asVec2() const override {
        // A third number is allowed and ignored, so a position written with z can also feed a 2D
        // field.
        if (!numbers(2, 3))
            fail("[x, y]");
        return {toFloat(j_[0], pointer_ + "/0"), toFloat(j_[1], pointer_ + "/1")};
    }
    Vec3 asVec3() const override {
        if (!numbers(2, 3))
            fail("[x, y] or [x, y, z]");
        // z is 0 when only two numbers are given; readTransform() replaces that for scales, where
        // 0 would flatten the object.
        return {toFloat(j_[0], pointer_ + "/0"), toFloat(j_[1], pointer_ + "/1"),
                j_.size() > 2 ? toFloat(j_[2], pointer_ + "/2") : 0.0f};
    }
    Color asColor() const override {
        if (j_.is_string()) {
            std::string s = j_.get<std::string>();
            // The length decides whether there is an alpha pair: "#ff8000" has 7 characters and
            // gives 1, 128/255 (about 0.5), 0 with alpha 1, while 9 characters take alpha from the
            // last two.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
                auto hex = [&](size_t at) {
                    return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
                };
                try {
                    // std::stoi throws when a pair does not start as a number. The empty handler
                    // lets such text fall through to the common message below.
                    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                } catch (const std::exception&) {
                }
            }
            fail("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1");
        }
        if (!numbers(3, 4))
            fail("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1");
        return {toFloat(j_[0], pointer_ + "/0"), toFloat(j_[1], pointer_ + "/1"),
                toFloat(j_[2], pointer_ + "/2"),
                j_.size() > 3 ? toFloat(j_[3], pointer_ + "/3") : 1.0f};
    }
    GameObject* asObject() const override {
        // Null is a valid value meaning no object. A path that leads nowhere is an error instead,
        // so a misspelt reference does not pass for an intended null.
        if (j_.is_null())
            return nullptr;
        if (!j_.is_object() || !j_.contains("ref") || !j_["ref"].is_string())
            fail("a reference {\"ref\": \"path/to/object\"} or null");
        std::string path = j_["ref"].get<std::string>();
        GameObject* o = resolve_(path);
        if (!o)
            throw DataError(pointer_ + ": no object at path '" + path + "' in this file");
        return o;
    }
    bool isNull() const override { return j_.is_null(); }
    size_t size() const override {
        if (!j_.is_array())
            fail("a list");
        return j_.size();
    }
    std::unique_ptr<FieldReader> at(size_t index) const override {
        // The element's reader extends the pointer with its index, so an error inside a list names
        // the element, not just the list.
        return std::make_unique<JsonFieldReader>(j_.at(index),
                                                 pointer_ + "/" + std::to_string(index), resolve_);
    }

    // A JSON number as a float; one beyond the float range is an error, never infinity.
    static float toFloat(const Json& j, const std::string& ptr) {
        // The number is read as a double first, so a value such as 1e39 is still finite here and
        // can be reported with its digits instead of turning into infinity.
        double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
            throw DataError(ptr + ": expected a number within +-3.4e38, got " + numberText(v));
        return static_cast<float>(v);
    }

private:
    // Callers check this before indexing: operator[] on a const array must not be given a place
    // past its end.
    bool numbers(size_t min, size_t max) const {
        if (!j_.is_array() || j_.size() < min || j_.size() > max)
            return false;
        for (auto& e : j_)
            if (!e.is_number())
                return false;
        return true;
    }
    // Being noreturn, it lets the readers call it as a guard and use the value right after.
    [[noreturn]] void fail(const std::string& expected) const {
        throw DataError(pointer_ + ": expected " + expected + ", got " + typeName(j_));
    }
    const Json& j_;
    std::string pointer_;
    const RefResolver& resolve_;
};

} // namespace

// Builds the objects of one file. Call build() for each top-level description, then applyFields()
// once, and only then take the errors. In Template mode new objects and prefab copies are created
// with the given PrefabTemplate; in Scene mode the world gets a null in its place.
class SceneLoader {
public:
    enum class Mode { Scene, Template };

    SceneLoader(World& world, std::string fileName, Mode mode, PrefabTemplate* tmpl = nullptr)
        : world_(world), file_(std::move(fileName)), mode_(mode), tmpl_(tmpl) {
        // The resolver captures this, so the loader has to stay where it was constructed; a copied
        // or moved one would still search the roots of the first.
        resolve_ = [this](std::string_view path) { return resolve(path); };
    }

    // Faults of this file are kept apart from those of the prefabs it uses, which were already
    // logged when the prefabs were loaded.
    std::vector<std::string> errors;
    std::vector<std::string> prefabErrors;
    std::vector<GameObject*> roots;

    // Creates the object and, through recursion, its children, and returns null when there is
    // nothing to attach them to: a description that is not an object, or a prefab that cannot be
    // had. A null result leaves out the whole subtree, while other faults are recorded and the
    // object is kept.
    GameObject* build(const Json& desc, GameObject* parent, const std::string& ptr) {
        if (!desc.is_object()) {
            error(ptr, "expected an object description, got " + typeName(desc));
            return nullptr;
        }
        GameObject* object = nullptr;
        // A prefab copy is made first and the remaining keys are applied on top, so "tag",
        // "position" or "components" here change or extend the copy.
        if (desc.contains("prefab")) {
            object = instantiatePrefab(desc, parent, ptr);
            if (!object)
                return nullptr;
        } else {
            object = newObject(readName(desc, ptr, "GameObject"), parent);
        }
        static const char* kKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                      "scale", "components", "children", "prefab",   "set"};
        // An unknown key is reported and otherwise ignored, which catches misspellings without
        // losing the object.
        for (auto& [key, value] : desc.items()) {
            bool known = false;
            for (const char* k : kKeys)
                known = known || key == k;
            if (!known)
                error(childPointer(ptr, key),
                      "unknown key; expected one of name, tag, active, position, rotation, scale, "
                      "components, children, prefab, set");
        }
        // Without a prefab the name was already given at creation. A prefab copy is renamed only
        // when the description has a name, and a name of the wrong type leaves the copy's own.
        if (desc.contains("name") && desc.contains("prefab"))
            object->setName(readName(desc, ptr, object->name()));
        if (desc.contains("tag")) {
            if (desc["tag"].is_string())
                object->setTag(desc["tag"].get<std::string>());
            else
                error(ptr + "/tag", "expected a string, got " + typeName(desc["tag"]));
        }
        if (desc.contains("active")) {
            if (desc["active"].is_boolean())
                setActiveFlag(*object, desc["active"].get<bool>());
            else
                error(ptr + "/active", "expected true or false, got " + typeName(desc["active"]));
        }
        readTransform(desc, *object, ptr);
        if (desc.contains("components")) {
            const Json& comps = desc["components"];
            if (!comps.is_array())
                error(ptr + "/components", "expected an array, got " + typeName(comps));
            else
                for (size_t i = 0; i < comps.size(); ++i)
                    buildComponent(comps[i], *object, ptr + "/components/" + std::to_string(i));
        }
        // Children are built before this object's overrides are queued. The overrides of an outer
        // prefab therefore run after those of prefabs nested in it and win when both set the same
        // field, and their paths can also reach children added here.
        if (desc.contains("children")) {
            const Json& kids = desc["children"];
            if (!kids.is_array())
                error(ptr + "/children", "expected an array, got " + typeName(kids));
            else
                for (size_t i = 0; i < kids.size(); ++i)
                    build(kids[i], object, ptr + "/children/" + std::to_string(i));
        }
        if (desc.contains("set")) {
            if (!desc.contains("prefab"))
                error(ptr + "/set", "\"set\" overrides need a \"prefab\"");
            else if (!desc["set"].is_object())
                error(ptr + "/set",
                      "expected an object of overrides, got " + typeName(desc["set"]));
            else
                for (auto& [key, value] : desc["set"].items())
                    overrides_.push_back({object, key, &value, childPointer(ptr + "/set", key)});
        }
        // Roots are listed in file order, and resolve() searches them in that order. Descriptions
        // that gave no object are absent.
        if (!parent)
            roots.push_back(object);
        return object;
    }

    // Second pass, once every object exists: field values (references resolve now), then
    // prefab overrides on top of them.
    void applyFields() {
        // Overrides come second because they may target the same fields as the first queue, and
        // the later write stays. Both loops need the complete list of roots for references.
        for (auto& p : fields_)
            readField(*p.component, *p.field, *p.value, p.pointer);
        for (auto& o : overrides_)
            applyOverride(o);
    }

private:
    // A field value waiting for the second pass. The component is owned by its object, and the
    // value lies in the parsed document; nothing here keeps either alive.
    struct PendingField {
        Component* component;
        const FieldInfo* field;
        const Json* value;
        std::string pointer;
    };
    // One entry of a "set" object. The key is stored unescaped because it is taken apart later,
    // while the pointer holds its escaped form for messages.
    struct PendingOverride {
        GameObject* instance;
        std::string key;
        const Json* value;
        std::string pointer;
    };

    void error(const std::string& ptr, const std::string& what) {
        // An empty pointer means the document itself, as with the root of a prefab, and is shown
        // as "/".
        errors.push_back(file_ + ": " + (ptr.empty() ? "/" : ptr) + ": " + what);
    }

    // The fallback serves both a missing name and one of the wrong type; only the latter is
    // recorded as an error.
    std::string readName(const Json& desc, const std::string& ptr, std::string fallback) {
        if (!desc.contains("name"))
            return fallback;
        if (!desc["name"].is_string()) {
            error(ptr + "/name", "expected a string, got " + typeName(desc["name"]));
            return fallback;
        }
        return desc["name"].get<std::string>();
    }

    GameObject* newObject(std::string name, GameObject* parent) {
        return world_.newObject(std::move(name), parent, mode_ == Mode::Template ? tmpl_ : nullptr);
    }

    void setActiveFlag(GameObject& o, bool active) { o.activeSelf_ = active; }

    GameObject* instantiatePrefab(const Json& desc, GameObject* parent, const std::string& ptr) {
        if (!desc["prefab"].is_string()) {
            error(ptr + "/prefab",
                  "expected a prefab path (string), got " + typeName(desc["prefab"]));
            return nullptr;
        }
        std::string path = desc["prefab"].get<std::string>();
        const GameObject* tmpl = world_.resources().prefab(path);
        if (!tmpl) {
            error(ptr + "/prefab", "no prefab '" + path + "' could be loaded");
            return nullptr;
        }
        // insert() tells whether the path is new, so a prefab placed ten times in a file adds its
        // faults once.
        if (usedPrefabs_.insert(path).second)
            for (const std::string& e : world_.resources().prefabErrors(path))
                prefabErrors.push_back(e);
        // The cached template is only read; the overrides of this instance go to the copy, so
        // other instances are not affected.
        return world_.copyTree(*tmpl, parent, mode_ == Mode::Template ? tmpl_ : nullptr);
    }

    // Transform values are read in the first pass, unlike component fields, because they hold only
    // numbers and no references to other objects.
    void readTransform(const Json& desc, GameObject& o, const std::string& ptr) {
        static constexpr FieldRange kPlace{-limits::kWorldExtent, limits::kWorldExtent};
        static constexpr FieldRange kScale{-limits::kMaxScale, limits::kMaxScale};
        static constexpr FieldRange kTurn{-1e6f, 1e6f};
        Transform& t = o.transform_;
        // A value out of range keeps the transform's default, like any other bad field.
        auto fits = [&](const char* key, const FieldRange& range) {
            // Indexing a const JSON object requires that the key exists, hence the contains() test
            // before each call of fits(). A value that holds no numbers passes here and is
            // reported by the reader below, so one fault does not give two messages.
            std::string bad = firstOutOfRange(desc[key], ptr + "/" + key, range);
            if (!bad.empty())
                errors.push_back(file_ + ": " + bad);
            return bad.empty();
        };
        if (desc.contains("position") && fits("position", kPlace)) {
            try {
                t.localPosition_ =
                    JsonFieldReader(desc["position"], ptr + "/position", resolve_).asVec3();
            } catch (const DataError& e) {
                errors.push_back(file_ + ": " + e.what());
            }
        }
        if (desc.contains("rotation") && fits("rotation", kTurn)) {
            if (desc["rotation"].is_number())
                t.localRotation_ = desc["rotation"].get<float>();
            else
                error(ptr + "/rotation",
                      "expected degrees (a number), got " + typeName(desc["rotation"]));
        }
        if (desc.contains("scale") && fits("scale", kScale)) {
            const Json& s = desc["scale"];
            // A single number scales x and y alike and leaves z at 1: 2 gives (2, 2, 1).
            if (s.is_number()) {
                float k = s.get<float>();
                t.localScale_ = {k, k, 1};
            } else {
                try {
                    Vec3 v = JsonFieldReader(s, ptr + "/scale", resolve_).asVec3();
                    // asVec3() fills a missing z with 0, so the length of the list decides: [2, 3]
                    // becomes (2, 3, 1), and an explicit third number is kept.
                    t.localScale_ = {v.x, v.y, s.size() > 2 ? v.z : 1.0f};
                } catch (const DataError& e) {
                    errors.push_back(file_ + ": " + e.what());
                }
            }
        }
    }

    // Adds the component to the object at once but only queues its fields. Two descriptions of the
    // same type give two components.
    void buildComponent(const Json& desc, GameObject& o, const std::string& ptr) {
        if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
            error(ptr, "expected a component {\"type\": \"TypeName\", ...fields}");
            return;
        }
        std::string type = desc["type"].get<std::string>();
        const ClassInfo* info = world_.registry().find(type);
        // A type that is registered without a create function cannot be built from a file and is
        // reported like an unknown one.
        if (!info || !info->create) {
            error(ptr + "/type", "unknown component type '" + type + "'");
            return;
        }
        auto made = info->create();
        // The plain pointer is taken before ownership moves to the object. It stays valid in the
        // queue when the vector of components grows, because only the owning pointers are moved.
        Component* c = made.get();
        c->owner_ = &o;
        c->classInfo_ = info;
        o.components_.push_back(std::move(made));
        for (auto& [key, value] : desc.items()) {
            if (key == "type")
                continue;
            std::string fptr = childPointer(ptr, key);
            // Behaviours keep their flag themselves; other parts register a field "enabled".
            if (key == "enabled" && dynamic_cast<Behaviour*>(c)) {
                if (value.is_boolean())
                    static_cast<Behaviour*>(c)->enabled_ = value.get<bool>();
                else
                    error(fptr, "expected true or false, got " + typeName(value));
                continue;
            }
            // The field is looked up now, so an unknown name is reported even though values are
            // read later. The message lists the known fields to help find a misspelling.
            const FieldInfo* f = info->findField(key);
            if (!f) {
                error(fptr, "type '" + type + "' has no field '" + key + "'" + knownFields(*info));
                continue;
            }
            fields_.push_back({c, f, &value, fptr});
        }
    }

    static std::string knownFields(const ClassInfo& info) {
        auto all = info.allFields();
        if (all.empty())
            return " (it has no designer fields)";
        std::string s = "; expected one of:";
        for (auto* f : all)
            s += " " + f->name;
        return s;
    }

    // Shared by plain fields and overrides, so both obey the same ranges and enum rules. Faults
    // end up in the error list rather than leaving this function as DataError, and the next field
    // is read as usual.
    void readField(Component& c, const FieldInfo& f, const Json& value, const std::string& ptr) {
        if (f.range) {
            if (std::string bad = firstOutOfRange(value, ptr, *f.range); !bad.empty()) {
                errors.push_back(file_ + ": " + bad);
                return; // the field keeps its default
            }
        }
        try {
            if (f.kind == FieldKind::Enum && value.is_string()) {
                std::string name = value.get<std::string>();
                for (size_t i = 0; i < f.enumNames.size(); ++i)
                    if (f.enumNames[i] == name) {
                        // The name is turned into its place in the list and passed on as a number,
                        // so the field's read function need not know names: with the names "None",
                        // "Left" and "Right", "Right" is read as 2. The temporary lives until the
                        // read returns, as the reader only refers to it.
                        Json index = static_cast<int>(i);
                        f.read(c, JsonFieldReader(index, ptr, resolve_));
                        return;
                    }
                std::string names;
                for (auto& n : f.enumNames)
                    names += (names.empty() ? "" : ", ") + n;
                throw DataError(ptr + ": expected one of " + names + ", got '" + name + "'");
            }
            if (f.kind == FieldKind::Enum && !f.enumNames.empty() && value.is_number()) {
                // A number names the enum's value at that place in the list.
                int index = JsonFieldReader(value, ptr, resolve_).asInt();
                if (index < 0 || static_cast<size_t>(index) >= f.enumNames.size())
                    throw DataError(ptr + ": expected a name or a number in [0, " +
                                    std::to_string(f.enumNames.size() - 1) + "], got " +
                                    std::to_string(index));
            }
            f.read(c, JsonFieldReader(value, ptr, resolve_));
        } catch (const DataError& e) {
            // A DataError already contains the pointer; for other exceptions the next handler adds
            // it.
            errors.push_back(file_ + ": " + e.what());
        } catch (const std::exception& e) {
            errors.push_back(file_ + ": " + ptr + ": " + e.what());
        }
    }

    void applyOverride(const PendingOverride& o) {
        // "[child/path/]Type.field" sets a component field; "[child/path/]@active" the flag.
        std::string_view key = o.key;
        // The last slash divides the child path from the rest, so "Arm/Hand/Body.mass" gives the
        // path "Arm/Hand" and the leaf "Body.mass". Without a slash the instance itself is the
        // target.
        size_t slash = key.rfind('/');
        std::string_view path = slash == std::string_view::npos ? "" : key.substr(0, slash);
        std::string_view leaf = slash == std::string_view::npos ? key : key.substr(slash + 1);
        GameObject* target = path.empty() ? o.instance : o.instance->findChild(path);
        if (!target) {
            error(o.pointer, "the prefab has no child '" + std::string(path) + "'");
            return;
        }
        if (leaf == "@active") {
            if (o.value->is_boolean())
                target->activeSelf_ = o.value->get<bool>();
            else
                error(o.pointer, "expected true or false");
            return;
        }
        // The dot is sought in the leaf only, so dots in the names of children do no harm. The
        // first one divides: anything after it belongs to the field name.
        size_t dot = leaf.find('.');
        if (dot == std::string_view::npos) {
            error(o.pointer, "expected a key \"[child/]Type.field\" or \"[child/]@active\"");
            return;
        }
        std::string type(leaf.substr(0, dot)), field(leaf.substr(dot + 1));
        const ClassInfo* info = world_.registry().find(type);
        Component* comp = nullptr;
        if (info)
            for (auto& c : target->components_)
                if (c->classInfo() && c->classInfo()->isA(*info)) {
                    comp = c.get();
                    break;
                }
        if (!comp) {
            error(o.pointer, "'" + target->name() + "' has no component '" + type + "'");
            return;
        }
        // The lookup uses the component's actual class, so an override that names a base type can
        // still set a field of the derived one.
        const FieldInfo* f = comp->classInfo()->findField(field);
        if (!f) {
            error(o.pointer, "type '" + type + "' has no field '" + field + "'" +
                                 knownFields(*comp->classInfo()));
            return;
        }
        readField(*comp, *f, *o.value, o.pointer);
    }

    // Finds the object for a {"ref": ...} path, or null. In "Level/Door" the first name must match
    // a root and the rest is looked up below it.
    GameObject* resolve(std::string_view path) {
        size_t slash = path.find('/');
        // Without a slash the position is npos and substr() returns the whole path, which then
        // names a root.
        std::string_view first = path.substr(0, slash);
        for (GameObject* r : roots)
            if (r->name() == first) {
                if (slash == std::string_view::npos)
                    return r;
                // When a root of that name lacks the child, the search goes on, so roots with
                // equal names are tried in turn. A path of one name gives the first such root.
                if (GameObject* c = r->findChild(path.substr(slash + 1)))
                    return c;
            }
        return nullptr;
    }

    World& world_;
    std::string file_;
    Mode mode_;
    PrefabTemplate* tmpl_;
    RefResolver resolve_;
    std::vector<PendingField> fields_;
    std::vector<PendingOverride> overrides_;
    std::set<std::string> usedPrefabs_;
};

namespace {

bool readText(const std::filesystem::path& file, std::string& out) {
    // Binary mode keeps the bytes as they are in the file, so the byte position in a syntax error
    // matches it on each platform.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    // An empty file gives empty text and still counts as read; the parser then reports it.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

Json parse(std::string_view text, const std::string& name, std::vector<std::string>& errors) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        errors.push_back(name + ": not valid JSON (byte " + std::to_string(e.byte) +
                         "): " + e.what());
        // The discarded value marks failure. A null would not do, since the text "null" is valid
        // JSON and parses to it.
        return Json(Json::value_t::discarded);
    }
}

// Prefab faults are not logged here because loadPrefab() has logged them already.
void report(const SceneLoadResult& r) {
    for (auto& e : r.errors)
        log::error(e);
}

} // namespace

// Result.loaded is false only when the text is not JSON or has no "objects" array, and then no
// object is created. Faults inside single objects leave it true, so a caller that wants a flawless
// scene has to look at the error lists as well.
SceneLoadResult SceneFile::loadSceneFromText(World& world, std::string_view text,
                                             std::string_view displayName) {
    SceneLoadResult result;
    std::string name(displayName);
    Json doc = parse(text, name, result.errors);
    if (doc.is_discarded()) {
        report(result);
        return result;
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        result.errors.push_back(name + ": /objects: expected an array of objects");
        report(result);
        return result;
    }
    // Declared after the document, so the loader and its pointers into the document are gone
    // before the document is.
    SceneLoader loader(world, name, SceneLoader::Mode::Scene);
    const Json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        loader.build(objects[i], nullptr, "/objects/" + std::to_string(i));
    loader.applyFields();
    // Placing waits for applyFields(), so the world receives roots whose fields and references are
    // already filled in.
    for (GameObject* root : loader.roots)
        world.place(*root);
    result.loaded = true;
    // The lists are moved out last, since both passes add to them.
    result.errors = std::move(loader.errors);
    result.prefabErrors = std::move(loader.prefabErrors);
    report(result);
    return result;
}

SceneLoadResult SceneFile::loadScene(World& world, const std::filesystem::path& file) {
    std::string text;
    if (!readText(file, text)) {
        SceneLoadResult r;
        r.errors.push_back(file.string() + ": cannot be read");
        report(r);
        return r;
    }
    // The file's path serves as the display name and so begins each message about its contents.
    return loadSceneFromText(world, text, file.string());
}

// Loads a scene's objects into a template without placing them in the world. Null means that the
// file could not be read, is not JSON or has no "objects" array. The root member is not set here,
// because a scene may have several top-level objects.
std::unique_ptr<PrefabTemplate> SceneFile::loadSceneTemplate(World& world,
                                                             const std::filesystem::path& file) {
    std::string text;
    std::vector<std::string> errors;
    if (!readText(file, text))
        return nullptr;
    Json doc = parse(text, file.string(), errors);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects") ||
        !doc["objects"].is_array())
        return nullptr;
    auto tmpl = std::make_unique<PrefabTemplate>();
    SceneLoader loader(world, file.string(), SceneLoader::Mode::Template, tmpl.get());
    const Json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        loader.build(objects[i], nullptr, "/objects/" + std::to_string(i));
    loader.applyFields();
    return tmpl;
}

// Here the whole document is one object description, with no "objects" array around it. References
// inside a prefab therefore begin with the name of its root object.
std::unique_ptr<PrefabTemplate> SceneFile::loadPrefab(World& world,
                                                      const std::filesystem::path& file) {
    std::string text;
    std::vector<std::string> errors;
    std::string name = file.string();
    if (!readText(file, text)) {
        log::error(name + ": cannot be read");
        return nullptr;
    }
    Json doc = parse(text, name, errors);
    if (doc.is_discarded()) {
        for (auto& e : errors)
            log::error(e);
        return nullptr;
    }
    auto tmpl = std::make_unique<PrefabTemplate>();
    SceneLoader loader(world, name, SceneLoader::Mode::Template, tmpl.get());
    // The empty pointer makes messages start at the document, as in "/components/0/type".
    tmpl->root = loader.build(doc, nullptr, "");
    loader.applyFields();
    for (auto& e : loader.errors)
        log::error(e);
    // Checked after logging, so the reason for a missing root is in the log before the template is
    // dropped. With a root, faults do not prevent the prefab from being used.
    if (!tmpl->root)
        return nullptr;
    // A prefab inside this one counts its faults here too.
    tmpl->errors = std::move(loader.errors);
    // Faults climb one level at a time: if A contains B and B contains C, the faults of C are in
    // B's list when A copies it.
    tmpl->errors.insert(tmpl->errors.end(), loader.prefabErrors.begin(), loader.prefabErrors.end());
    return tmpl;
}

} // namespace engine
