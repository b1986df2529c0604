#pragma once
// Form name: HKGAMEDONE (its objectName).
// "Game Finished": the final score of both teams, the three stars, the box score, summary and
// play-by-play reports, and the mailing of the game to the league's members.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/Session.h"
#include "season/BoxScoreFile.h"
#include "season/BoxScoreText.h"
#include "season/ui/SeasonWindowHooks.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace season::ui {

// The game the dialog closes.
struct FinishedGameView {
    int visitor = 0, home = 0;  // team numbers
    int visitorGoals = 0, homeGoals = 0;
    int visitorShootoutGoals = 0, homeShootoutGoals = 0;
    int shootoutRound = 1;              // above 1 once a shootout was held
    std::array<std::string, 3> stars;   // the stars' last names, empty where no star
    std::array<int, 3> starPlayers{};   // their player numbers, 0 where no star
    std::string boxFileName;            // the stored game; empty when nothing stored it (an exhibition)
    std::vector<std::string> boxLines;  // the game's text box score
    std::string gameKind = "L";
    bool netClient = false;
    std::vector<SummaryEntry> summary;  // the game's play log, for the summary report
    std::vector<std::string> pbpLines;  // the play-by-play the game kept
};

// A finished game as the dialog shows it, from its stored game: teams, score, shootout, the
// stars' names, the play log and the play-by-play. The box file name is the caller's.
FinishedGameView FinishedGameViewOf(const core::League& league, const StoredGame& stored);

class GameFinishedDialog : public QDialog {
    Q_OBJECT
public:
    GameFinishedDialog(core::Session& session, SeasonWindowHooks hooks, QWidget* parent = nullptr);

    // Shows a newly finished game: every mailing may be made once for it.
    void ShowGame(const FinishedGameView& game);

    void onOkClicked();       // "&Ok"
    void onBoxClicked();      // "&Box"
    void onSummaryClicked();  // "Summary"
    void onPlayByPlayClicked();
    void onSendBoxScoreClicked();
    void onStatisticianClicked();

    bool BoxScoreSent = false;
    bool GameDataSent = false;

    std::array<QLabel*, 3> TeamLabel{};    // [1], [2]
    std::array<QLabel*, 3> PointsLabel{};  // [1], [2]
    std::array<QLabel*, 4> StarLabel{};    // [1..3]
    std::array<QLabel*, 4> StarPicture{};  // [1..3]: the photo, or the generic picture of his position
    QPushButton* okButton = nullptr;
    QPushButton* boxButton = nullptr;
    QPushButton* summaryButton = nullptr;
    QPushButton* PlayByPlayCommand = nullptr;
    QGroupBox* EmailFrame = nullptr;
    QPushButton* SendBoxScoreCommand = nullptr;
    QPushButton* StatisticianCommand = nullptr;

private:
    std::string title() const;
    void showStarPicture(int star, int player);
    // Routes a report of the game to the report viewer, or without one opens the report file.
    void showReport(const std::string& kind, const std::vector<std::string>& lines);

    core::Session& session_;
    SeasonWindowHooks hooks_;
    FinishedGameView game_;
};

}  // namespace season::ui
