#pragma once
// The cover laid over the play box once the game is over (and, in a network game, while the
// other machine decides): the two team names in their scoreboard colours round the program's
// name, so no play call can be clicked. It keeps its parent's size.
#include <QLabel>
#include <QWidget>
#include <array>

namespace gamescreen::ui {

class PlayBoxCover : public QWidget {
    Q_OBJECT

public:
    explicit PlayBoxCover(QWidget* parent);

    // Covers the parent with the scoreboard's team labels (text and colours) copied.
    void cover(const QLabel& visitor, const QLabel& home);

    std::array<QLabel*, 3> HideTeamLabel{};  // 1 the visitor, 2 the home side
    QLabel* TitleLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the parent's size, and shrinks the three texts' fonts from their own sizes just
    // enough that all three stand whole in it: the scoreboard's team font is taller than a low
    // play box holds for three lines.
    void fitToParent();

    std::array<QFont, 3> fullFonts_{};  // each label's font before any shrinking
};

}  // namespace gamescreen::ui
