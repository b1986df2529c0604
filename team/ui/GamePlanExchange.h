#pragma once
// The game-plan exchange commands of the roster, the strategy window and the main window:
// export to a chosen folder, import through "Import Coaches", and e-mail to a league member.
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "engine/game/Game.h"
#include "platform/qt/FolderPicker.h"

namespace team::ui {

// The usual places of the session's program and league.
platform::qt::LookInPlaces LookInPlacesOf(const core::Session& session);

// "Export Game Plan (.coa file)": BuildExportCoach, then the folder from `chooseFolder` (the
// export location window; "CANCEL" stops without writing), then the coach file named from the
// team's league folder (`teamFolder`, the league's own when empty), the city and `today`
// (month, day, year), and the message naming it. Returns the file written, or an empty path.
std::filesystem::path ExportCoachCommand(core::TeamLoad& load,
                                         const std::function<std::string()>& chooseFolder,
                                         std::array<int, 3> today, QWidget* parent,
                                         const std::filesystem::path& teamFolder = {});

// "Import Game Plan(.coa file)": the import window for the team held in side 1 of `load`. True
// when a file was applied.
bool ShowImportCoaches(core::TeamLoad& load, int team, const platform::qt::LookInPlaces& places,
                       QWidget* parent);

// The main window's "Import Coaches": any team's file; refused during a game.
void OpenImportCoaches(core::Session& session, engine::Game& game, QWidget* parent);

// "Email Gameplan": "Your address book is empty!" when no member qualifies; otherwise a list of
// the members, and the one chosen gets the zipped coach file in a message opened for sending.
// The address book is read and the message written in `teamFolder` (the league's own when
// empty): a team of another league mails its own league's members.
void EmailGamePlanCommand(core::TeamLoad& load, std::array<int, 3> today, QWidget* parent,
                          const std::filesystem::path& teamFolder = {});

// Today's month, day and year.
std::array<int, 3> TodaysDate();

}  // namespace team::ui
