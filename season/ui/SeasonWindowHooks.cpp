#include "season/ui/SeasonWindowHooks.h"

#include "platform/Text1252.h"

namespace season::ui {

QString q(const std::string& s) { return QString::fromStdString(platform::cp1252ToUtf8(s)); }
std::string fromQ(const QString& s) { return platform::utf8ToCp1252(s.toStdString()); }

}  // namespace season::ui
