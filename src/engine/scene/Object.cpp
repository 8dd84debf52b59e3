/*
 * Gives each object the next id from a global counter and a shared life flag that its destructor
 * sets to false.
 */
#include "engine/scene/Object.h"

namespace engine {

namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : alive_(std::make_shared<bool>(true)), instanceId_(g_nextInstanceId++) {}

Object::Object(std::string objectName) : Object() {
    name = std::move(objectName);
}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
