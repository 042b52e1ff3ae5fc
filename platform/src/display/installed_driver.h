// The driver slot itself, for the layer's paths that tell the driver of every change: reading it
// costs one load, where CurrentDriver() is a call.
#pragma once

#include <atomic>

#include "platform/driver.h"

namespace platform::detail {

// Never null: the built-in driver stands in while none is installed.
extern constinit std::atomic<Driver*> installed_driver;

inline Driver& InstalledDriver()
{
    return *installed_driver.load(std::memory_order_acquire);
}

}  // namespace platform::detail
