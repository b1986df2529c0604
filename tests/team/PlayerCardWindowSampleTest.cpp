// The player card over the sample league's roster window: what it shows is never written back
// unless the user changes it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "SampleTeamWindow.h"
#include "core/Session.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/GridView.h"
#include "team/ui/PlayerCardWindow.h"
#include "team/ui/RosterWindow.h"

namespace {

struct SampleCard : pelvane::test::SampleTeamWindow {
    core::Program program;
    void SetUp() override {
        openSampleLeague();
        core::LoadStatCategoryLabels(settings.Words);
        core::LoadInjuryNames(settings.Words);
        core::FillUnitAndCrowdNames(settings.Words);
        settings.SetupData.RosterDisplayOption = 1;
        program.SeasonMonthNames = months;
        loadFirstTeam();
    }
    // Reads from disk at each call, so two results can be compared as the state before and after a
    // save.
    platform::Bytes playerFile() {
        return platform::readWholeFile(platform::findInFolder(tmp.path() / "league", "HKPLAYER"));
    }
};

TEST_F(SampleCard, EarlierTeamCardShowsTheTeamAndSavingLeavesThePlayerFileAsItWas) {
    // Saves once with no card opened, so the baseline already holds whatever a plain save writes
    // and the final comparison shows only what the card added.
    auto roster = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
    roster->onActivated();
    roster->onOkClicked();
    const platform::Bytes before = playerFile();

    roster = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
    roster->onActivated();
    const int slot = roster->screen().ListedSlots[1];
    const std::int16_t team = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)].TeamNumber;
    team::ui::PlayerCardWindow card(ctx->league, program, nullptr, {});
    team::ui::CardSubject subject;
    subject.sides = ctx->sides.get();
    subject.side = 1;
    subject.slot = slot;
    // For team 1 this gives 1001, while the record's own TeamNumber stays 1; the check after the
    // tabs confirms that opening the card did not store the raised number.
    subject.CurrentTeam = 1000 + team;  // the card of his earlier-team record
    subject.roster = &roster->screen();
    // The header's estimate: the loaded minutes' whole part and the season's games per team.
    core::PlayerRecord& shown = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
    const int year = shown.BaseYear == 0 ? 2011 : shown.BaseYear;
    // Set for the same year the record resolves to, 2011 when its BaseYear is 0, and before Open,
    // which builds the header checked below.
    program.Era.forYear(year).ProGames = 82;
    // Rounding would show 18, so 17.9 tells truncation apart from it.
    ctx->sides->IceMinutesPerGame[1][1][static_cast<std::size_t>(slot)] = 17.9;
    card.Open(std::move(subject));
    EXPECT_EQ(card.EstMinutesLabel->text(), "Est Minutes: 17   G:82");
    // Visits every tab, so a page that changed the record while being filled would be caught by
    // the file comparison.
    for (int tab = 0; tab < card.Tabs->count(); ++tab) card.Tabs->setCurrentIndex(tab);
    EXPECT_NE(card.PLAYERLabel->text().toStdString().find(platform::TrimSpaces(ctx->league.Teams[1].City)),
              std::string::npos);
    EXPECT_FALSE(card.Statsgrid->grid().text(1, 1).empty());
    EXPECT_EQ(ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)].TeamNumber, team);
    // Saves through the same roster window whose screen the card was given, after the card has
    // drawn everything.
    roster->onOkClicked();
    EXPECT_EQ(playerFile(), before);
}

}  // namespace
