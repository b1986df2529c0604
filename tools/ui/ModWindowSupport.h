#pragma once
// What the team mod and media package windows share: the working folder they all set, the team
// tools' view of the session, the media folders, and the hooks the main window gives them.
#include <QRect>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Session.h"
#include "platform/qt/RecordText.h"
#include "tools/dev/TeamTools.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/TeamMods.h"
#include "tools/ui/FolderToolText.h"

class QPushButton;
class QWidget;
namespace platform::qt {
class FolderPicker;
}

namespace tools::ui {

struct ModWindowHooks {
    // Shows "PVN.txt" as a database report (the main window's report router).
    std::function<void()> RouteReport;
    // The teams' files changed: the opening screen is refreshed.
    std::function<void()> TeamsChanged;
};

// The working folder the three windows share while the program runs ("" until one is chosen).
struct ModWindowState {
    std::filesystem::path ModFolder;
};

using tools::ModMediaOf;
using tools::ModTargetOf;
// A font of that name is installed.
bool FontIsUsable(const std::string& fontName);
// The captions of the four look-in buttons under a folder list, as each window words them.
struct LookInCaptions {
    const char* Game;
    const char* League;
    const char* Downloads;
    const char* DataTree;
};
inline constexpr LookInCaptions kModToolsLookIn{"Game Folder", "League Folder", "Downloads Folder",
                                                "Vossfield-Data/Hockey Folder"};
// The package-creating window saves to the folder it jumps to ("HockeyFolder" is one word there).
inline constexpr LookInCaptions kSaveZipsLookIn{"Save To Game Folder", "Save To League Folder",
                                                "Save To Downloads Folder",
                                                "Save To Vossfield-Data/HockeyFolder"};
inline constexpr LookInCaptions kInstallZipsLookIn{"Look In Game Folder", "Look In League Folder",
                                                   "Look In Downloads Folder",
                                                   "Look In Vossfield-Data/Hockey Folder"};
// The four look-in buttons (program folder, league folder, Downloads with the seasons folder to
// fall back on, data tree) under a folder list; returns the Downloads button.
QPushButton* AddLookInButtons(platform::qt::FolderPicker* picker, const core::Session& session,
                              const LookInCaptions& captions = kModToolsLookIn);
// A mod or package window's size on a screen whose free area is `area`: 90% of its height (80% on
// a screen more than 2.1 times as wide as high) in the designed proportions; where that would
// not fit, the designed size, kept inside the area.
QSize ModWindowSize(QSize designed, const QRect& area);
// The same on the primary screen.
QSize ModWindowSize(QSize designed);

}  // namespace tools::ui
