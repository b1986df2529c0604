#include "tools/ui/ModWindowSupport.h"

#include <QFontDatabase>
#include <QPushButton>

#include "platform/qt/FolderPicker.h"
#include "team/ui/GamePlanExchange.h"

namespace tools::ui {

bool FontIsUsable(const std::string& fontName) {
    return !fontName.empty() && QFontDatabase::families().contains(qs(fontName), Qt::CaseInsensitive);
}

void AddLookInButtons(platform::qt::FolderPicker* picker, const core::Session& session) {
    const platform::qt::LookInPlaces places = team::ui::LookInPlacesOf(session);
    picker->addButton("Game Folder", [picker, places] { picker->setFolder(places.ProgramFolder); });
    picker->addButton("League Folder", [picker, places] { picker->setFolder(places.LeagueFolder); });
    picker->addButton("Downloads Folder",
                      [picker, places] { picker->lookInDownloads(places.SeasonsFolder); });
    picker->addButton("Vossfield-Data/Hockey Folder",
                      [picker, places] { picker->setFolder(places.DataTree); });
}

}  // namespace tools::ui
