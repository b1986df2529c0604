#pragma once
// The one conversion between record text (Windows-1252, as the league files hold it) and the
// text windows show. Every window goes through it, so a name reads the same everywhere and a
// text the user did not change is written back byte for byte.
#include <QString>
#include <string>

class QCoreApplication;

namespace platform::qt {

QString fromRecordText(const std::string& cp1252);
// Record text whose lines are parted by a carriage return, as cards and captions store them,
// with its lines parted as windows show them.
QString fromRecordLines(const std::string& cp1252);
// Characters with no Windows-1252 byte become '?'.
std::string toRecordText(const QString& text);

// Text as a button's, frame's or menu item's caption: each '&' doubled, so a name's '&' shows as
// written and never marks a shortcut letter.
QString captionText(const QString& text);
QString recordCaption(const std::string& cp1252);

// Labels show their text as written: once this is installed, every label the program does not
// explicitly give rich text takes its text as plain text (message boxes and tips too), so a name
// such as "<b>Al" or "<Lamp>" shows its brackets instead of vanishing into formatting. Called
// once, after the application is made, by the program and by the tests' application alike.
void ShowLabelsAsPlainText(QCoreApplication& app);

// Record text as a part of rich text (a label or page built as markup): '<', '>', '&' and
// quotes escaped, so a name shows as written and never as markup.
QString escapedRecordText(const std::string& cp1252);

// The program's own texts, file names and messages (UTF-8) to and from what windows show. A
// message that carries a record's name unconverted is not UTF-8: it is read as record text, so
// the name still shows as written.
QString fromProgramText(const std::string& text);
std::string toProgramText(const QString& text);

}  // namespace platform::qt
