#pragma once
// The running box score under the scoreboard while the mouse rests on the game clock: fixed-width
// lines printed from the top left, the rest clipped.
#include <QWidget>
#include <string>
#include <vector>

namespace gamescreen::ui {

class MouseOverBoxPanel : public QWidget {
    Q_OBJECT

public:
    explicit MouseOverBoxPanel(QWidget* parent = nullptr);

    // The window's size and the scoreboard's place give the panel's: 90% of the width,
    // centred, directly below the scoreboard.
    void placeUnder(const QRect& scoreboard, const QSize& window);
    void setLines(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::string> lines_;
};

}  // namespace gamescreen::ui
