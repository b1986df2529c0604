#pragma once
// The unit panel over the lineup tab while the pointer rests on a line or a pair: up to three
// players with position, name, photo, ratings and energy, and the unit's averages.
#include <QWidget>
#include <array>

#include "gamescreen/panels/LineupPanel.h"
#include "platform/Colour.h"

class QLabel;
class QTableWidget;

namespace gamescreen::ui {

class LineupMouseOverPanel : public QWidget {
    Q_OBJECT

public:
    explicit LineupMouseOverPanel(QWidget* parent = nullptr);

    // Fills the panel in the acting side's colours; a unit the strength lacks shows its caption
    // alone.
    void setPanel(const LineupPanel& panel, platform::Colour fore, platform::Colour back);
    const LineupPanel& panel() const { return panel_; }

    QLabel* caption() const { return caption_; }
    QLabel* playerLabel(int p) const { return names_[static_cast<std::size_t>(p)]; }
    QLabel* ratingLabel(int p) const { return ratings_[static_cast<std::size_t>(p)]; }
    QLabel* playerImage(int p) const { return photos_[static_cast<std::size_t>(p)]; }
    QTableWidget* averages() const { return averages_; }

private:
    LineupPanel panel_;
    QLabel* caption_ = nullptr;
    std::array<QLabel*, 4> positions_{}, names_{}, ratings_{}, photos_{};  // [1..3]
    QTableWidget* averages_ = nullptr;
};

}  // namespace gamescreen::ui
