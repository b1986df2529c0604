#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/MailMessage.h"
#include "platform/Zip.h"
#include "support/TempFolder.h"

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

}  // namespace
