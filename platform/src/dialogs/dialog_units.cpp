/*
 * Finds the base units of a font and scales dialog units to pixels with them. DialogBaseUnits
 * tries the driver's font measurement, then the measured width of a sample text, then an estimate
 * from the point size alone, so it has a result even when the driver measures nothing.
 */
#include "dialogs/dialog_units.h"

#include <cmath>
#include <cstring>

#include "platform/driver.h"

namespace platform::detail {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kSampleWidthPerEm = 0.58;
constexpr double kHeightPerEm = 1.15;
constexpr int kDefaultPoints = 9;

// a * b / c, rounded half away from zero, as MulDiv rounds.
LONG MulDiv(LONG a, LONG b, LONG c)
{
    // Multiplied in 64 bits so that the product cannot overflow. For 5 * 7 / 4, (35 + 2) / 4 gives
    // 9, and -35 gives -9.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<LONG>(product >= 0 ? (product + half) / c : (product - half) / c);
}

std::optional<SIZE> MeasuredFromSample(const std::string& face, int points)
{
    const std::optional<SIZE> sample = CurrentDriver().TextExtent(face, points, kAverageWidthSample);
    // An empty extent counts as no measurement, which leads on to the estimate.
    if (!sample || sample->cx <= 0 || sample->cy <= 0) return std::nullopt;
    return SIZE{AverageWidthOfSample(sample->cx), sample->cy};
}

}  // namespace

LONG AverageWidthOfSample(LONG sample_width)
{
    return (sample_width / 26 + 1) / 2;
}

SIZE EstimatedBaseUnits(int points)
{
    // At 9 points the em is 12; 52 * 0.58 * 12 rounds to 362, which gives a width of 7, and 13.8
    // rounds to a height of 14.
    const double em = (points > 0 ? points : kDefaultPoints) * kDotsPerInch / kPointsPerInch;
    const auto letters = static_cast<double>(std::strlen(kAverageWidthSample));
    const auto sample_width = static_cast<LONG>(std::lround(letters * kSampleWidthPerEm * em));
    return SIZE{AverageWidthOfSample(sample_width), static_cast<LONG>(std::lround(em * kHeightPerEm))};
}

SIZE DialogBaseUnits(const std::string& face, int points)
{
    if (std::optional<SIZE> measured = CurrentDriver().FontBaseUnits(face, points)) {
        if (measured->cx > 0 && measured->cy > 0) return *measured;
    }
    if (std::optional<SIZE> measured = MeasuredFromSample(face, points)) return *measured;
    return EstimatedBaseUnits(points);
}

RECT DialogUnitsToPixels(const RECT& units, SIZE base)
{
    const LONG left = MulDiv(units.left, base.cx, 4);
    const LONG top = MulDiv(units.top, base.cy, 8);
    // With a base width of 7, units 1 to 3 give left 2 and width 4, so right is 6; scaling the
    // right edge directly would give 5.
    return RECT{left, top, left + MulDiv(units.right - units.left, base.cx, 4),
                top + MulDiv(units.bottom - units.top, base.cy, 8)};
}

}  // namespace platform::detail
