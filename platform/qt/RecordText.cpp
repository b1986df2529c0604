#include "platform/qt/RecordText.h"

#include "platform/Text1252.h"

namespace platform::qt {

QString fromRecordText(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

std::string toRecordText(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QString escapedRecordText(const std::string& cp1252) { return fromRecordText(cp1252).toHtmlEscaped(); }

}  // namespace platform::qt
