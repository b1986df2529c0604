#pragma once
// The roster window's reports and game list reach the report router and the stored box scores
// through these hooks.
#include "core/Session.h"
#include "shell/StartUp.h"
#include "team/ui/RosterReportHooks.h"

namespace shell {

team::ui::RosterReportHooks RosterReportHooksFor(core::Session& session, MainMenuState& state);

}  // namespace shell
