#include "dialogs/dialog_units.h"

#include <cmath>

#include "platform/driver.h"

namespace platform::detail {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kWidthPerEm = 0.5;
constexpr double kHeightPerEm = 1.15;
constexpr int kDefaultPoints = 9;

// a * b / c, rounded half away from zero, as dialog-unit conversion rounds.
LONG ScaleRounded(LONG a, LONG b, LONG c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<LONG>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

SIZE EstimatedBaseUnits(int points)
{
    const double em = (points > 0 ? points : kDefaultPoints) * kDotsPerInch / kPointsPerInch;
    return SIZE{static_cast<LONG>(std::lround(em * kWidthPerEm)),
                static_cast<LONG>(std::lround(em * kHeightPerEm))};
}

SIZE DialogBaseUnits(const std::string& face, int points)
{
    if (std::optional<SIZE> measured = CurrentDriver().FontBaseUnits(face, points)) {
        if (measured->cx > 0 && measured->cy > 0) return *measured;
    }
    return EstimatedBaseUnits(points);
}

RECT DialogUnitsToPixels(const RECT& units, SIZE base)
{
    return RECT{ScaleRounded(units.left, base.cx, 4), ScaleRounded(units.top, base.cy, 8),
                ScaleRounded(units.right, base.cx, 4), ScaleRounded(units.bottom, base.cy, 8)};
}

}  // namespace platform::detail
