#pragma once
// The one way a played game's box score is opened, from whichever list asks for it (the opening
// screen's recent games and panels, the season board, the schedule, the playoffs, the roster,
// the card, the team reports, the box searches, the viewer's arrows): its stored game is read,
// its text written into "PVN.txt", and the game handed on with the text, so every opener shows
// the same box score with its teams, line score and film.
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "reports/BoxBrowsing.h"

class QWidget;

namespace reports::ui {

// Shows the box score: routes "PVN.txt" as "BOX" with the stored game it was written from.
using ShowBoxScore = std::function<void(StoredBoxGame game)>;
// Says why a box score could not be opened; the default is a message box over `parent`.
using BoxScoreRefused = std::function<void(const QString& why)>;

// Opens the stored game of `boxFileName` (as the played game gives it; blanks are trimmed). True
// when it was shown; otherwise nothing was written or shown and `refused` was told why.
bool OpenStoredBoxScore(QWidget* parent, const StoredGames& games, const std::filesystem::path& leagueFolder,
                        const std::string& boxFileName, const ShowBoxScore& show,
                        const BoxScoreRefused& refused = {});

}  // namespace reports::ui
