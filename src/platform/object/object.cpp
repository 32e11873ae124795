/*
 * Numbers objects from 1 upwards and lowers the alive flag on destruction.
 */
#include "platform/object/object.h"

#include <atomic>

namespace zedu {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), alive_(std::make_shared<bool>(true)) {}
Object::~Object() { *alive_ = false; }

}  // namespace zedu
