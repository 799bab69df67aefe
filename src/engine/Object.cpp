/*
 * Gives each new object its own life token and the next instance id, counting from 1.
 */
#include "engine/Object.h"

namespace eng {

namespace {
int nextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<char>(0)), instanceId_(nextInstanceId++) {}

}  // namespace eng
