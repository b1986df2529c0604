#pragma once
// Form name: HKMODIFYTEAM (its objectName).
// The team editor ("Modify Teams"): one team's names, coach, time zone, anthem, records, type,
// colours, font, logo, base year and strength of schedule. Over the whole league it lists every
// team and saves each one the user walks away from; over one team it stays on that team.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "platform/MediaPlayer.h"
#include "team/edit/TeamEditForm.h"
#include "team/edit/TeamMedia.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace engine {
struct Game;
}

namespace team::ui {

class TeamEditorWindow : public QDialog {
    Q_OBJECT
public:
    // `load` names the team (CurrentTeam, 0 for none yet) and the side its players are on.
    TeamEditorWindow(core::TeamLoad& load, QWidget* parent = nullptr);

    // "LEAGUE" walks the league's teams through the team list; anything else keeps the team.
    std::string TeamEditorScope = "TEAM";
    TeamMediaFolders Folders;
    // Returns from the "League Directory" report; the edits of the team shown are kept.
    std::function<void()> ViewLeagueDirectory;
    // Plays the sounds clicked in the sound lists; a player of the editor's own when not set.
    platform::MediaPlayer* SoundPlayer = nullptr;

    enum ColourButton { HomeFore, HomeBack, RoadFore, RoadBack, Third };

    // --- the window's events ---
    void onActivated();
    void DisplayTeam();
    void onTeamListClicked(int row);
    void onSoundListClicked(int row);          // listens to an arena sound
    void onWavFileListDoubleClicked(int row);  // test play of a goal sound
    void onTeamOptionClicked(int index);
    void onAbbrevTextChanged();
    void onColourClicked(ColourButton button);
    void onReverseHomeRoadColorsClicked();
    void onTeamFontClicked();
    void onYearClicked();
    void onSkedScrollChanged(int value);
    void onLeagueDirectoryMENUClicked();
    // Pictures: the kind's list previews, Assign stores the chosen name, Delete blanks it.
    void onPictureListClicked(TeamPicture kind);
    void onAssignPictureClicked(TeamPicture kind);
    void onDeletePictureClicked(TeamPicture kind);
    void DisplayPictures();
    void onIceImageTabClicked(int tab);
    // Arena sounds.
    void onSoundEffectListClicked(int effect);
    void onSoundOptionListClicked(int slot);
    void onDefaultArenaSoundsClicked();
    void onAssignWavClicked();
    void onDeleteWavClicked();
    void DisplaySound();
    void onOkClicked();      // Ok
    void onCancelClicked();  // Cancel

    QListWidget* TeamList = nullptr;
    QLineEdit *CITYText = nullptr, *NICKNAMEText = nullptr, *AlternateNicknameText = nullptr,
              *ABBREVText = nullptr, *COACHText = nullptr, *EmailText = nullptr, *ARENAText = nullptr;
    std::array<QLineEdit*, 4> AkaText{};  // 1..3
    QComboBox* TimeZoneList = nullptr;
    QComboBox* AnthemList = nullptr;
    // [0] real, [1] replay: W, L, T, OL, GF, GA.
    std::array<std::array<QLineEdit*, 6>, 2> RecordText{};
    QListWidget* YEARLIST = nullptr;
    QPushButton* YEARCommand = nullptr;
    std::array<QRadioButton*, 4> TeamOption{};  // 1 "Pro", 2 "Draft", 3 "College"
    QLabel *TeamLabel = nullptr, *RoadTeamLabel = nullptr, *ThirdLabel = nullptr;
    std::array<QPushButton*, 5> ColourCommand{};
    QPushButton* ReverseHomeRoadColorsCommand = nullptr;
    QPushButton* TeamFontCommand = nullptr;
    QGroupBox* TeamLogoFrame = nullptr;
    QLabel* LogoImage = nullptr;
    QGroupBox* HomeGoalWavFrame = nullptr;
    // Indexed by TeamPicture: Logo (File1, LogoImage) and the six kinds of the tabs.
    std::array<QListWidget*, 7> PictureList{};
    std::array<QLabel*, 7> PictureImage{};
    QTabWidget* IceImageTab = nullptr;
    QListWidget* SoundEffectList = nullptr;
    std::array<QComboBox*, 10> SoundOptionList{};
    QListWidget* WavFileList = nullptr;
    QListWidget* SoundList = nullptr;
    int SelectedSoundEffect = 0;
    QLabel* SkedLabel = nullptr;
    QScrollBar* SkedScroll = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The team's number of each line of the team list.
    std::vector<int> TeamOrder;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    core::TeamRecord* team();
    TeamEditForm readForm() const;
    // Shows the first box the save refuses and puts the cursor there; true when none is.
    bool boxesAccepted();
    void showForm(const TeamEditForm& form);
    void applyFont();
    void paintLabels();
    void fillMediaLists();
    void showPicture(TeamPicture kind, const std::optional<std::filesystem::path>& file);
    core::TeamSoundsRecord* sounds();

    void playSound(const std::string& name, bool fullVolume);

    core::TeamLoad& load_;
    int shownTeam_ = 0;  // the team whose records the boxes show
    std::unique_ptr<platform::MediaPlayer> ownPlayer_;
};

// Organize > "Team Information": the editor over the whole league, on side 1 outside a game.
void OpenTeamEditor(core::Session& session, engine::Game& game, QWidget* parent,
                    std::function<void()> leagueDirectory = {});

}  // namespace team::ui
