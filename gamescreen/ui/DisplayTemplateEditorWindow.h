#pragma once
// Form name: HkaaaaDisplayTestArea (its objectName).
// "Display Test Area": the developer's editor of the display templates. Ten markers are dragged
// over one zone of a vertical rink, the zone, strength, carrier and labels are chosen from
// lists, and the arrangement is saved as a new template; saved ones can be shown and deleted.
#include <QDialog>
#include <filesystem>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/DisplayTemplateEditing.h"

class QListWidget;
class QPushButton;

namespace gamescreen::ui {

class TemplateIce;

class DisplayTemplateEditorWindow : public QDialog {
    Q_OBJECT

public:
    DisplayTemplateEditorWindow(core::DisplayTemplateSet& templates, std::filesystem::path programFolder,
                                std::filesystem::path installFolder, QWidget* parent = nullptr);

    void SetLocations();
    void BuildSavedList();
    // Every opening: the lists go back to the offensive zone at 5-5 with the centre on the puck,
    // and the saved list is refilled; the markers stay where they were left.
    void Activate();
    // The arrangement on the ice with the lists' choices.
    TemplateDraft draft() const;
    // Whether marker k (1..12) stands on the ice for the chosen zone and strength.
    bool markerShown(int k) const;

    QListWidget* PlayboxList = nullptr;
    QListWidget* IceStatusList = nullptr;
    QListWidget* PuckGuyList = nullptr;
    QListWidget* ForecheckersList = nullptr;
    QListWidget* UsageList = nullptr;
    QListWidget* ShotQualityList = nullptr;
    QListWidget* SavedDisplayList = nullptr;
    QPushButton* SaveDisplayCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    TemplateIce* IcePicture = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::TemplateBox chosenBox() const;
    void onPlayboxListClicked();
    void onIceStatusListClicked();
    void onSavedDisplayListClicked();
    void onSaveDisplayClicked();
    void onDeleteClicked();

    core::DisplayTemplateSet& templates_;
    std::filesystem::path programFolder_;
    std::filesystem::path installFolder_;
};

}  // namespace gamescreen::ui
