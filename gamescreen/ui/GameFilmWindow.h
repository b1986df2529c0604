#pragma once
// Form name: HKFILM (its objectName).
// The "Game Film" window: one stored play at a time, its scoreboard above the printed lines,
// stepped through with four commands and a scroll bar.
#include <QDialog>
#include <array>

#include "gamescreen/presenter/FilmViewer.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace gamescreen::ui {

class GameFilmWindow : public QDialog {
    Q_OBJECT

public:
    explicit GameFilmWindow(FilmViewer viewer, QWidget* parent = nullptr);

    // Shows the play at the current value again.
    void ShowPlay();
    const FilmViewer& viewer() const { return viewer_; }

    QPushButton* FirstPlayCommand = nullptr;
    QPushButton* PreviousPlayCommand = nullptr;
    QPushButton* NextPlayCommand = nullptr;
    QPushButton* LastPlayCommand = nullptr;
    QPushButton* cancelButton = nullptr;  // "&Cancel"
    QScrollBar* HScroll = nullptr;
    std::array<QLabel*, 3> TeamLabel{};  // [1..2]
    std::array<QLabel*, 3> TeamScore{};
    QLabel* QuarterLabel = nullptr;
    QLabel* ClockLabel = nullptr;
    QLabel* PlayLabel = nullptr;
    QPlainTextEdit* PlayText = nullptr;  // the printed play-by-play lines

private:
    void step(bool changed);

    FilmViewer viewer_;
};

}  // namespace gamescreen::ui
