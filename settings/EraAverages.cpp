/*
 * Turns an era table's numbers into form texts, checks and stores what is typed back, and fills
 * professional columns from a delimited file. Column 0 is professional and column 1 college
 * throughout, and one set of limits serves both the check and the store. Penalty minutes are held
 * doubled, so the display halves them and the store doubles them. The import works on a copy of
 * the table and assigns it only once the whole file has been read.
 */
#include "settings/EraAverages.h"

#include <cmath>
#include <memory>

#include "core/records/DelimitedText.h"
#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace settings {

namespace {

std::string shownIfPositive(double v, const char* pattern) {
    return v > 0 ? platform::FormatNumber(v, pattern) : std::string();
}

// Both ends count, so 1900 and 2050 pass. StoreEraBox and ImportEraFile ask this before they call
// forYear with a year that was typed or read.
bool inFileYears(int year) {
    return year >= core::EraTable::kFirstYear && year <= core::EraTable::kLastFileYear;
}

}  // namespace

EraYearTexts DisplayYearTexts(const core::EraTable& table, int year) {
    EraYearTexts t;
    t.YearLabel = " " + std::to_string(year) + "-" + std::to_string(year + 1) + " Season ";
    t.FrameCaption = t.YearLabel + " Average";
    const core::EraRecord& r = table.forYear(year);
    const double games[2] = {static_cast<double>(r.ProGames), static_cast<double>(r.CollegeGames)};
    const double goals[2] = {r.ProGoalsPerGame, r.CollegeGoalsPerGame};
    const double assists[2] = {r.ProAssistsPerGoal, r.CollegeAssistsPerGoal};
    const double pim[2] = {r.ProPimPerGame, r.CollegePimPerGame};
    const double pp[2] = {r.ProPowerPlayPct, r.CollegePowerPlayPct};
    const double save[2] = {r.ProSavePct, r.CollegeSavePct};
    for (int c = 0; c < 2; ++c) {
        t.Games[c] = games[c] >= 1 ? std::to_string(static_cast<long long>(games[c])) : std::string();
        t.Goals[c] = shownIfPositive(goals[c], "#0.00");
        t.Assists[c] = shownIfPositive(assists[c], "#0.00");
        t.PowerPlay[c] = shownIfPositive(pp[c], "#0.00");
        // The record holds twice the figure shown: 25 stored shows as 12.50, and StoreEraBox turns
        // a typed 12.5 back into 25.
        t.Pim[c] = pim[c] > 0 ? platform::FormatNumber(pim[c] / 2, "#0.00") : std::string();
        t.SavePct[c] = shownIfPositive(save[c], "##0.00");
    }
    t.Fights = platform::FormatNumber(r.FightsPerGame, "#0.00");
    return t;
}

std::string EraBoxLabel(EraBox box, int column) {
    // Indexed by the enum's value, so the order here must follow EraBox.
    static constexpr const char* kRows[] = {"Games/Team",      "Goals/Game/Team", "Assists/Goal",
                                            "PIM/Game/Team",   "Power Play%",     "Save%",
                                            "Fights/Game/Team"};
    const char* row = kRows[static_cast<int>(box)];
    if (box == EraBox::Fights) return row;
    return std::string(column == 0 ? "Pro " : "College ") + row;
}

EraBoxRange EraBoxLimits(EraBox box) {
    switch (box) {
        case EraBox::Games:
            return {0, 32767};
        case EraBox::Goals:
            return {1, 10};
        case EraBox::Assists:
            return {0.3, 1.9};
        case EraBox::Pim:
            return {1, 50};
        case EraBox::PowerPlay:
            return {1, 75};
        case EraBox::SavePct:
            return {1, 99};
        case EraBox::Fights:
            return {0, 20};
    }
    return {};
}

std::optional<platform::FieldRefusal> CheckEraYear(const EraYearTexts& typed, const EraYearTexts& shown) {
    platform::FieldCheck check;
    const auto box = [&check](EraBox b, int c, const std::string& text, const std::string& was) {
        // An untouched box passes even when its value breaks the limits: goals stored as 0 show
        // blank, and a box still blank is not measured against 1 to 10. Spaces around the text do
        // not count as a change.
        if (platform::TrimSpaces(text) == platform::TrimSpaces(was)) return;
        const EraBoxRange r = EraBoxLimits(b);
        check.numberIn(EraBoxField(b, c), EraBoxLabel(b, c), text, r.lo, r.hi);
    };
    using Row = std::array<std::string, 2> EraYearTexts::*;
    const std::pair<EraBox, Row> rows[] = {
        {EraBox::Games, &EraYearTexts::Games},         {EraBox::Goals, &EraYearTexts::Goals},
        {EraBox::Assists, &EraYearTexts::Assists},     {EraBox::Pim, &EraYearTexts::Pim},
        {EraBox::PowerPlay, &EraYearTexts::PowerPlay}, {EraBox::SavePct, &EraYearTexts::SavePct}};
    for (const auto& [b, row] : rows)
        for (std::size_t c = 0; c < 2; ++c) box(b, static_cast<int>(c), (typed.*row)[c], (shown.*row)[c]);
    // Fights is a single text, not a pair, so it does not fit the member table above and is
    // checked last.
    box(EraBox::Fights, 0, typed.Fights, shown.Fights);
    return check.refusal();
}

