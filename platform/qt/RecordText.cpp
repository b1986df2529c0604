#include "platform/qt/RecordText.h"

#include "platform/Text1252.h"

namespace platform::qt {

QString fromRecordText(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

std::string toRecordText(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QString fromRecordLines(const std::string& cp1252) {
    return fromRecordText(cp1252).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString escapedRecordText(const std::string& cp1252) { return fromRecordText(cp1252).toHtmlEscaped(); }

QString fromProgramText(const std::string& text) { return QString::fromStdString(anyToUtf8(text)); }

std::string toProgramText(const QString& text) { return text.toStdString(); }

}  // namespace platform::qt
