// Reading a number field's text as a decimal number, as atol reads it: leading white space and a
// sign are accepted, reading stops at the first other character, and text without leading digits
// reads as 0. Unlike atol, a number too large for a long is well defined: it saturates.
#pragma once

#include <platform/cstring.h>

namespace nettest {

long ReadDecimal(const CString& text);

}  // namespace nettest
