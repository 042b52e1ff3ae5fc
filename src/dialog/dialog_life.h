// The lives of the dialog objects, so that a handler that has run a nested message loop (a
// message box, or a host call that pumps messages) learns whether its dialog was deleted meanwhile.
//
// The dialog's constructor begins its life and its destructor ends it. A LifeWatch taken at the
// start of a handler answers Alive() false from the moment its object's life ended, also when a
// new object has since been made at the same address: each life has a number of its own. The
// registry lives outside the object, so the exported classes keep their layout. Taking, keeping
// and asking a watch allocate nothing (a tick asks one).
#pragma once

#include <cstdint>

namespace nettest {

void BeginLife(const void* object);
void EndLife(const void* object);

class LifeWatch {
public:
    explicit LifeWatch(const void* object);
    bool Alive() const;

private:
    const void* object_;
    std::uint64_t life_;  // 0: the object had no life when the watch was taken
};

}  // namespace nettest
