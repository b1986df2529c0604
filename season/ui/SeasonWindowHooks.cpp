/*
 * Gives the season windows one shared pair of conversions between record text and QString.
 */
#include "season/ui/SeasonWindowHooks.h"

#include "platform/qt/RecordText.h"

namespace season::ui {

QString q(const std::string& s) { return platform::qt::fromRecordText(s); }
std::string fromQ(const QString& s) { return platform::qt::toRecordText(s); }

}  // namespace season::ui
