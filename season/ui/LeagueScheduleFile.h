#pragma once
// The league's schedule file read and written by the schedule windows: a failure is shown to
// the user as a warning over `parent`, and the caller learns whether the step was done.
class QWidget;

namespace core {
struct League;
}

namespace season::ui {

// Reads the league's schedule file into its games.
bool loadLeagueSchedule(QWidget* parent, core::League& league);
// Writes the league's games to its schedule file.
bool saveLeagueSchedule(QWidget* parent, core::League& league);

}  // namespace season::ui
