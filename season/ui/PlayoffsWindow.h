#pragma once
// Form name: HkPlayoffs2011 (its objectName).
// "Playoffs": the sixteen seed places, the fifteen series of the bracket with their buttons, the
// series settings, the tools and the series detail panel with its calendar.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "season/PlayoffPlay.h"
#include "season/ui/SeasonWindowHooks.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace season::ui {

class PlayoffsWindow : public QDialog {
    Q_OBJECT
public:
    // `player` plays and posts computer games; nullptr until the game side supplies one, and the
    // play buttons then say so after their checks.
    PlayoffsWindow(core::Session& session, SeasonWindowHooks hooks, PlayoffGamePlayer* player = nullptr,
                   QWidget* parent = nullptr);

    void onActivated();
    void DisplayGames();
    void ShowPlayoffDetail();
    void AutoPlayPlayoffGame();

    // Handlers.
    void onTeamListClicked(int k);
    void onRoundListClicked(int round);
    void onSwapHomeIceAdvantageClicked(int series);
    void onReSeedCheckClicked();
    void onTeamsPerBracketListClicked();
    void onPairingsClicked();
    void onClearSeedingClicked();
    void onClearPlayoffsClicked();  // "Clear Playoffs"
    void onViewBracketsClicked();
    void onBoxClicked(int series);
    void onGameClicked(int series);
    void onAutoPlayClicked(int series);
    void onQuickPlayRoundClicked();
    void onQuickPlayBracketClicked();
    void MonthView_DateClick(int month, int day);
    void onPlayoffBoxListDoubleClicked(int row);
    void onXplayoffLabelClicked();
    void onExitClicked();  // "E&xit"

    // State.
    int SelectedSeries = 0;
    bool PlayoffQuickPlay = false;
    // A batch of games is under way (a series' automatic play from its second game on, the quick
    // play of a round or of the bracket): no box score opens by itself.
    bool PlayoffBatchPlaying = false;
    // Set when a game of the current play request was not played or not posted (reported).
    bool GameFailed = false;
    bool IgnoreListClicks = false;
    bool StartDateDefaulted = false;
    // Runs the game-done dialog of a game the computer played; tests replace it.
    ModalRunner RunModal = execModal();
    std::vector<int> SortedTeamNumbers;
    std::vector<int> TeamListTeams;  // item i of a seed list shows team TeamListTeams[i]; [0] = 0

    // Controls, indexed as the bracket numbers them (entry 0 unused).
    std::array<QComboBox*, 17> TeamList{};
    std::array<QLabel*, 17> seedLabels{};
    QFrame* Line2 = nullptr;  // between the groups of four of the top and the bottom frame
    QFrame* Line3 = nullptr;
    QLabel* SeedHintLabel = nullptr;       // shown while no series is paired
    QScrollArea* BracketScroll = nullptr;  // the fifteen series rows, taller than a small screen
    std::array<QLabel*, 16> VisitorLabel{};
    std::array<QLabel*, 16> HomeLabel{};
    std::array<QPushButton*, 16> GameCommand{};
    std::array<QPushButton*, 16> AutoPlayCommand{};
    std::array<QPushButton*, 16> BoxCommand{};
    std::array<QComboBox*, 5> RoundList{};
    std::array<QPushButton*, 16> SwapHomeIceAdvantageCommand{};  // 13..15
    QGroupBox* PlayoffFrame = nullptr;
    QListWidget* PlayoffBoxList = nullptr;
    QCalendarWidget* MonthView = nullptr;
    QPushButton* XplayoffLabel = nullptr;
    QPushButton* QuickPlayRoundCommand = nullptr;
    QPushButton* QuickPlayBracketCommand = nullptr;
    QComboBox* TeamsPerBracketList = nullptr;
    QCheckBox* ReSeedCheck = nullptr;
    QPushButton* ViewBracketsCommand = nullptr;
    QPushButton* clearPlayoffsButton = nullptr;
    QPushButton* PairingsCommand = nullptr;
    QPushButton* ClearSeedingCommand = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    core::PlayoffRecord& playoffs();
    void save();
    void load();
    void reloadGames();
    // The series' start date, found as its detail panel opens: a default one is told.
    void findStartDate();
    // The default start date's message for the series, as stored; `detailShown`: as its panel
    // opens.
    void tellDefaultStart(int series, bool detailShown = false);
    // Plays the selected series' next game: on the game window, or by the computer player.
    bool playOneGame(bool onScreen);
    // The end of a game the computer played here: its box score, or the game-done dialog.
    void showGameEnd(const GameToPlay& game, const PlayedGameOutcome& played);
    bool watchingComputerGames() const;

    core::Session& session_;
    SeasonWindowHooks hooks_;
    PlayoffGamePlayer* player_;
    bool calendarBeingSet_ = false;
};

}  // namespace season::ui
