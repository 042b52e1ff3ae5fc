#include "dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

#include "qt_values.h"
#include "qtdriver/qt_driver.h"

namespace platform::qt {

namespace {

constexpr int kLayerDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kWeightNormal = 400;
constexpr const char* kDefaultFace = "Arial";
constexpr int kDefaultPoints = 9;
constexpr int kWeightMax = 1000;

QFont FontOfPixelSize(const std::string& face, int points)
{
    QFont font(ToQString(face));
    font.setPixelSize(PixelSizeOfPoints(points));
    return font;
}

}  // namespace

int PixelSizeOfPoints(int points)
{
    return (points * kLayerDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

QFont DialogFont(const std::string& face, int points)
{
    if (face.empty() || points <= 0) return FontOfPixelSize(kDefaultFace, kDefaultPoints);
    return FontOfPixelSize(face, points);
}

QFont ControlQFont(const ControlFont& font)
{
    QFont qfont = DialogFont(font.name, font.points);
    // The layer's weights run from 1 to 1000 (400 normal, 700 bold), which is Qt's scale too; 0
    // stands for the normal weight.
    qfont.setWeight(
        static_cast<QFont::Weight>(font.weight > 0 ? std::clamp(font.weight, 1, kWeightMax) : kWeightNormal));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strike_out);
    return qfont;
}

SIZE BaseUnitsOf(const QFont& font)
{
    // Windows' rule: the width of the 52 letters, halved per 26 and rounded up from the half.
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int sample_width = metrics.horizontalAdvance(kAlphabet);
    return SIZE{static_cast<LONG>((sample_width / 26 + 1) / 2), static_cast<LONG>(metrics.height())};
}

QString LinesOf(const std::string& text)
{
    QString lines = ToQString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

SIZE TextExtentOf(const QFont& font, const QString& text)
{
    // Flags 0: every '\n' ends a line, nothing else does, as when the text is drawn in a place
    // at least this wide.
    const QSize size = QFontMetrics(font).size(0, text);
    return SIZE{static_cast<LONG>(size.width()), static_cast<LONG>(size.height())};
}

}  // namespace platform::qt

namespace platform {

std::optional<SIZE> QtFontBaseUnits(const std::string& face, int points)
{
    if (face.empty() || points <= 0 || QGuiApplication::instance() == nullptr) return std::nullopt;
    return qt::BaseUnitsOf(qt::DialogFont(face, points));
}

std::optional<SIZE> QtTextExtent(const std::string& face, int points, const std::string& text)
{
    if (face.empty() || points <= 0 || QGuiApplication::instance() == nullptr) return std::nullopt;
    return qt::TextExtentOf(qt::DialogFont(face, points), qt::LinesOf(text));
}

}  // namespace platform
