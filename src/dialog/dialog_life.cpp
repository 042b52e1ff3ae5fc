// One map from object to the number of its life. Everything runs on the host's user-interface
// thread, so it needs no lock.
#include "dialog/dialog_life.h"

#include <unordered_map>

namespace nettest {
namespace {

using Lives = std::unordered_map<const void*, std::uint64_t>;

// Never destroyed: a host may delete a dialog from the destructor of a static object.
Lives& CurrentLives()
{
    static Lives* const lives = new Lives;
    return *lives;
}

std::uint64_t LifeOf(const void* object)
{
    const Lives& lives = CurrentLives();
    const auto found = lives.find(object);
    return found == lives.end() ? 0 : found->second;
}

}  // namespace

void BeginLife(const void* object)
{
    static std::uint64_t last_life = 0;
    CurrentLives()[object] = ++last_life;
}

void EndLife(const void* object)
{
    CurrentLives().erase(object);
}

LifeWatch::LifeWatch(const void* object) : object_(object), life_(LifeOf(object)) {}

bool LifeWatch::Alive() const
{
    return life_ != 0 && LifeOf(object_) == life_;
}

}  // namespace nettest
