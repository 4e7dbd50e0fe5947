/*
 * Gives each object, copies included, its own life block and instance number, so a handle to the
 * original says nothing about a copy.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeBlock>()), instanceId_(nextInstanceId++) {}
Object::Object(const Object& other)
    : name(other.name), life_(std::make_shared<LifeBlock>()), instanceId_(nextInstanceId++) {}
Object::~Object() { life_->alive = false; }

}  // namespace engine
