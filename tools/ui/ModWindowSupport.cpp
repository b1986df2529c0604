/*
 * Supplies the font check, the look-in buttons and the screen-based sizing used by windows that
 * work on folders of mods and packages.
 */
#include "tools/ui/ModWindowSupport.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/FolderPicker.h"
#include "team/ui/GamePlanExchange.h"

namespace tools::ui {

bool FontIsUsable(const std::string& fontName) {
    return !fontName.empty() && QFontDatabase::families().contains(qs(fontName), Qt::CaseInsensitive);
}

QPushButton* AddLookInButtons(platform::qt::FolderPicker* picker, const core::Session& session,
                              const LookInCaptions& captions) {
    // The click handlers run after this function has returned, so they capture this local by
    // value; a reference to it would dangle.
    const platform::qt::LookInPlaces places = team::ui::LookInPlacesOf(session);
    picker->addButton(captions.Game, [picker, places] { picker->setFolder(places.ProgramFolder); });
    picker->addButton(captions.League, [picker, places] { picker->setFolder(places.LeagueFolder); });
    QPushButton* downloads = picker->addButton(
        captions.Downloads, [picker, places] { picker->lookInDownloads(places.SeasonsFolder); });
    picker->addButton(captions.DataTree, [picker, places] { picker->setFolder(places.DataTree); });
    return downloads;
}

// With a 1000x560 design, a 1920x1040 area gives height 936 and width 1671, while a 3440x1400 area
// counts as wide and gives 2000x1120. A 900x1600 area would need a width of 2571, so the design is
// clipped to 900x560. An empty design returns early, which also keeps a zero height out of the
// division.
QSize ModWindowSize(QSize designed, const QRect& area) {
    if (designed.isEmpty() || area.isEmpty()) return designed;
    constexpr double kWideScreen = 2.1;
    const double share = area.width() > kWideScreen * area.height() ? 0.8 : 0.9;
    const int height = qRound(share * area.height());
    // The cast matters: integer division would turn 1000/560 into 1.
    const int width = qRound(double(designed.width()) / designed.height() * height);
    if (width <= area.width() && height <= area.height()) return {width, height};
    return designed.boundedTo(area.size());
}

// Without a primary screen the designed size is returned unchanged.
QSize ModWindowSize(QSize designed) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ModWindowSize(designed, screen->availableGeometry()) : designed;
}

}  // namespace tools::ui
