#pragma once
// What a data file offers a designer field: typed reads with errors that name their place.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Thrown by a reader when the value is not what the field expects; the loader reports it with
// the file and the JSON pointer and goes on with the next field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual bool asBool() const = 0;
    virtual int asInt() const = 0;
    virtual float asFloat() const = 0;
    virtual std::string asString() const = 0;
    virtual Vec2 asVec2() const = 0;
    virtual Vec3 asVec3() const = 0;
    virtual Color asColor() const = 0;
    // A reference to another object in the same file, written {"ref": "path/to/object"};
    // null reads as nullptr.
    virtual GameObject* asObject() const = 0;
    virtual bool isNull() const = 0;
    virtual size_t size() const = 0; // list length
    virtual std::unique_ptr<FieldReader> at(size_t index) const = 0;
};

} // namespace engine
