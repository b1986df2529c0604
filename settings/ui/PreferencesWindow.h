#pragma once
// Form name: HKGAMEsetup (its objectName).
// The preferences and game set-up window ("Pelvane Hockey Preferences"): every display, sound,
// narrator, report and screen-name preference of the program; during a game also who coaches
// each side, neutral ice and the zoom stop point.
#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/GameSides.h"
#include "settings/GameSetup.h"
#include "settings/ui/FormParts.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace settings::ui {

struct GameSetupHooks {
    std::function<void()> loadSetup;    // LoadSetup: reads the setup file, repairs and saves it
    std::function<void()> saveSetup;    // SaveSetup
    std::function<void()> reloadRules;  // LoadLeagueRules and the player-photo folder
    std::function<void()> newsRefresh;  // the main window rebuilds its news
    // Game mode, a zoom chosen: the game screen made ready for it (skaters on the ice, the
    // computer's line changes for both sides).
    std::function<void()> prepareZoom;
    // Game mode: prepares a game whose first play has not run (game start service).
    std::function<void()> prepareGame;
    // Game mode on a network host: the opponent's team choice and the sends of the game to the
    // other machine; false when no side was chosen (the window then stays open).
    std::function<bool()> chooseRemoteSide;
    // Game mode, after the set-up is taken: arms the game screen and the crowd sound.
    std::function<void(const GameSetupState&)> armGameScreen;
    // "Custom Sounds": the custom sounds window, shown modally.
    std::function<void()> openCustomSounds;
    // The colour dialog: the stored colour preselected; nullopt when the user cancels. The
    // system's colour dialog when not set.
    std::function<std::optional<std::int32_t>(std::int32_t)> chooseColour;
};

class PreferencesWindow : public QDialog {
    Q_OBJECT
public:
    PreferencesWindow(core::Session& session, core::GameSides& sides, GameSetupState& game,
                      GameSetupHooks hooks, QWidget* parent = nullptr);

    // The speech voices the program found at start-up (UTF-8), the voice list's items.
    void ListVoices(const std::vector<std::string>& voices);
    void onActivated();
    // Writes the preferences; false, with nothing written, when a box is refused.
    bool SaveSettings();
    void onSaveGameSetupClicked();        // "&Ok"
    void onZoomOptionClicked(int index);  // 1 "No", 2 "Yes"
    void onZoomListClicked(int index);
    void onSoundCheckReleased();
    void onGoalSoundEffectsOnlyCheckReleased();
    void onNarratorFullPbpCheckClicked();
    void onPuckSizeListClicked(int index);
    void onPuckBackgroundClicked();
    void onPuckBorderClicked();
    void onCustomSoundsClicked();

    // While a game is in progress the window is left only by "&Ok".
    void reject() override;

    // The league holding the game's teams, whose names and fonts the coach frames show: the
    // session's when null (a network client gives its copy of the host's teams).
    const core::League* gameTeams = nullptr;

    QWidget* control(const std::string& name) const;
    template <class T>
    T* get(const std::string& name) const {
        return qobject_cast<T*>(control(name));
    }

    QTabWidget* Tabs = nullptr;
    QListWidget* PostPlayPlayerCardPopUpList = nullptr;
    QComboBox* VoiceList = nullptr;
    QComboBox* PbpFontSize = nullptr;
    QLineEdit* ScreenNameText = nullptr;
    std::array<QRadioButton*, 3> PBPOption{};  // 1 short, 2 long
    std::array<QGroupBox*, 3> CoachFrame{};
    std::array<QLabel*, 3> TeamLabel{};
    std::array<QRadioButton*, 3> HumanOption{};
    std::array<QRadioButton*, 3> ComputerOption{};
    QCheckBox* NeutralCheck = nullptr;
    std::array<QRadioButton*, 3> ZoomOption{};  // 1 "No", 2 "Yes"
    QComboBox* ZoomList = nullptr;
    QLabel* GameFolderLabel = nullptr;
    QFrame* PuckShape = nullptr;

private:
    using Binding = FormBinding;
    using Byte = std::function<std::uint8_t&(core::SetupRecord&)>;
    QWidget* page(const QString& title);
    QGroupBox* frame(QWidget* parent, const QString& title);
    QCheckBox* check(QWidget* box, const std::string& name, const QString& caption, Byte field);
    QComboBox* list(QWidget* box, const std::string& name, const QString& label, const QStringList& items,
                    Byte field, int offset = 0);
    struct IntField {
        std::function<int(const core::SetupRecord&)> get;
        std::function<void(core::SetupRecord&, int)> set;
    };
    QScrollBar* scroll(QWidget* box, const std::string& name, const QString& label, int maximum,
                       IntField field, bool immediate, const std::string& valueLabel = {});
    void registerControl(const std::string& name, QWidget* w);
    void buildGameDisplay();
    void buildGraphicsAndSound();
    void buildReports();
    void buildGameSetup(QWidget* parent);
    void drawPuck();
    void showTeam(QLabel& label, int team, bool inGame);
    void pickColour(std::int32_t& colour);
    core::SetupRecord& setup();

    core::Session& session_;
    core::GameSides& sides_;
    GameSetupState& game_;
    GameSetupHooks hooks_;
    std::vector<Binding> bindings_;
    ControlRegistry controls_;
    std::vector<std::pair<QScrollBar*, IntField>> scrolls_;
};

}  // namespace settings::ui
