// The custom sounds form offscreen, driven through its handlers, over a temporary sounds folder
// and league folder, with a recording test player.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <fstream>

#include "core/records/PlayerFile.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "settings/CustomSounds.h"
#include "settings/ui/CustomSoundsWindow.h"
#include "support/QtTestApp.h"
#include "support/RecordingMedia.h"
#include "support/TempFolder.h"

namespace {

using platform::qt::Answer;
using settings::ui::CustomSoundsWindow;

// The fixture builds the real form over a temporary sounds folder, a default sound table and a
// bare league, and the tests call its handlers as clicks would. Choices land in the shared table,
// which the tests read directly, while saving and the game check go through hooks into this
// struct. The form is declared last so that it is destroyed before the table, league, dice and
// player it was given. The last test needs no form and calls the storing function itself.
struct Custom {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder sounds;
    pelvane::test::TempFolder leagueFolder;
    core::ProgramSoundsRecord table;
    std::unique_ptr<core::League> league = std::make_unique<core::League>();
    core::Dice dice{5};
    pelvane::test::RecordingPlayer tester;
    platform::qt::ScopedScriptedDialogs dialogs;
    int saves = 0;
    // The hook reads this at each call, so a test can change it after the form is built.
    bool inGame = false;
    std::unique_ptr<CustomSoundsWindow> form;