bool StoreEraBox(core::EraTable& table, int year, EraBox box, int column, const std::string& text) {
    if (!inFileYears(year) || column < 0 || column > 1) return false;
    core::EraRecord& r = table.forYear(year);
    const bool pro = column == 0;
    // An empty box reads 0 (a games box left blank stores 0); a text that is no number, or a
    // number outside the box's range, stores nothing (the form names it before the table is saved).
    const std::optional<double> read =
        platform::TrimSpaces(text).empty() ? std::optional<double>(0) : platform::CheckedNumber(text);
    const EraBoxRange range = EraBoxLimits(box);
    // The test for no value must come first, as the later ones read it. A blank box counts as 0
    // and so is stored for games and fights, whose ranges begin at 0; for goals, with a low end of
    // 1, it returns false.
    if (!read || *read < range.lo || *read > range.hi) return false;
    const double v = *read;
    switch (box) {
        case EraBox::Games:
            (pro ? r.ProGames : r.CollegeGames) = platform::RealToInt16(v);
            return true;
        case EraBox::Goals:
            (pro ? r.ProGoalsPerGame : r.CollegeGoalsPerGame) = v;
            return true;
        case EraBox::Assists:
            (pro ? r.ProAssistsPerGoal : r.CollegeAssistsPerGoal) = v;
            return true;
        case EraBox::Pim:
            (pro ? r.ProPimPerGame : r.CollegePimPerGame) = 2 * v;
            return true;
        case EraBox::PowerPlay:
            (pro ? r.ProPowerPlayPct : r.CollegePowerPlayPct) = v;
            return true;
        case EraBox::SavePct:
            (pro ? r.ProSavePct : r.CollegeSavePct) = v;
            return true;
        case EraBox::Fights:
            r.FightsPerGame = v;
            return true;
    }
    return false;
}

EraImportReport ImportEraData(core::EraTable& table, const std::filesystem::path& folder) {
    EraImportReport report = ImportEraFile(table, platform::findInFolder(folder, kEraImportFileName));
    // Assigned, not appended: the message from ImportEraFile gives way to one naming the folder.
    if (!report.fileFound)
        report.messages = {"\"NHL ERA DATA.CSV\" was not found in " + folder.string() +
                           "; the era table is unchanged."};
    return report;
}

EraImportReport ImportEraFile(core::EraTable& table, const std::filesystem::path& file) {
    EraImportReport report;
    core::DelimitedReader reader = core::DelimitedReader::fromFile(file, &report.fileFound);
    if (!report.fileFound) {
        report.messages.push_back(file.string() + " was not found; the era table is unchanged.");
        return report;
    }
    // The copy keeps what the import does not write: college figures, fights and the save
    // percentages stay as they were.
    auto scratch = std::make_unique<core::EraTable>(table);
    for (int year = core::EraTable::kFirstYear; year <= core::EraTable::kLastFileYear; ++year) {
        core::EraRecord& r = scratch->forYear(year);
        // A year with no row in the file ends up with 0 in these columns instead of its old
        // figures.
        r.ProGames = 0;
        r.ProGoalsPerGame = 0;
        r.ProAssistsPerGoal = 0;
        r.ProPimPerGame = 0;
        r.ProPowerPlayPct = 0;
    }
    for (int i = 0; i < 10 && !reader.atEnd(); ++i) reader.next();  // the heading line
    // The heading counts as row 1, so the first data row is reported as row 2.
    int row = 1;
    while (!reader.atEnd()) {
        ++row;
        std::array<double, 10> f{};
        for (double& v : f) {
            auto item = reader.next();
            v = item ? platform::LeadingNumber(*item) : 0;
        }
        const int year = static_cast<int>(platform::IntPart(f[0]));
        if (!inFileYears(year)) {
            report.messages.push_back("Row " + std::to_string(row) + ": the year " + std::to_string(year) +
                                      " lies outside 1900-2050; the row was left out.");
            continue;
        }
        // Keeps a zero or negative team count out of the division below.
        if (f[2] > 0 && f[1] <= 0) {
            report.messages.push_back("Row " + std::to_string(row) + " (" + std::to_string(year) +
                                      "): games are given with a team count of 0; the row was left out.");
            continue;
        }
        core::EraRecord& r = scratch->forYear(year);
        // Stored even when the row gives no games; the other four columns then keep what the copy
        // holds, which is 0 unless an earlier row for the same year filled them.
        r.ProPowerPlayPct = f[9];
        if (f[2] > 0) {
            // Each game counts for two teams: 1312 games among 32 teams give 2 * 1312 / 32 = 82
            // per team.
            r.ProGames = platform::ClampInt16(platform::IntPart(2 * f[2] / f[1]));
            // Goals are stored per team, so 6.2 in the file becomes 3.1; penalty minutes go in
            // undivided below because the display halves them.
            r.ProGoalsPerGame = f[6] / 2;
            r.ProAssistsPerGoal = f[7];
            r.ProPimPerGame = f[8];
        }
        ++report.rowsStored;
    }
    table = *scratch;
    return report;
}

}  // namespace settings
