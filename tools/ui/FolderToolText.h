#pragma once
// Small helpers the league-folder windows share: texts between std::string paths and QString,
// and the switch to another league with its notes shown.
#include <QString>
#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/qt/RecordText.h"

class QWidget;

namespace tools::ui {

inline QString qs(const std::string& s) { return platform::qt::fromProgramText(s); }
inline std::string ss(const QString& s) { return platform::qt::toProgramText(s); }

// Makes `folder` the active league (recent list, where entries 1 to 19 move down, setup, reload);
// the notes the switch met are
// shown. False, with the old league still active, when the folder was refused.
bool SwitchToLeagueFolder(core::Session& session, const std::string& folder, QWidget* parent);

}  // namespace tools::ui
