// What the Network test module exports; everything else in it is hidden.
#pragma once

#define TRAVIK_NETTEST_API __attribute__((visibility("default")))
