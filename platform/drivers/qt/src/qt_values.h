// Conversions between the layer's plain values and Qt's: UTF-8 text, colour values laid out
// 0x00BBGGRR, and rectangles whose right and bottom edges lie just outside them.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

#include <platform/geometry.h>
#include <platform/types.h>

namespace platform::qt {

inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline QRect ToQRect(const RECT& rect)
{
    return QRect(QPoint(rect.left, rect.top), QSize(rect.right - rect.left, rect.bottom - rect.top));
}

}  // namespace platform::qt
