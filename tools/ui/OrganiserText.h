#pragma once
// Texts between the league's records (Windows-1252) and the organiser's windows.
#include <QString>
#include <string>

#include "platform/qt/RecordText.h"

namespace tools::ui {

inline QString organiserText(const std::string& cp1252) { return platform::qt::fromRecordText(cp1252); }
inline std::string organiserRecordText(const QString& text) { return platform::qt::toRecordText(text); }

}  // namespace tools::ui
