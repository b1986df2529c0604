#include "platform/qt/RecordText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "platform/Text1252.h"

namespace platform::qt {

namespace {

// A label left at Qt's automatic choice reads any text that starts like a tag as markup. No label
// of the program is meant to, so each one becomes plain text when it is first polished or shown
// (tips are shown again for each text).
class PlainTextLabels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
            if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

}  // namespace

void ShowLabelsAsPlainText(QCoreApplication& app) {
    static PlainTextLabels* installed = nullptr;
    if (installed) return;
    installed = new PlainTextLabels(&app);
    app.installEventFilter(installed);
}

QString captionText(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString recordCaption(const std::string& cp1252) { return captionText(fromRecordText(cp1252)); }

QString fromRecordText(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

std::string toRecordText(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QString fromRecordLines(const std::string& cp1252) {
    return fromRecordText(cp1252).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString escapedRecordText(const std::string& cp1252) { return fromRecordText(cp1252).toHtmlEscaped(); }

QString fromProgramText(const std::string& text) { return QString::fromStdString(anyToUtf8(text)); }

std::string toProgramText(const QString& text) { return text.toStdString(); }

}  // namespace platform::qt
