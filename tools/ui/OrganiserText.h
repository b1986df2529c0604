#pragma once
// Texts between the league's records (Windows-1252) and the organiser's windows.
#include <QString>
#include <string>

#include "platform/Text1252.h"

namespace tools::ui {

inline QString organiserText(const std::string& cp1252) {
    return QString::fromStdString(platform::cp1252ToUtf8(cp1252));
}
inline std::string organiserRecordText(const QString& text) {
    return platform::utf8ToCp1252(text.toStdString());
}

}  // namespace tools::ui
