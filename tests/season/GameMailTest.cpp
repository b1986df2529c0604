#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/MailMessage.h"
#include "season/BoxScoreFile.h"
#include "season/GameMail.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"

namespace {

using pelvane::test::TempFolder;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Member {
    int inUse;
    const char* name;
    const char* email;
    int reports;
    int statistician;
};

core::AddressBookRecord bookOf(std::initializer_list<Member> members) {
    core::AddressBookRecord book;
    int place = 0;
    for (const Member& m : members) {
        const auto i = static_cast<std::size_t>(++place);
        book.MemberInUse[i] = static_cast<std::uint8_t>(m.inUse);
        book.MemberNames[i] = m.name;
        book.MemberEmails[i] = m.email;
        book.MemberAutoReport[i] = static_cast<std::uint8_t>(m.reports);
        book.MemberStatistician[i] = static_cast<std::uint8_t>(m.statistician);
    }
    return book;
}

TEST(GameMail, RecipientsAndTitle) {
    const auto book = bookOf({
        {1, "Ann Lee", "ann@ex.org", 1, 1},
        {1, "Bo", "bo@ex.org", 1, 1},            // name of 2 characters
        {1, "Cal Moss", "c@e.io", 1, 0},         // address of 6 characters
        {0, "Dee Park", "dee@ex.org", 1, 1},     // place not in use
        {1, "Eve Stone", " eve@ex.org ", 0, 1},  // statistician only, blanks trimmed
    });
    EXPECT_EQ(season::MailRecipients(book, season::MailKind::GameReports),
              (std::vector<std::string>{"ann@ex.org"}));
    EXPECT_EQ(season::MailRecipients(book, season::MailKind::Statistician),
              (std::vector<std::string>{"ann@ex.org", "eve@ex.org"}));
    // The game-plan mailing lists every qualifying member, whatever his flags.
    EXPECT_EQ(season::MailRecipients(book, season::MailKind::Members),
              (std::vector<std::string>{"ann@ex.org", "eve@ex.org"}));
    EXPECT_EQ(season::GameMailTitle("Aaaa      ", 3, "Bbbb  ", 2), "Aaaa 3 Bbbb 2");
}

// The box mailing carries the game's own text box score, as the posting stored it with the
// game, never whatever report "PVN.txt" holds since; its text is UTF-8 whatever the names.
TEST(GameMail, BoxScoreMailCarriesTheStoredGamesOwnBoxScore) {
    using namespace pelvane::test::markup;
    TempFolder tmp;
    std::ofstream(tmp.path() / "PVN.txt", std::ios::binary) << "Pelvane 1 Ivrenport 4\r\n";
    season::StoredGame game;
    game.TextLines = {"BOX SCORE", kCity + " 5   Cindervale 1", kFirst2 + " " + kLast2 + " (1)"};
    season::SaveBoxScoreFile(tmp.path(), "BOX7.BOX", game);
    const std::string title = season::GameMailTitle(kCity, 5, "Cindervale", 1);
    // Nobody asked for game reports: nothing is written and nothing said.
    auto out = season::ComposeBoxScoreMail(tmp.path(), bookOf({{1, "Ann Lee", "ann@ex.org", 0, 1}}), title,
                                           "BOX7.BOX");
    EXPECT_FALSE(out.written);
    EXPECT_TRUE(out.message.empty());
    out = season::ComposeBoxScoreMail(tmp.path(), bookOf({{1, "Ann Lee", "ann@ex.org", 1, 0}}), title,
                                      "BOX7.BOX");
    ASSERT_TRUE(out.written) << out.message;
    const std::string mail = fileText(out.file);
    EXPECT_EQ(out.file.filename().string(), kCityUtf8 + " 5 Cindervale 1 box score.eml");
    EXPECT_NE(mail.find("Subject: " + platform::EncodeMailHeaderText(title) + "\r\n"), std::string::npos);
    // The text begins with a line break and ends with 12 blanks.
    EXPECT_NE(mail.find("\r\n\r\n\r\nBOX SCORE\r\n" + kCityUtf8 + " 5   Cindervale 1\r\n" + kFull2Utf8 +
                        " (1)" + std::string(12, ' ')),
              std::string::npos)
        << mail;
    EXPECT_EQ(mail.find("Ivrenport"), std::string::npos);
    // Sent again, it gets a name of its own.
    const auto first = out.file;
    out = season::ComposeBoxScoreMail(tmp.path(), bookOf({{1, "Ann Lee", "ann@ex.org", 1, 0}}), title,
                                      "BOX7.BOX");
    ASSERT_TRUE(out.written);
    EXPECT_NE(out.file, first);
    EXPECT_EQ(fileText(first), mail);
    // No stored game: the failure message.
    out = season::ComposeBoxScoreMail(tmp.path(), bookOf({{1, "Ann Lee", "ann@ex.org", 1, 0}}), title,
                                      "BOX8.BOX");
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, season::kMailFailedMessage);
}

