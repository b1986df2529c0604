#pragma once
// Form name: HkGoaliePenaltyServer (its objectName).
// "Choose Skater To Serve Penalty": the coach of a goalie's side names the skater who serves
// the goalie's penalty in place of the program's choice. Cancel, or closing it, keeps that choice.
#include <QDialog>

#include "engine/game/Game.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace gamescreen::ui {

class GoaliePenaltyServerDialog : public QDialog {
    Q_OBJECT

public:
    explicit GoaliePenaltyServerDialog(engine::Game& game, QWidget* parent = nullptr);

    // Fills the label and the five rows of the unit that played.
    void onActivated();
    // Row 0..4: a dashed row is refused with a message and the window stays open.
    void onPlayerListDoubleClicked(int row);
    void onCancelClicked();

    // The slot chosen (0 while none).
    int chosenSlot() const { return chosen_; }

    QLabel* questionLabel = nullptr;
    QListWidget* PlayerList = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    engine::Game& game_;
    int chosen_ = 0;
};

}  // namespace gamescreen::ui
