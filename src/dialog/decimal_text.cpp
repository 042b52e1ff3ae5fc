/*
 * Reads through strtol with base 10, so "010" gives 10.
 */
#include "dialog/decimal_text.h"

#include <cstdlib>

namespace nettest {

long ReadDecimal(const CString& text)
{
    return std::strtol(text, nullptr, 10);
}

}  // namespace nettest
