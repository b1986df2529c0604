#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>

#include "platform/qt/RecordText.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

using namespace pelvane::test::markup;
using platform::qt::escapedRecordText;
using platform::qt::fromRecordText;
using platform::qt::toRecordText;

// Every byte a record can hold comes back as it was: a window that shows a name and saves it
// unchanged writes the same bytes.
TEST(RecordText, EveryByteRoundTripsThroughTheWindowText) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(toRecordText(fromRecordText(all)), all);
    EXPECT_EQ(fromRecordText("Montr\xE9"
                             "al"),
              QString::fromUtf8("Montr\xC3\xA9"
                                "al"));
    EXPECT_EQ(fromRecordText("\x80 \x93"
                             "a\x94"),
              QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x9C"
                                "a\xE2\x80\x9D"));
    EXPECT_EQ(toRecordText(QString::fromUtf8("\xE2\x98\x83")), "?");  // no Windows-1252 byte
}

// The program's texts and file names are UTF-8 and show as they are; a message that carries a
// record's name as record text still shows the name as written.
TEST(RecordText, ProgramTextsShowAsWrittenWhetherTheyCarryUtf8OrRecordText) {
    using platform::qt::fromProgramText;
    using platform::qt::toProgramText;
    const struct {
        std::string text;
        std::string shown;  // UTF-8
    } cases[] = {{"Saved in /home/a/" + kCityUtf8 + ".coa", "Saved in /home/a/" + kCityUtf8 + ".coa"},
                 {"Unable to send to " + kFirst2 + " " + kLast2, "Unable to send to " + kFull2Utf8},
                 {kNickname, kNickname},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(fromProgramText(c.text).toStdString(), c.shown) << c.shown;
        EXPECT_EQ(toProgramText(fromProgramText(c.shown)), c.shown);
    }
}

// A name with markup characters shows as written in a rich-text label only when escaped.
TEST(RecordText, EscapedNamesShowAsWrittenInRichText) {
    pelvane::test::qtTestApp();
    struct Case {
        std::string record;
        std::string shown;  // UTF-8
    };
    const Case cases[] = {{kCity, kCityUtf8},
                          {kNickname, kNickname},
                          {kFirst2 + " " + kLast2, kFull2Utf8},
                          {kFirst1 + " " + kLast1, kFull1Utf8}};
    for (const Case& c : cases) {
        const QTextDocumentFragment shown =
            QTextDocumentFragment::fromHtml("<b>" + escapedRecordText(c.record) + "</b>");
        EXPECT_EQ(shown.toPlainText().toStdString(), c.shown) << c.shown;
        EXPECT_EQ(fromRecordText(c.record).toStdString(), c.shown);
    }
}

// A caption keeps a name's '&' as written instead of taking it for a shortcut mark, and a label
// the program leaves to Qt's choice shows a name that looks like markup as plain text; a label
// built as rich text on purpose stays rich text.
TEST(RecordText, CaptionsAndLabelsShowNamesAsWritten) {
    pelvane::test::qtTestApp();
    const struct {
        std::string record;
        std::string caption;  // UTF-8, as set on a button
    } cases[] = {{kFirst2 + " " + kLast2 + " on the Web", "<b>Al Nord\xC3\xA9 && <i> on the Web"},
                 {kNickname, "<Lamp> && \"Co\""},
                 {"&&", "&&&&"},
                 {kCity, kCityUtf8}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::qt::recordCaption(c.record).toStdString(), c.caption) << c.caption;
        QPushButton button(platform::qt::recordCaption(c.record));
        EXPECT_EQ(QKeySequence::mnemonic(button.text()), QKeySequence()) << c.caption;
    }
    QWidget window;
    auto* name = new QLabel(fromRecordText(kFirst2 + " " + kLast2), &window);
    auto* rich = new QLabel("<b>Pelvane</b>", &window);
    rich->setTextFormat(Qt::RichText);
    window.show();
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(rich->textFormat(), Qt::RichText);
}

}  // namespace
