// ncurses, seen through this header only. Its function-like macros are off (NCURSES_NOMACROS, set
// for the library), since they would rewrite calls such as text.clear() in the layer's headers;
// its TRUE and FALSE macros are removed again after it, since the layer defines both as constants.
#pragma once

#include <platform/types.h>

#include <curses.h>

#undef TRUE
#undef FALSE