TEST(GameMail, GameDataMailZipsTheStoredGameOrFailsWithNoMessage) {
    TempFolder tmp;
    const auto statistician = bookOf({{1, "Ann Lee", "ann@ex.org", 0, 1}});
    auto out = season::ComposeGameDataMail(tmp.path(), bookOf({{1, "Ann Lee", "ann@ex.org", 1, 0}}),
                                           "T 1 U 0", "BOX1.BOX");
    EXPECT_EQ(out.message, season::kNoStatisticianMessage);
    std::ofstream(tmp.path() / "BOX1.BOX", std::ios::binary) << std::string(120000, 'b');
    out = season::ComposeGameDataMail(tmp.path(), statistician, "T 1 U 0", "BOX1.BOX");
    ASSERT_TRUE(out.written) << out.message;
    EXPECT_EQ(fileText(tmp.path() / "T 1 U 0.HKX"), fileText(tmp.path() / "BOX1.BOX"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "T 1 U 0.zip"));
    const std::string mail = fileText(out.file);
    EXPECT_NE(mail.find("Subject: T 1 U 0 .HKX game file"), std::string::npos);
    EXPECT_NE(mail.find("Attached please find the following .HKX file in zipped format:\r\nT 1 U 0    "),
              std::string::npos);
    EXPECT_NE(mail.find("filename=\"T 1 U 0.zip\""), std::string::npos);
    // A zip that cannot be made fails the mailing: no message is written with the older archive.
    std::filesystem::remove(out.file);
    std::filesystem::remove(tmp.path() / "T 1 U 0.zip");
    std::filesystem::create_directories(tmp.path() / "T 1 U 0.zip" / "in the way");
    out = season::ComposeGameDataMail(tmp.path(), statistician, "T 1 U 0", "BOX1.BOX");
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, season::kMailFailedMessage);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "T 1 U 0 game data.eml"));
    // So does a stored game that is gone.
    std::filesystem::remove_all(tmp.path() / "T 1 U 0.zip");
    std::filesystem::remove(tmp.path() / "BOX1.BOX");
    out = season::ComposeGameDataMail(tmp.path(), statistician, "T 1 U 0", "BOX1.BOX");
    EXPECT_EQ(out.message, season::kMailFailedMessage);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "T 1 U 0 game data.eml"));
}

// Both mailings of one game go out side by side: neither message replaces the other.
TEST(GameMail, TheTwoMailingsOfAGameKeepTheirOwnMessages) {
    TempFolder tmp;
    season::StoredGame game;
    game.TextLines = {"BOX SCORE"};
    season::SaveBoxScoreFile(tmp.path(), "BOX1.BOX", game);
    const auto book = bookOf({{1, "Ann Lee", "ann@ex.org", 1, 1}});
    const auto box = season::ComposeBoxScoreMail(tmp.path(), book, "T 1 U 0", "BOX1.BOX");
    const auto data = season::ComposeGameDataMail(tmp.path(), book, "T 1 U 0", "BOX1.BOX");
    ASSERT_TRUE(box.written && data.written);
    EXPECT_NE(box.file, data.file);
    EXPECT_NE(fileText(box.file).find("BOX SCORE"), std::string::npos);
    EXPECT_NE(fileText(data.file).find(".HKX game file"), std::string::npos);
}

}  // namespace

namespace {

std::string gameMailCommandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

// Two statisticians get the game in one message, and the archive, read by unzip, holds the
// exchange file under its bare name with the stored game's bytes.
TEST(GameMail, TwoStatisticiansShareOneMessageWithAnArchiveUnzipReads) {
    TempFolder tmp;
    std::string stored(4000, 'b');
    stored[17] = '\0';
    stored[3000] = '\xE9';
    std::ofstream(tmp.path() / "BOX2.BOX", std::ios::binary) << stored;
    const auto book = bookOf({{1, "Ann Lee", "ann@ex.org", 0, 1},
                              {1, "Cal Moss", "cal@ex.org", 1, 0},
                              {1, "Eve Stone", "eve@ex.org", 0, 1}});
    const auto out = season::ComposeGameDataMail(tmp.path(), book, "T 2 U 1", "BOX2.BOX");
    ASSERT_TRUE(out.written) << out.message;
    const std::string mail = fileText(out.file);
    EXPECT_NE(mail.find("To: ann@ex.org, eve@ex.org\r\n"), std::string::npos) << mail.substr(0, 400);
    EXPECT_EQ(mail.find("cal@ex.org"), std::string::npos);
    const std::string archive = (tmp.path() / "T 2 U 1.zip").string();
    EXPECT_EQ(gameMailCommandOutput("unzip -Z1 '" + archive + "'"), "T 2 U 1.HKX\n");
    EXPECT_EQ(gameMailCommandOutput("unzip -p '" + archive + "' 'T 2 U 1.HKX'"), stored);
}

}  // namespace
