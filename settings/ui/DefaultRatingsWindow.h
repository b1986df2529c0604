#pragma once
// Form name: Hkratings (its objectName).
// The default ratings screen ("Generate Default Player Data"): the league and team averages
// and the twelve ratings to generate for the team loaded in the side.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "settings/DefaultRatings.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings::ui {

class DefaultRatingsWindow : public QDialog {
    Q_OBJECT
public:
    // `csvFolder` is where "Hockey Ratings.CSV" is looked for (the program folder).
    DefaultRatingsWindow(core::TeamLoad& load, std::filesystem::path csvFolder, QWidget* parent = nullptr);

    void onActivated();  // SetupHkRatingsScreen and show the averages
    void onGenerateDataClicked();
    void onCancelClicked();          // "&Cancel"
    void onSelectAllClicked();       // "Select All"
    void onUnselectAllClicked();     // "Unselect All"
    void onTeamShotTotalsClicked();  // team shots from the players' statistics
    void onGetShotsFromGoaliesClicked();

    DefaultRatingsGenerator& generator() { return gen_; }

    QLineEdit* LeagueShotsText = nullptr;
    QLineEdit* TeamShotsText = nullptr;
    QLineEdit* TeamShotsAllowedText = nullptr;
    QLineEdit* GoalperGText = nullptr;
    QLineEdit* ASTperGoalText = nullptr;
    QLineEdit* SeasonLengthText = nullptr;
    QLineEdit* PIMperGText = nullptr;
    QLineEdit* SavePctText = nullptr;
    QLabel* AverageTeamGoalieText = nullptr;
    QLabel* EstSavePercentLabel = nullptr;
    std::array<QCheckBox*, kRatingBoxCount> Checks{};  // in RatingBox order
    QFrame* ratingsBorder = nullptr;

private:
    void showInputs();
    void readInputs();
    DefaultRatingsGenerator gen_;
    std::filesystem::path csvFolder_;
};

// Opens the screen modally on the team loaded into side 1, or on the league's first active team
// when none is loaded. Saves nothing: whoever wants the ratings kept saves the team.
void OpenDefaultRatings(core::Session& session, core::GameSides& sides, int& gameMonth, int& gameDay,
                        QWidget* parent);

// The roster screen's "Generate Default Player Ratings": two Yes/No questions, then the screen
// modally on the team loaded in load.CurrentSide; CurrentTeam is put back afterwards. Returns
// whether the screen was shown (the roster screen then shows its roster again and saves the
// team as it always does).
bool AskAndOpenDefaultRatings(core::TeamLoad& load, const std::filesystem::path& csvFolder, QWidget* parent);

}  // namespace settings::ui
