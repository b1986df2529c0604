/*
 * Turns a marker's place into a spot code, writes a template as one list line, and adds or removes
 * templates in the saved set. SaveDraftTemplate converts editor units to fractions of the ice and
 * takes its spot codes from SpotCodeAt, which SavedDisplayLine later shows as short words. Records
 * sit at indices from 1, so slot 0 of the vector is a filler that the code here must keep.
 */
#include "gamescreen/rink/DisplayTemplateEditing.h"

#include "gamescreen/SkaterPositionCodes.h"

namespace gamescreen {

namespace {
constexpr std::array<const char*, 6> kSpotShort = {"", "Beh ", "Scr ", "In  ", "Mid ", "Out "};
}  // namespace

// The tests run from the far line to the nearest, and a later match replaces an earlier one, so
// their order matters. With the default lines, (3000, 2000) goes 5, 4, 3 and stays 3, while (1000,
// 2000) is outside the screen lines and ends as 4.
int SpotCodeAt(double left, double top, const SpotGuideLines& g) {
    int code = 5;
    if (top < g.MidY) code = 4;
    if (top < g.InY) code = (left < g.ScreenLeftX || left > g.ScreenRightX) ? 4 : 3;
    if (top < g.ScreenY && left > g.ScreenLeftX && left < g.ScreenRightX) code = 2;
    if (top < g.BehindY) code = 1;
    return code;
}

std::string SavedDisplayLine(const core::DisplayTemplateRecord& t) {
    std::string box = t.PlayBoxCaption();
    box.resize(8, ' ');
    std::string strength = t.Manpower.Text();
    strength.resize(3, ' ');
    const int carrier = t.PuckCarrier;
    // The three leading blanks guarantee that the last two characters exist, so a template without
    // a carrier shows two blanks and the columns stay aligned.
    const std::string code =
        "   " + std::string(carrier >= 1 && carrier <= 5 ? kSkaterPositionCodes[carrier] : "");
    std::string line = " " + box + " " + strength + "   " + code.substr(code.size() - 2);
    line += "-";
    if (carrier >= 1 && carrier <= 5) {
        const int spot = t.PlaceAreas[static_cast<std::size_t>(carrier - 1)];
        if (spot >= 1 && spot <= 5) line += kSpotShort[static_cast<std::size_t>(spot)];
    }
    line += " Fore: " + std::to_string(t.ForecheckersChoice);
    constexpr std::array<const char*, 3> shots = {"Normal   ", "Good     ", "Excellent"};
    line += " Shot: ";
    if (t.ShotQualityChoice <= 2) line += shots[t.ShotQualityChoice];
    constexpr std::array<const char*, 3> usage = {" Common", " Rare", " Very Rare"};
    if (t.UsageChoice <= 2) line += usage[t.UsageChoice];
    return line;
}

bool DraftCanBeSaved(const TemplateDraft& d, double markerWidth) {
    // The right edge is tested, so with a marker 400 wide a left of 6969 still passes and 6970
    // fails.
    for (double left : d.Left)
        if (left + markerWidth > kEditorIceWidth) return false;
    return true;
}

int SaveDraftTemplate(core::DisplayTemplateSet& set, const TemplateDraft& d,
                      const std::filesystem::path& programFolder,
                      const std::filesystem::path& installFolder) {
    if (set.DisplayTemplateCount >= core::kMaxDisplayTemplates) return 0;
    core::DisplayTemplateRecord t;
    t.TemplateInUse = 1;
    t.PlayBox = d.PlayBox;
    t.Manpower = d.Strength;
    t.PuckCarrier = static_cast<std::uint8_t>(d.PuckCarrier);
    t.UsageChoice = static_cast<std::uint8_t>(d.Usage);
    t.ShotQualityChoice = static_cast<std::uint8_t>(d.ShotQuality);
    t.ForecheckersChoice = static_cast<std::uint8_t>(d.Forecheckers);
    for (std::size_t p = 0; p < 5; ++p) {
        t.FirstGroupX[p] = d.Left[p] / kEditorIceWidth;
        t.FirstGroupY[p] = d.Top[p] / kEditorIceHeight;
        t.SecondGroupX[p] = d.Left[p + 5] / kEditorIceWidth;
        t.SecondGroupY[p] = d.Top[p + 5] / kEditorIceHeight;
        t.PlaceAreas[p] = static_cast<std::uint8_t>(SpotCodeAt(d.Left[p], d.Top[p]));
    }
    t.NewestTemplate = 1;
    // Resizing to the count plus one keeps slot 0 and makes the push land at the new count.
    set.DisplayTemplates.resize(static_cast<std::size_t>(set.DisplayTemplateCount) + 1);
    for (auto& other : set.DisplayTemplates) other.NewestTemplate = 0;
    set.DisplayTemplates.push_back(t);
    ++set.DisplayTemplateCount;
    // The program folder's copy is the one the game reads back, so an edit is never lost to the
    // factory copy.
    core::SaveDisplayTemplates(set, programFolder, installFolder);
    // Saving can reorder the records, so the new one is found again by its flag, which was cleared
    // on the others.
    int found = 0;
    for (int i = 1; i <= set.DisplayTemplateCount; ++i)
        if (set.at(i).NewestTemplate == 1) found = i;
    if (found > 0) set.DisplayTemplates[static_cast<std::size_t>(found)].NewestTemplate = 0;
    return found;
}

void DeleteDisplayTemplate(core::DisplayTemplateSet& set, int index,
                           const std::filesystem::path& programFolder,
                           const std::filesystem::path& installFolder) {
    // The row refers to the file's order, so read it first.
    core::LoadDisplayTemplates(set, programFolder, installFolder);
    if (index < 1 || index > set.DisplayTemplateCount) return;
    // The record is marked rather than erased, so no index shifts before the save.
    set.DisplayTemplates[static_cast<std::size_t>(index)].TemplateInUse = 0;
    core::SaveDisplayTemplates(set, programFolder, installFolder);
}

}  // namespace gamescreen
