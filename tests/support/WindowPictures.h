#pragma once
// Saves a window's picture as <name>.png in the folder PELVANE_WINDOW_SHOTS names, after the
// window has laid itself out; without the variable nothing is saved. For looking at windows
// that tests drive (run the tests under a real X server to see them as a user would).
#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace pelvane::test {

inline void SaveWindowPicture(QWidget& window, const std::string& name) {
    const char* dir = std::getenv("PELVANE_WINDOW_SHOTS");
    if (dir == nullptr) return;
    QApplication::processEvents();
    window.grab().save(QString(dir) + "/" + QString::fromStdString(name) + ".png");
}

}  // namespace pelvane::test
