/*
 * Searches class descriptions by walking from a class up its base pointers, and files new ones in
 * the registry. Lookups by field or method name start at the most derived class, so a redeclared
 * name hides the base's entry, and nullptr means not found.
 */
#include "engine/core/Reflection.h"

#include "engine/Log.h"

namespace engine {

const FieldInfo* ClassInfo::findField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& f : c->fields)
            if (f.name == field)
                return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& m : c->methods)
            if (m.name == method)
                return &m;
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other)
            return true;
    return false;
}

// A name redeclared in a derived class appears twice here, unlike in findField. The pointers lead
// into the fields vectors, so they hold only while no field is added.
std::vector<const FieldInfo*> ClassInfo::allFields() const {
    std::vector<const FieldInfo*> out;
    if (base)
        out = base->allFields();
    for (auto& f : fields)
        out.push_back(&f);
    return out;
}

void Registry::insert(std::unique_ptr<ClassInfo> info) {
    // A duplicate is kept alive (its builder still writes to it) but is never found.
    if (byName_.count(info->name)) {
        log::error("Registry: type name '" + info->name + "' registered twice; keeping the first");
    } else {
        byName_[info->name] = info.get();
        // The maps hold plain pointers, which stay good because moving the unique_ptr into
        // classes_ does not move the ClassInfo itself.
        byType_[info->type] = info.get();
    }
    classes_.push_back(std::move(info));
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

} // namespace engine
