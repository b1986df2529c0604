#pragma once
// What the schedule and playoff windows need from the windows above them (the report router,
// the stored box scores, the CSV export and import windows). The main window fills these in;
// an empty hook means the service is not there in this version.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/Colour.h"
#include "platform/Grid.h"
#include "season/GamePlayer.h"

namespace engine {
struct Game;
class PlayServices;
}  // namespace engine

namespace season::ui {

struct SeasonWindowHooks {
    // Writes the lines as the league's report "PVN.txt" and routes it under the report kind.
    std::function<void(QWidget* parent, const std::string& kind, const std::vector<std::string>& lines)>
        ShowReport;
    // Shows the stored box score of a played game (its trimmed box file name) as a "BOX" report.
    std::function<void(QWidget* parent, const std::string& boxFileName)> ShowBoxScore;
    // Writes the program's setup record (the preferences) to its file; throws platform::FileError
    // naming the file when it cannot be written.
    std::function<void()> SaveSetup;
    // Opens the roster window modally on a team (its team number), as the main window opens it.
    std::function<void(QWidget* parent, int team)> ShowRoster;
    // The back colour of the main window's season label (the season's or the playoffs' colour),
    // which the autoplay window's headings take; not set: the headings keep the buttons' colour.
    std::function<platform::Colour()> HeadingColour;
    // Opens the CSV export window on a grid.
    std::function<void(QWidget* parent, const platform::Grid& grid)> ExportCsv;
    // Opens the CSV schedule import window.
    std::function<void(QWidget* parent)> ImportCsvSchedule;
    // Plays the schedule game (1-based index) that has a human coach on the game window, which
    // posts it at its end; returns when the window has closed.
    std::function<void(QWidget* parent, int scheduleIndex)> PlayScheduledGame;
    // Plays the rest of a computer game the user joined from the autoplay window's live panel
    // on the game window: the game as it stands and the seams it runs with, neither prepared
    // nor begun again; its end posts it through those seams. Returns when the window has closed.
    std::function<void(QWidget* parent, engine::Game& game, engine::PlayServices& services)> PlayJoinedGame;
    // Plays a prepared playoff game on the game window after the user chose who coaches each
    // side; the window posts it to the series. Not posted: the game was cancelled or left
    // unfinished, and the message says so when there is something to say.
    std::function<PlayedGameOutcome(QWidget* parent, const GameToPlay& game)> PlayPlayoffGame;
};

// Runs a modal child window; tests replace it to drive the child instead of blocking.
using ModalRunner = std::function<void(QDialog& dialog)>;
inline ModalRunner execModal() {
    return [](QDialog& d) { d.exec(); };
}

// Windows-1252 text to and from the window's strings.
QString q(const std::string& s);
std::string fromQ(const QString& s);

}  // namespace season::ui
