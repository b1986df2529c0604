#pragma once
// Opening the schedule, playoff and autoplay windows from the main window, with the report router, the
// stored box scores and the CSV export window as their services.
#include <QWidget>
#include <string>

#include "core/Session.h"
#include "season/ui/SeasonWindowHooks.h"
#include "shell/ReportRouter.h"

namespace shell {

// The services the schedule and playoff windows use, bound to the session.
season::ui::SeasonWindowHooks SeasonHooks(core::Session& session);

// Shows the stored box score of a played game (its box file name) through the report router,
// with the route's other options; says so when the stored game cannot be read. Every opener of
// the main window's windows comes here.
void ShowStoredBoxScore(core::Session& session, QWidget* parent, const std::string& boxFileName,
                        ReportRouteOptions options = {});

// The schedule window, modally; the caller has loaded the schedule.
void OpenScheduleWindow(core::Session& session, QWidget* parent);
// The playoff window, modally; the caller has loaded the bracket. True once it was shown. Its
// computer games are played and posted by the engine's game player.
bool OpenPlayoffWindow(core::Session& session, QWidget* parent);
// The season's autoplay window, modally, on the active league.
void OpenAutoplayWindow(core::Session& session, QWidget* parent);
// The same two with the services the caller gives (the play commands add the game screen).
bool OpenPlayoffWindow(core::Session& session, QWidget* parent, season::ui::SeasonWindowHooks hooks);
void OpenAutoplayWindow(core::Session& session, QWidget* parent, season::ui::SeasonWindowHooks hooks);

}  // namespace shell