    // The file names mix letter case and include one text file and one name with a further ending,
    // to exercise the folder filter. The table is filled before the form is created, because the
    // first test expects a stored name on show without choosing an effect. The hooks capture this,
    // so the struct must stay where it was built.
    Custom() {
        for (const char* name : {"b.wav", "A.MP3", "notes.txt", "c.Wav.bak"})
            std::ofstream(sounds.path() / name) << "x";
        core::SetDefaultSoundNames(table);
        core::SetDefaultArenaSoundNames(table, dice);
        league->LeagueFolder = leagueFolder.path();
        // Gives every team number an entry, so tests can set Teams[2] to Teams[4] directly.
        league->Teams.resize(core::kTeamTableSize);
        settings::ui::SoundCustomHooks hooks;
        hooks.saveSetup = [this] { ++saves; };
        hooks.gameInProgress = [this] { return inGame; };
        form = std::make_unique<CustomSoundsWindow>(table, *league, sounds.path(), dice, &tester, hooks);
    }
    QStringList items(const QComboBox* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    }
    // A box has no current item when its stored name is not among the listed files; the name is
    // then its placeholder text. "PVN Cheer 1.mp3" is read that way, "b.wav" as an ordinary item.
    QString shown(int slot) const {
        const QComboBox* list = form->SoundOptionList[static_cast<std::size_t>(slot)];
        return list->currentIndex() >= 0 ? list->currentText() : list->placeholderText();
    }
};

TEST(CustomSoundsWindow, ListsTheSoundFilesAndShowsTheChosenEffectsSlots) {
    Custom c;
    const QString dashes = QString::fromStdString(settings::kDashLine);
    EXPECT_EQ(c.form->SoundEffectList->count(), 28);
    EXPECT_EQ(c.form->SoundEffectList->itemText(27), "Crowd Fight Reaction");
    // The extension matches in either case and need not end the name: c.Wav.bak is listed,
    // notes.txt is not. The dash line always takes index 0, ahead of the files.
    EXPECT_EQ(c.items(c.form->SoundOptionList[9]), (QStringList{dashes, "A.MP3", "b.wav", "c.Wav.bak"}));
    EXPECT_EQ(c.form->SoundList->count(), 4);
    EXPECT_EQ(c.shown(4), "PVN Cheer 1.mp3");  // a stored name the folder lacks still shows

    c.form->onSoundEffectListClicked(28 - 1);
    EXPECT_EQ(c.form->SelectedEffect, 27);
    EXPECT_EQ(c.shown(0).left(15), "PVN Cheer Loud ");

    // Choosing the dash line empties a slot; choosing a file stores it.
    c.form->onSoundEffectListClicked(0);
    c.form->SoundOptionList[3]->setCurrentIndex(0);
    c.form->onSoundOptionListClicked(3);
    // Index 2 is b.wav: the dash line is 0 and A.MP3 is 1.
    c.form->SoundOptionList[5]->setCurrentIndex(2);
    c.form->onSoundOptionListClicked(5);
    // The table already holds both choices, though OK has not been pressed.
    EXPECT_EQ(c.table.soundFileName(0, 3), core::kEmptySoundSlot);
    EXPECT_EQ(c.table.soundFileName(0, 5), "b.wav");
    EXPECT_EQ(c.shown(3), dashes);
    // Shown again, the empty slot's dashes come back as the dash line.
    c.form->onSoundEffectListClicked(1);
    // Going to effect 1 and back makes the form fill its boxes from the table again, so the next
    // checks see stored values and not leftovers.
    c.form->onSoundEffectListClicked(0);
    EXPECT_EQ(c.shown(3), dashes);
    EXPECT_EQ(c.shown(5), "b.wav");
}

TEST(CustomSoundsWindow, TestPlaySaveAndRestoreDefaultsWithTheArenaSounds) {
    Custom c;
    c.form->onSoundListDoubleClicked(0);  // the dash line plays nothing
    EXPECT_TRUE(c.tester.played.empty());
    c.form->onSoundListDoubleClicked(2);
    // Comparing the whole list also shows that there was exactly one play.
    EXPECT_EQ(c.tester.played, std::vector<std::string>{"b.wav"});
    EXPECT_EQ(c.tester.volume, 100);

    // Empties all ten slots of the 28 effects, so any name found later must come from the restore.
    for (int e = 0; e < 28; ++e)
        for (int s = 0; s < 10; ++s) c.table.soundFileName(e, s) = core::kEmptySoundSlot;
    // The single scripted No is used up by the first click, which must leave the table as it was.
    c.dialogs.answers = {Answer::No};
    c.form->onRestoreDefaultsClicked();
    EXPECT_EQ(c.table.soundFileName(0, 0), core::kEmptySoundSlot);
    c.form->onRestoreDefaultsClicked();  // the script answers Yes
    EXPECT_EQ(c.dialogs.shown.back().text, "Restore Default Sounds?");
    EXPECT_EQ(c.dialogs.shown.back().title, "Restore Default Sounds?");
    EXPECT_EQ(c.dialogs.shown.back().icon, platform::qt::Icon::Critical);
    EXPECT_EQ(c.table.soundFileName(0, 9), "PVN Cheer 2.mp3");
    EXPECT_EQ(c.table.soundFileName(22, 4), "PVN Crowd Organ 3.mp3");
    EXPECT_EQ(c.table.soundFileName(25, 0).rfind("PVN Short Cheer ", 0), 0u);
    // Row 28 lies just past the effects emptied above; the defaults leave it empty.
    EXPECT_EQ(c.table.soundFileName(28, 0), core::kEmptySoundSlot);

    c.form->onOkClicked();
    // The count covers the whole test, so restoring the defaults did not save by itself.
    EXPECT_EQ(c.saves, 1);
    EXPECT_EQ(c.tester.stops, 1);
}

TEST(CustomSoundsWindow, AllTeamsGetTheArenaSoundsButNeverDuringAGame) {
    Custom c;
    c.league->Teams[2].Active = 1;
    c.league->Teams[4].Active = 1;
    // An inactive team between two active ones shows that the update goes by the flag, not by a
    // range of numbers.
    c.league->Teams[3].Active = 0;
    // Program effects from 20 on supply the team sounds: row 20 becomes team row 0, and row 25 is
    // compared with team row 5 below.
    c.table.soundFileName(20, 0) = "Organ Riff.mp3";

    c.inGame = true;
    c.form->onDefaultArenaSoundsClicked();
    // During a game a plain notice appears instead of the question, and neither memory nor disk
    // changes.
    EXPECT_EQ(c.dialogs.shown.back().question, false);
    EXPECT_EQ(c.league->TeamSounds[2].sound(0, 0), "");
    EXPECT_FALSE(std::filesystem::exists(c.leagueFolder.path() / core::kTeamSoundsFileName));

    c.inGame = false;
    c.dialogs.answers = {Answer::No};
    c.form->onDefaultArenaSoundsClicked();
    EXPECT_FALSE(std::filesystem::exists(c.leagueFolder.path() / core::kTeamSoundsFileName));
    EXPECT_EQ(c.dialogs.shown.back().text, "Set all teams to default arena sounds?");
    EXPECT_EQ(c.dialogs.shown.back().icon, platform::qt::Icon::Critical);
    // The scripted No is spent, so this click is answered Yes and the last box shown is the
    // closing notice.
    c.form->onDefaultArenaSoundsClicked();
    EXPECT_EQ(c.dialogs.shown.back().text, "All teams set to default arena sounds!");

    platform::RecordFile file = platform::RecordFile::open(c.leagueFolder.path() / core::kTeamSoundsFileName,
                                                           core::TeamSoundsRecord::kLength, false);
    for (const int team : {2, 4}) {
        // Records are found by team number itself, with no offset.
        const auto sounds =
            platform::unpackRecord<core::TeamSoundsRecord>(file.read(static_cast<std::size_t>(team)));
        EXPECT_TRUE(sounds.isSetUp()) << team;
        EXPECT_EQ(platform::TrimSpaces(sounds.sound(0, 0)), "Organ Riff.mp3") << team;
        EXPECT_EQ(platform::TrimSpaces(sounds.sound(5, 1)),
                  platform::TrimSpaces(c.table.soundFileName(25, 1)));
    }
    // Record 3 can be read, since the file reaches team 4, but it is not marked as set up.
    EXPECT_FALSE(platform::unpackRecord<core::TeamSoundsRecord>(file.read(3)).isSetUp());
}

}  // namespace

// A slot holds 40 bytes of the file's own UTF-8 name: the cut never leaves half a letter.
TEST(CustomSoundsWindow, ALongNameIsCutBetweenLetters) {
    core::ProgramSoundsRecord table;
    // The letter ë takes two bytes. After 39 letters it would end at byte 41, so it is dropped
    // whole and 39 bytes remain; after 38 it ends exactly at 40 and stays. The cut ignores the
    // extension, so forty b's lose their ".mp3". Outer spaces are trimmed.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"  Zoë.wav  ", "Zoë.wav"},
        {std::string(39, 'a') + "ë.wav", std::string(39, 'a')},
        {std::string(38, 'a') + "ë.wav", std::string(38, 'a') + "ë"},
        {std::string(40, 'b') + ".mp3", std::string(40, 'b')},
    };
    for (const auto& c : cases) {
        settings::StoreSlotChoice(table, 2, 1, c.typed);
        EXPECT_EQ(table.soundFileName(2, 1), c.stored) << c.typed;
    }
}
