#pragma once
// The cards and mouse-over panels of the game window: the player card over the rink while the
// pointer rests on a marker or on a player of the on-ice lineup grid, the running box score
// while it rests on the game clock, the all-players card view ("Cards", or a left press on the
// bare ice) and the starting lineups before the opening faceoff. Attached to the window once;
// it watches the window's controls and reads the game the last refresh showed.
#include <QObject>
#include <array>
#include <optional>

#include "core/settings/WordLists.h"
#include "engine/game/Game.h"
#include "gamescreen/cards/MouseOverCard.h"

class QPushButton;

namespace gamescreen::ui {

class GameWindow;
class PlayerCardGalleryWindow;
class LineupMouseOverPanel;
class MouseOverBoxPanel;
class PlayerCardView;
struct ScreenSources;

class GameCards : public QObject {
    Q_OBJECT

public:
    GameCards(GameWindow& window, const ScreenSources& sources);
    ~GameCards() override;

    // The game the window shows now (null: none); cards open only for it.
    void setGame(const engine::Game* game) { game_ = game; }

    // Card 0 for a marker (1..12) as the pointer reaches it; 0 (the bare ice) hides it.
    void hoverMarker(int marker);
    // Card 0 for the player at `position` (1..6) of `side` in the lineup grid; 0 hides it.
    void hoverLineup(int side, int position);
    void hideCard();
    // The running box score under the scoreboard, built once per visit of the clock.
    void showBoxPanel();
    void hideBoxPanel();
    // The unit panel for forward line 1..4 or defence pair 1..3 of the acting side, as the
    // coach tab lists them; a unit of 0 hides it.
    void hoverUnit(bool forwards, int unit);
    // The unit panel for the line or pair name under `x` (pixels) of the line-change grid's
    // header; elsewhere on the header it hides.
    void hoverLinesHeader(bool forwards, int x);
    // The all-players card view on the players on the ice. The "Cards" command's own checks
    // and tip come first; a press on the ice opens it at once.
    void openCardView(bool fromCommand = true);

    PlayerCardView* card() const { return card_; }
    const std::optional<CardTarget>& cardTarget() const { return target_; }
    MouseOverBoxPanel* boxPanel() const { return box_; }
    LineupMouseOverPanel* lineupPanel() const { return lineup_; }
    PlayerCardGalleryWindow* cardView() const { return cardView_; }
    QPushButton* cardsCommand() const { return cardsCommand_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openCard(const CardTarget& target);
    void showUnitPanel(bool forwards, int column, const std::string& name);

    GameWindow& window_;
    const ScreenSources& sources_;
    core::WordTables ownWords_;  // stands in when the window has no word tables
    const engine::Game* game_ = nullptr;
    PlayerCardView* card_ = nullptr;
    std::optional<CardTarget> target_;
    MouseOverBoxPanel* box_ = nullptr;
    PlayerCardGalleryWindow* cardView_ = nullptr;
    QPushButton* cardsCommand_ = nullptr;
    std::array<QWidget*, 3> lineupAreas_{};  // [1..2] the lineup grids' viewports
    std::array<QWidget*, 2> unitAreas_{};    // the coach tab's forward line and defence pair lists
    LineupMouseOverPanel* lineup_ = nullptr;
    int shownColumn_ = 0;  // the header column (4, 6, 8, 10) the unit panel shows
    bool shownForwards_ = false;
    std::array<QWidget*, 2> headerAreas_{};  // the line-change grids' header rows
    int headerColumn_ = 0;                   // the header column last found under the pointer
    int headerKind_ = 0;                     // the header it was found on: 1 forwards, 2 pairs
};

}  // namespace gamescreen::ui
