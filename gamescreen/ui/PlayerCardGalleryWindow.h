#pragma once
// Form name: HkPlayerCardsALL (its objectName).
// The all-players card view: twelve cards over a rink picture, the players on the ice, one
// side's players of the game by time on ice, or the roster screen's list, a page at a time.
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "core/league/League.h"
#include "core/settings/WordLists.h"
#include "engine/game/Game.h"
#include "gamescreen/cards/CardPages.h"
#include "gamescreen/cards/PlayerCard.h"

class QLabel;
class QPushButton;

namespace gamescreen::ui {

class PlayerCardView;

// What the view reads; the opener fills it and keeps it alive while the view shows.
struct CardViewInputs {
    const engine::Game* game = nullptr;  // the game on the screen, or the roster's loaded sides
    const core::League* league = nullptr;
    const core::WordTables* words = nullptr;  // PositionCodes
    std::filesystem::path photoFolder;
    double imageScale = 1.5;
    const CareerIndex* career = nullptr;  // null or empty: no career lines
    bool showCareerStats = false;
    // The roster screen's list (rows 1.., element 0 unused) and its side; rosterVisible hides
    // the Team commands during a game.
    std::vector<int> rosterRows;
    int rosterSide = 1;
    bool rosterVisible = false;
    // Header colours per side (the game screen's team labels, or the roster's colours).
    core::PerSide<platform::Colour> back{}, fore{};
    core::PerSide<QImage> logos;
    QImage background;  // the main window's news picture
    // One-time tips: flags kept in the program's settings, and how to save them. Null: no tips.
    std::uint8_t* closeTipShown = nullptr;   // 99 once shown
    std::uint8_t* nameTipEdition = nullptr;  // edition (year - 2000) the name tip was last shown for
    int editionYear = 0;
    std::function<void()> saveSetup;
};

class PlayerCardGalleryWindow : public QDialog {
    Q_OBJECT

public:
    explicit PlayerCardGalleryWindow(QWidget* parent = nullptr);

    void setInputs(CardViewInputs inputs);
    // The openers: the roster's "Hockey Cards" (Roster), the game screen's "Cards" and a left
    // press on its ice (Ice). Sets the page to 0 and fills the cards; the caller shows it.
    void openIn(CardViewMode mode, int teamSide = 1);
    // Sized `width` wide and about half as high, centred across the top of the screen.
    void placeAcrossScreen(int width);
    void DisplayPlayerCards();

    // Commands, as the buttons run them.
    void TeamCommandClick(int side);
    void CourtCommandClick();
    void ArrowCommandClick(int which);  // 0 "<", 1 ">"
    void CloseCommandClick();

    CardViewMode mode() const { return mode_; }
    int pageOffset() const { return pageOffset_; }
    PlayerCardView* card(int i) const { return cards_[static_cast<std::size_t>(i)]; }
    const CardChoice& cardChoice(int i) const { return choices_[static_cast<std::size_t>(i)]; }
    QPushButton* iceCommand() const { return ice_; }
    QPushButton* teamCommand(int side) const { return team_[static_cast<std::size_t>(side)]; }

signals:
    // A card's name line was clicked: the full player card of that side and slot.
    void playerCardRequested(int side, int slot);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeCommands();

    CardViewInputs in_;
    CardViewMode mode_ = CardViewMode::Ice;
    int teamSide_ = 1;
    int pageOffset_ = 0;
    QLabel* court_ = nullptr;
    std::array<PlayerCardView*, kCardCount> cards_{};
    std::array<CardChoice, kCardCount> choices_{};
    QPushButton* close_ = nullptr;
    QPushButton* ice_ = nullptr;
    std::array<QPushButton*, 3> team_{};
    std::array<QPushButton*, 2> arrows_{};
};

}  // namespace gamescreen::ui
