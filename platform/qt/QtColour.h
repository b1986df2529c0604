#pragma once
// Record colours as Qt draws them.
#include <QColor>
#include <QString>

#include "platform/Colour.h"

namespace platform::qt {

inline QColor toQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour fromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// A style sheet that paints a widget's text in `fore` over `back`.
inline QString colourStyle(Colour fore, Colour back) {
    return QStringLiteral("color: %1; background-color: %2;")
        .arg(toQColor(fore).name(), toQColor(back).name());
}

}  // namespace platform::qt
