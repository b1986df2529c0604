#pragma once
// The developer's editing of the display templates: the offensive-zone spot a marker stands on,
// the line the saved list shows for a template, and saving or deleting one. Places are in the
// editor's ice units (a picture of 7369 x 10053, the attacked goal at the top).
#include <array>
#include <filesystem>
#include <string>

#include "core/settings/DisplayTemplates.h"

namespace gamescreen {

inline constexpr double kEditorIceWidth = 7369;
inline constexpr double kEditorIceHeight = 10053;

// The guide lines of the offensive-zone spots, in editor units.
struct SpotGuideLines {
    double BehindY = 855;
    double ScreenY = 1575;
    double ScreenLeftX = 1350;
    double ScreenRightX = 5310;
    double InY = 2655;
    double MidY = 4185;
};

// Spot code 1 Behind, 2 Screen, 3 In, 4 Mid, 5 Out of a marker whose top-left is (left, top).
int SpotCodeAt(double left, double top, const SpotGuideLines& lines = {});

// The saved list's line for a template.
std::string SavedDisplayLine(const core::DisplayTemplateRecord& t);

// A template being made: the chosen lists and the ten markers' top-left places (attackers
// [0..4], defenders [5..9]), in editor units.
struct TemplateDraft {
    core::TemplateBox PlayBox = core::TemplateBox::Offense;
    std::string Strength = "5-5";
    int PuckCarrier = 2;
    int Usage = 0;
    int ShotQuality = 0;
    int Forecheckers = 0;
    std::array<double, 10> Left{};
    std::array<double, 10> Top{};
};

// Whether every marker stands on the ice across (a marker past the right edge cannot be saved).
bool DraftCanBeSaved(const TemplateDraft& draft, double markerWidth);

// Adds the draft as a new template, saves the set to the program folder's template file and
// reads it back; returns the new template's index in the regrouped set, or 0 when the set is
// full (10000 templates) and nothing was saved.
int SaveDraftTemplate(core::DisplayTemplateSet& set, const TemplateDraft& draft,
                      const std::filesystem::path& programFolder, const std::filesystem::path& installFolder);

// Reads the file again, drops template `index` (the saved list's row + 1) and saves.
void DeleteDisplayTemplate(core::DisplayTemplateSet& set, int index,
                           const std::filesystem::path& programFolder,
                           const std::filesystem::path& installFolder);

}  // namespace gamescreen
