#pragma once
// The opening screen inside the main window's two panels: the standings cells and games grids in
// the news panel, the chosen panel (a team's snapshot) and its chooser in the leader panel, and
// every click on them. Drawn from the data the news gathering left (shell/NewsData) and the
// cells shell/OpeningScreen computes.
#include <QObject>
#include <QSize>
#include <vector>

#include "shell/OpeningScreen.h"
#include "shell/PanelCanvas.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace platform::qt {
class GridView;
class LabelCanvas;
}  // namespace platform::qt

namespace shell {

class MainWindow;

class OpeningScreenView : public QObject {
    Q_OBJECT
public:
    explicit OpeningScreenView(MainWindow& window);

    // The full paint: the standings or bracket, the games grids, the chosen panel, then the
    // once-a-run opening window.
    void Paint();
    // The grids' columns and the standings are sized from the news picture: once the window
    // has given it another size (the first show under a window manager, a resize), paint again.
    void FitToNewsPicture();

    // Fills the season list from the seasons folder and the recent-leagues list anew (after a
    // league folder was made or copied), without a paint.
    void SetOpeningSeasonList() { fillLeagueLists(); }

    // The standings toggle stands 100 twips right of the league label, at its top. The room the
    // bottom row keeps for it beside the label (0 while it is hidden), and its placing there.
    int StandingsToggleRoom() const;
    void PlaceStandingsToggle();

    // --- handlers ---
    void onSlabClicked(int id);
    void onLlabClicked(int id);
    void onRecentGamesGridClicked(int row);
    void onUpcomingGamesGridClicked(int row);
    void onLeaderPictureListClicked(int index);
    void onStandingsScrollChanged(int value);
    void onRealLifeStandingsLabelClicked();
    void onLeftClicked();
    void onRightClicked();
    void onCurrentLabelClicked();
    void onOpeningSeasonListClicked(int index);
    void onRecentListClicked(int index);
    // The mouse moved over the news or the leader panel: a season list left without text shows
    // the active league's folder again.
    void onPictureMouseMoved();

    // --- controls, by the system's names ---
    platform::qt::LabelCanvas* Slab = nullptr;
    platform::qt::LabelCanvas* Llab = nullptr;
    platform::qt::GridView* RecentGamesGrid = nullptr;
    platform::qt::GridView* UpcomingGamesGrid = nullptr;
    QComboBox* LeaderPictureList = nullptr;
    QComboBox* OpeningSeasonList = nullptr;  // the league folders of the seasons folder
    QComboBox* RecentList = nullptr;         // the recent leagues, the active one first
    QScrollBar* StandingsScroll = nullptr;
    QLabel* RealLifeStandingsLabel = nullptr;
    QLabel* AlternateRealityModeLabel = nullptr;
    QLabel* TeamImage = nullptr;
    QLabel* CoachImage = nullptr;
    QPushButton* LeftCommand = nullptr;
    QPushButton* RightCommand = nullptr;
    std::vector<QLabel*> DivisionLeaderImage;  // by group 1..32 (0 unused)
    // The leader photos by LeaderImage: ScoringLeaderImage .. GAALeaderImage.
    std::vector<QLabel*> LeaderImages;

    const StandingsPaint& standings() const { return standings_; }
    const SnapshotPaint& snapshot() const { return snapshot_; }
    // The league panel or the team snapshot last painted: its cells, links and photos.
    const PanelPaint& panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int standingsToggleWidth() const;
    QSize paintedNewsSize_;
    void paintStandings();
    void paintGames();
    void paintPanel();
    void showLeaderPhotos();
    void showLeagueLogo();
    void fillLeagueLists();
    void switchLeague(const std::string& folder, bool known);
    void openingWindow();
    void rebuild();
    void openBoxScore(const std::string& boxFile);
    void stepNewsOffset(bool right);
    void saveSetup();

    MainWindow& window_;
    StandingsPaint standings_;
    SnapshotPaint snapshot_;
    PanelPaint panel_;
    bool painting_ = false;
};

}  // namespace shell
