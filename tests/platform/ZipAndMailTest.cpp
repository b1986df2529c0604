#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/MailMessage.h"
#include "platform/Text1252.h"
#include "platform/Zip.h"
#include "support/MarkupNames.h"
#include "support/PythonCheck.h"
#include "support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace zip_and_mail_test {

namespace {

using pelvane::test::TempFolder;

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bare names and contents of an archive's entries.
std::vector<std::pair<std::string, std::string>> entriesOf(const std::filesystem::path& archive) {
    std::vector<std::pair<std::string, std::string>> out;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        out.emplace_back(st.name, bytes);
    }
    zip_close(z);
    return out;
}

TEST(Zip, StoresOneFileUnderItsBareNameAndNeverKeepsAnOlderArchive) {
    TempFolder tmp;
    const auto game = tmp.path() / "Aaaa 3 Bbbb 2.HKX";
    const auto archive = tmp.path() / "Aaaa 3 Bbbb 2.zip";
    writeFile(game, std::string(1000, 'x') + "end");
    std::string error;
    ASSERT_TRUE(platform::ZipSingleFile(archive, game, error)) << error;
    auto entries = entriesOf(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "Aaaa 3 Bbbb 2.HKX");
    EXPECT_EQ(entries[0].second, fileText(game));
    // Made again from a file that is gone: refused, and the older archive is not left behind.
    std::filesystem::remove(game);
    EXPECT_FALSE(platform::ZipSingleFile(archive, game, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(archive));
}

TEST(MailMessage, HeadersTextAndTheAttachmentInBase64) {
    TempFolder tmp;
    const auto attachment = tmp.path() / "game.zip";
    writeFile(attachment, "Ma");  // "TWE=" in base64, padded
    platform::MailMessage m;
    m.to = {"ann@example.org", "bob@example.org"};
    m.subject = "Aaaa 3 Bbbb 2 .HKX game file";
    m.text = "line one\nline two";
    m.attachment = attachment;
    const std::string mail = platform::ComposeMail(m);
    EXPECT_NE(mail.find("To: ann@example.org, bob@example.org\r\n"), std::string::npos);
    EXPECT_NE(mail.find("Subject: Aaaa 3 Bbbb 2 .HKX game file\r\n"), std::string::npos);
    EXPECT_NE(mail.find("X-Unsent: 1\r\n"), std::string::npos);
    EXPECT_NE(mail.find("line one\r\nline two"), std::string::npos);
    EXPECT_NE(mail.find("filename=\"game.zip\""), std::string::npos);
    EXPECT_NE(mail.find("\r\n\r\nTWE=\r\n"), std::string::npos);
    // A plain message has no parts.
    m.attachment.clear();
    EXPECT_EQ(platform::ComposeMail(m).find("multipart"), std::string::npos);
    // An attachment that cannot be read is an error, not a message without it.
    m.attachment = tmp.path() / "missing.zip";
    EXPECT_THROW(platform::ComposeMail(m), std::runtime_error);
}

std::string base64Decoded(const std::string& text) {
    static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto v = kDigits.find(c);
        if (v == std::string::npos) continue;  // padding
        bits = (bits << 6) | static_cast<unsigned>(v);
        if ((count += 6) >= 8) out += static_cast<char>((bits >> (count -= 8)) & 0xFF);
    }
    return out;
}

// What Python's mail parser reads back from a message: the subject, the attachment's file name
// and the text part, one a line.
const char* const kMailReadBack =
    "import sys,email,email.policy\n"
    "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
    "parts=list(m.walk()) if m.is_multipart() else [m]\n"
    "text=[p for p in parts if p.get_content_type()=='text/plain'][0]\n"
    "att=[p.get_filename() for p in parts if p.get_filename()]\n"
    "assert not m.defects, m.defects\n"
    "sys.stdout.buffer.write((str(m['subject'])+'\\n'+(att[0] if att else '-')+'\\n'+"
    "text.get_content().replace('\\r\\n','\\n')).encode('utf-8'))\n";

// Names not in plain ASCII reach the mail program whole: the subject in encoded words, the body in
// UTF-8 with the charset said, the attachment's name in the extended parameter form. The
// subject is long enough to need two encoded words.
TEST(MailMessage, NamesOutsideAsciiReadBackWholeByAMailParser) {
    using namespace pelvane::test::markup;
    TempFolder tmp;
    const auto attachment = tmp.path() / (kCityUtf8 + " 5 Ivrenport 1.zip");
    writeFile(attachment, "PK");
    platform::MailMessage m;
    m.to = {"ann@example.org"};
    // The 45th byte is the first of "\xC3\xA9": a word may not end inside a character.
    m.subject = kCity + " 115 " + kNickname + " 110 " + kLast2 + " .HKX game file";
    m.text = "\r\n" + kFirst1 + " " + kLast1 + "\r\n" + kFirst2 + " " + kLast2 + "    ";
    m.attachment = attachment;
    const std::string mail = platform::ComposeMail(m);
    // Headers are plain ASCII, each encoded word within 75 characters.
    const std::size_t headerEnd = mail.find("\r\n\r\n");
    for (std::size_t i = 0; i < headerEnd; ++i)
        ASSERT_LT(static_cast<unsigned char>(mail[i]), 0x80) << mail.substr(0, headerEnd);
    for (std::size_t at = mail.find("=?UTF-8?B?"); at != std::string::npos;
         at = mail.find("=?UTF-8?B?", at + 1))
        EXPECT_LE(mail.find("?=", at + 10) + 2 - at, 75u);
    EXPECT_NE(mail.find("?=\r\n =?UTF-8?B?"), std::string::npos) << "one word only";
    for (std::size_t at = mail.find("=?UTF-8?B?"); at != std::string::npos;
         at = mail.find("=?UTF-8?B?", at + 1)) {
        const std::size_t end = mail.find("?=", at + 10);
        EXPECT_TRUE(platform::isUtf8(base64Decoded(mail.substr(at + 10, end - at - 10))))
            << mail.substr(at, end + 2 - at);
    }
    EXPECT_NE(mail.find("charset=utf-8"), std::string::npos);
    EXPECT_EQ(mail.find("windows-1252"), std::string::npos);

    const auto eml = tmp.path() / "mail.eml";
    platform::WriteMailFile(eml, m);
    const auto read = pelvane::test::RunPythonCheck(kMailReadBack, eml);
    if (!read) GTEST_SKIP() << "python3 is not installed";
    const std::string& parsed = *read;
    const std::string subjectUtf8 = platform::cp1252ToUtf8(m.subject);
    EXPECT_EQ(parsed, subjectUtf8 + "\n" + kCityUtf8 + " 5 Ivrenport 1.zip\n\n" + kFull1Utf8 + "\n" +
                          kFull2Utf8 + "    ");
    // Plain ASCII subjects stay as they are.
    EXPECT_EQ(platform::EncodeMailHeaderText("Aaaa 3 Bbbb 2"), "Aaaa 3 Bbbb 2");
}

}  // namespace

}  // namespace zip_and_mail_test
