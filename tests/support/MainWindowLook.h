#pragma once
// The main window whose look other windows borrow, found by its object names: its leader panel's
// picture (a 16 x 8 texture) and its current-league label, here in its playoff colours (white on
// red).
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace pelvane::test {

struct MainWindowLook {
    QWidget main;
    MainWindowLook() {
        main.setObjectName("HKMAINMENU");
        auto* panel = new QLabel(&main);
        panel->setObjectName("LeaderPicture");
        QPixmap texture(16, 8);
        texture.fill(Qt::darkGreen);
        panel->setPixmap(texture);
        auto* league = new QLabel("Fixture League", &main);
        league->setObjectName("CurrentLabel");
        league->setStyleSheet("background-color: rgb(255,0,0); color: rgb(255,255,255);");
    }
};

inline QSize BackgroundTextureSize(const QWidget& w) {
    return w.palette().brush(QPalette::Window).texture().size();
}

}  // namespace pelvane::test
