#pragma once
// The "Ticker" tab's picture: the other games' blocks, three to a row, scrolled by whole label
// heights.
#include <QWidget>

#include "gamescreen/presenter/Ticker.h"

namespace gamescreen::ui {

class TickerPicture : public QWidget {
    Q_OBJECT

public:
    explicit TickerPicture(QWidget* parent = nullptr);

    void setTicker(TickerView view);
    const TickerView& ticker() const { return view_; }
    void setScroll(int value);
    // The height of one ticker line; a block is four of them and rows stand 4.5 apart.
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TickerView view_;
    int scroll_ = 0;
};

}  // namespace gamescreen::ui
