// The text boxes of the rules form and the era form through their save
// handlers: what each box writes into its record file's bytes, and what it refuses with which
// message.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <cstring>
#include <optional>

#include "core/Session.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "settings/ui/EraAveragesWindow.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"
#include "tests/support/MarkupNames.h"

namespace settings_fields {

using pelvane::test::FirstDifference;
using pelvane::test::SameElsewhere;
using pelvane::test::TextAt;

namespace fs = std::filesystem;

struct RulesFormFields : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session = std::make_unique<core::Session>();
    fs::path folder;
    std::unique_ptr<settings::ui::LeagueRulesWindow> w;

    void SetUp() override {
        folder = tmp.path() / "league";
        auto fx = pelvane::test::WriteFixtureLeague(folder, 6, 4);
        core::LoadLeague(session->league, fx.folder, pelvane::test::FixtureEraTable());
        session->program.Folders.LogoFolder = tmp.path() / "logos";
        fs::create_directories(session->program.Folders.LogoFolder);
        w = std::make_unique<settings::ui::LeagueRulesWindow>(*session, settings::ui::RulesFormHooks{});
        open();
        w->onSaveClicked();  // the defaults on file from here on
    }
    void open() {
        w->show();
        w->onActivated();
    }
    platform::Bytes file() { return platform::readWholeFile(folder / "HKRULES"); }
    // Types `text` into the named box and presses Save; the message shown, "" when none was.
    std::string saveWith(const std::string& box, const QString& text) {
        platform::qt::ScopedScriptedDialogs dialogs;
        open();
        w->get<QLineEdit>(box)->setText(text);
        w->onSaveClicked();
        return dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString();
    }
};

TEST_F(RulesFormFields, EveryTextBoxStoresOrRefusesThroughSave) {
    const std::string nord = platform::qt::fromRecordText(pelvane::test::markup::kCity).toStdString();
    const struct {
        const char* box;
        std::size_t offset, width;
        std::string good;    // typed (UTF-8)
        std::string stored;  // the field's record text afterwards, trimmed
        const char* bad;     // a text refused, "" when any text is taken
        const char* refusal;
        const char* emptied;  // the refusal of an emptied box, "" when a blank is stored
    } cases[] = {
        {"ConferenceText1", 1109, 15, "  " + nord + "  ", "\xC5ldervoss, N\xF8rd", "", "",
         "Conference 1 must not be empty."},
        {"ConferenceText2", 1124, 15, "West", "West", "", "", "Conference 2 must not be empty."},
        {"ManualPlayEntryTimeText", 1954, 2, " 12 ", "12", "ab", "Default Play Time must be a number.", ""},
        {"ManualPlayEntryTimeText", 1954, 2, "99", "99", "4x", "Default Play Time must be a number.", ""},
        {"LeagueWebsiteText", 1747, 200, "https://example.org/<a&b>", "https://example.org/<a&b>", "", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const platform::Bytes before = file();
        EXPECT_EQ(saveWith(c.box, QString::fromStdString(c.good)), "");
        EXPECT_FALSE(w->isVisible());
        const platform::Bytes saved = file();
        EXPECT_EQ(platform::TrimSpaces(TextAt(saved, c.offset, c.width)), c.stored);
        EXPECT_TRUE(SameElsewhere(before, saved, c.offset, c.width));
        if (*c.bad) {
            EXPECT_EQ(saveWith(c.box, c.bad), c.refusal);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(FirstDifference(file(), saved), -1);
        }
        EXPECT_EQ(saveWith(c.box, "   "), c.emptied);
        if (*c.emptied) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(FirstDifference(file(), saved), -1);
        } else {
            EXPECT_EQ(platform::TrimSpaces(TextAt(file(), c.offset, c.width)), "");
        }
    }
}

// Each kind of value in each text box: stored as typed, or refused by name with the file left as
// it was; a text longer than its field is refused rather than cut.
TEST_F(RulesFormFields, EachKindOfValueIsStoredAsTypedOrRefused) {
    const std::string nord = "\xC3\x85ldervoss N\xC3\xB8rd";                  // 14 characters
    const std::string site = "https://example.org/" + std::string(180, 'a');  // 200 characters
    const char* const web = "League Website must be a web address beginning with http:// or https://.";
    const char* const time = "Default Play Time must be a number from 0 to 99.";
    const struct {
        const char* box;
        std::size_t offset, width;
        std::string typed;    // UTF-8; stored trimmed when not refused
        const char* refusal;  // "" when the value is stored
    } cases[] = {
        {"ConferenceText1", 1109, 15, "", "Conference 1 must not be empty."},
        {"ConferenceText1", 1109, 15, "-5", ""},
        {"ConferenceText1", 1109, 15, "0", ""},
        {"ConferenceText1", 1109, 15, nord + "1", ""},
        {"ConferenceText1", 1109, 15, nord + "12", "Conference 1 must be at most 15 characters."},
        {"ConferenceText2", 1124, 15, "<b>&", ""},
        {"ConferenceText2", 1124, 15, " " + nord + "East ", "Conference 2 must be at most 15 characters."},
        {"ManualPlayEntryTimeText", 1954, 2, "", ""},  // blank: no default time
        {"ManualPlayEntryTimeText", 1954, 2, "-5", time},
        {"ManualPlayEntryTimeText", 1954, 2, "0", ""},
        {"ManualPlayEntryTimeText", 1954, 2, "99", ""},
        {"ManualPlayEntryTimeText", 1954, 2, "100", time},
        {"ManualPlayEntryTimeText", 1954, 2, "1.5", "Default Play Time must be at most 2 characters."},
        {"ManualPlayEntryTimeText", 1954, 2, "ab", "Default Play Time must be a number."},
        {"LeagueWebsiteText", 1747, 200, "https://example.org/<a&b>", ""},
        {"LeagueWebsiteText", 1747, 200, "HTTP://Example.org", ""},
        {"LeagueWebsiteText", 1747, 200, "", ""},
        {"LeagueWebsiteText", 1747, 200, "example.org", web},
        {"LeagueWebsiteText", 1747, 200, "-5", web},
        {"LeagueWebsiteText", 1747, 200, "0", web},
        {"LeagueWebsiteText", 1747, 200, "https://", web},
        {"LeagueWebsiteText", 1747, 200, "file:///etc/passwd", web},
        {"LeagueWebsiteText", 1747, 200, "https://a b.org", web},
        {"LeagueWebsiteText", 1747, 200, site, ""},
        {"LeagueWebsiteText", 1747, 200, site + "z", "League Website must be at most 200 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        const platform::Bytes before = file();
        EXPECT_EQ(saveWith(c.box, QString::fromStdString(c.typed)), c.refusal);
        EXPECT_EQ(w->isVisible(), *c.refusal != 0);
        if (*c.refusal) {
            EXPECT_EQ(FirstDifference(file(), before), -1);
            continue;
        }
        const platform::Bytes saved = file();
        const std::string stored =
            platform::TrimChars(TextAt(saved, c.offset, c.width), std::string(" \0", 2));
        EXPECT_EQ(platform::qt::fromRecordText(stored).toStdString(), platform::TrimSpaces(c.typed));
        EXPECT_TRUE(SameElsewhere(before, saved, c.offset, c.width));
    }
}

// A favourite team's click saves the whole form at once: a refused box stops that save too.
TEST_F(RulesFormFields, AFavouriteClickSavesNothingWhileABoxIsRefused) {
    platform::qt::ScopedScriptedDialogs dialogs;
    open();
    const platform::Bytes before = file();
    w->get<QLineEdit>("ManualPlayEntryTimeText")->setText("x");
    w->TeamList->item(0)->setSelected(true);
    w->onTeamListClicked(0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Default Play Time must be a number.");
    EXPECT_EQ(FirstDifference(file(), before), -1);
}

struct EraFormFields : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session = std::make_unique<core::Session>();
    std::unique_ptr<settings::ui::EraAveragesWindow> w;
    static constexpr int kYear = 2024;  // the year the form opens on

    void SetUp() override {
        session->program.Folders.ProgramFolder = tmp.path();
        session->program.Era = pelvane::test::FixtureEraTable();
        // Figures finer than the boxes show them.
        core::EraRecord& r = session->program.Era.forYear(kYear);
        r.ProGoalsPerGame = 3.0571;
        r.CollegeSavePct = 89.9876;
        r.FightsPerGame = 0.4449;
        core::SaveEraTable(session->program.Era, tmp.path());
        w = std::make_unique<settings::ui::EraAveragesWindow>(*session);
        w->show();
    }
    // The year's record of "HkEra.dat".
    platform::Bytes record(int year = kYear) {
        return platform::RecordFile::open(tmp.path() / "HkEra.dat", core::EraRecord::kLength, false)
            .read(static_cast<std::size_t>(year - core::EraTable::kFirstYear + 1));
    }
    // Types into a box (the assists box takes it on leaving) and answers Yes at "&Ok"; the first
    // message that is no question, "" when none was shown.
    std::string okWith(QLineEdit* box, const QString& text) {
        platform::qt::ScopedScriptedDialogs dialogs;
        w->show();
        // Key by key, as the boxes that store at each change see a typed number.
        for (qsizetype n = 1; n <= text.size(); ++n) box->setText(text.left(n));
        box->setText(text);
        if (box == w->AstText[0] || box == w->AstText[1]) emit box->editingFinished();
        w->onOkClicked();
        for (const auto& shown : dialogs.shown)
            if (!shown.question) return shown.text.toStdString();
        return "";
    }
};

double doubleAt(const platform::Bytes& b, std::size_t offset) {
    double v = 0;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

TEST_F(EraFormFields, EveryBoxStoresOrRefusesThroughOk) {
    using W = settings::ui::EraAveragesWindow;
    const struct {
        QLineEdit* W::*single;
        std::array<QLineEdit*, 2> W::*pair;
        int column;
        const char* label;
        const char* range;  // as the refusal gives it
        std::size_t offset;
        bool games;  // a 16-bit count, else a double
        const char* good;
        double stored;
        const char* outside;          // refused with the range
        std::optional<double> empty;  // what an emptied box stores; nothing: refused
    } cases[] = {
        {nullptr, &W::GText, 0, "Pro Games/Team", "0 to 32767", 0, true, "82", 82, "-1", 0},
        {nullptr, &W::GText, 1, "College Games/Team", "0 to 32767", 34, true, "40.5", 40, "32768", 0},
        {nullptr, &W::GoalsText, 0, "Pro Goals/Game/Team", "1 to 10", 10, false, "3.25", 3.25, "11",
         std::nullopt},
        {nullptr, &W::GoalsText, 1, "College Goals/Game/Team", "1 to 10", 44, false, "4", 4, "-3",
         std::nullopt},
        {nullptr, &W::AstText, 0, "Pro Assists/Goal", "0.3 to 1.9", 26, false, "0.8", 0.8, "2.5",
         std::nullopt},
        {nullptr, &W::AstText, 1, "College Assists/Goal", "0.3 to 1.9", 60, false, "1.9", 1.9, "0.2",
         std::nullopt},
        {nullptr, &W::PimText, 0, "Pro PIM/Game/Team", "1 to 50", 18, false, "25", 50, "60", std::nullopt},
        {nullptr, &W::PimText, 1, "College PIM/Game/Team", "1 to 50", 52, false, "1", 2, "0.9", std::nullopt},
        {nullptr, &W::PowerPlayText, 0, "Pro Power Play%", "1 to 75", 2, false, "20", 20, "76", std::nullopt},
        {nullptr, &W::PowerPlayText, 1, "College Power Play%", "1 to 75", 36, false, "75", 75, "0",
         std::nullopt},
        {nullptr, &W::SavePctText, 0, "Pro Save%", "1 to 99", 68, false, "90.5", 90.5, "150", std::nullopt},
        {nullptr, &W::SavePctText, 1, "College Save%", "1 to 99", 76, false, "99", 99, "0.5", std::nullopt},
        {&W::FightsPerGameText, nullptr, 0, "Fights/Game/Team", "0 to 20", 84, false, "0.5", 0.5, "21", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        QLineEdit* box = c.single ? (*w).*c.single : ((*w).*c.pair)[static_cast<std::size_t>(c.column)];
        const platform::Bytes before = record();
        const std::size_t width = c.games ? 2 : 8;
        const auto value = [&](const platform::Bytes& b) {
            return c.games
                       ? static_cast<double>(static_cast<std::int16_t>(b[c.offset] | b[c.offset + 1] << 8))
                       : doubleAt(b, c.offset);
        };
        EXPECT_EQ(okWith(box, c.good), "");
        EXPECT_FALSE(w->isVisible());
        const platform::Bytes saved = record();
        EXPECT_DOUBLE_EQ(value(saved), c.stored);
        EXPECT_TRUE(SameElsewhere(before, saved, c.offset, width));
        for (const char* bad : {"abc", "4x5", "1,5"}) {
            EXPECT_EQ(okWith(box, bad), std::string(c.label) + " must be a number.");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(FirstDifference(record(), saved), -1);
        }
        // Out of range, negative: refused with the range, though each keystroke of it was typed
        // through a box that stores what it takes at once ("150" passes "15" on its way).
        const std::string refusal = std::string(c.label) + " must be a number from " + c.range + ".";
        EXPECT_EQ(okWith(box, c.outside), refusal) << c.outside;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(FirstDifference(record(), saved), -1) << c.outside;
        EXPECT_EQ(okWith(box, "-3"), refusal);
        EXPECT_EQ(FirstDifference(record(), saved), -1);
        // Emptied: 0 where the box takes it, else refused like any number outside the range.
        if (c.empty) {
            EXPECT_EQ(okWith(box, ""), "");
            EXPECT_DOUBLE_EQ(value(record()), *c.empty);
        } else {
            EXPECT_EQ(okWith(box, ""), refusal);
            EXPECT_EQ(FirstDifference(record(), saved), -1);
        }
    }
}

// Showing a year and pressing "&Ok" writes its figures back as they were, though the boxes show
// them to two decimals; a box that holds no number keeps the list on its year.
TEST_F(EraFormFields, ShowingAYearStoresNothingAndALetterKeepsTheYear) {
    const platform::Bytes before = record();
    EXPECT_EQ(okWith(w->GText[0], w->GText[0]->text()), "");
    EXPECT_EQ(FirstDifference(record(), before), -1);
    EXPECT_DOUBLE_EQ(doubleAt(record(), 10), 3.0571);

    platform::qt::ScopedScriptedDialogs dialogs;
    w->show();
    w->GoalsText[1]->setText("x");
    w->YearList->setCurrentIndex(1990 - core::EraTable::kFirstYear);
    w->onYearListClicked(1990 - core::EraTable::kFirstYear);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "College Goals/Game/Team must be a number.");
    EXPECT_EQ(w->ShownYear, kYear);
    EXPECT_EQ(w->YearList->currentText().toInt(), kYear);
    EXPECT_EQ(w->GoalsText[1]->text().toStdString(), "x");
}

}  // namespace settings_fields
