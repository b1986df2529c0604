/*
 * Lays text lines on pages from top to bottom, one row per line. The job's title, the page's
 * orientation and the scale are settled before the painter starts, since they hold for the whole
 * job; then each line gets its emphasis and is drawn. An empty list still begins and ends a job.
 */
#include "reports/ui/ReportPrinting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/Text.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportKinds.h"
#include "reports/ReportPage.h"

namespace reports {

bool PrintReportLines(QPrinter& printer, const std::string& reportKind, const std::vector<std::string>& lines,
                      QString* error) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(PrintFontPoints(lines));

    // The job's name, and a PDF's title: the report's first line that holds text.
    if (printer.docName().isEmpty())
        for (const std::string& line : lines)
            if (const std::string title = platform::TrimSpaces(line); !title.empty()) {
                printer.setDocName(platform::qt::fromRecordText(title));
                break;
            }
    // Lines are never wrapped: a report wider than the page (a player report runs to 176
    // characters) turns the page, and when it is wider still the type is scaled to the width.
    const auto widestLine = [&] {
        // Measured in bold and with the leading space, because the emphasis of each line is not
        // looked up until it is drawn.
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(bold, &printer);
        double widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(platform::qt::fromRecordText(" " + line)));
        return widest;
    };
    const auto pageWidth = [&] { return printer.pageLayout().paintRectPixels(printer.resolution()).width(); };
    double widest = widestLine();
    if (widest > pageWidth() && printer.pageLayout().orientation() == QPageLayout::Portrait) {
        printer.setPageOrientation(QPageLayout::Landscape);
        // The text is measured again after the turn, and pageWidth reads the new layout when
        // called.
        widest = widestLine();
    }
    const double scale = widest > pageWidth() ? pageWidth() / widest : 1.0;
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    painter.scale(scale, scale);
    QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Heights are counted in unscaled units: with a scale of 0.8, a page 6400 pixels high has room
    // for 8000 units of lines.
    page.setHeight(page.height() / scale);
    const double lineHeight = QFontMetricsF(font, &printer).lineSpacing();
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With a line height of 100 and a page of 250, lines go at 0 and 100, and the third starts
        // a new page. The y > 0 test keeps a page lower than one line from being left blank.
        if (y > 0 && y + lineHeight > page.height()) {
            if (!printer.newPage()) {
                painter.end();
                if (error) *error = QStringLiteral("The printer could not begin a new page.");
                return false;
            }
            y = 0;
        }
        // The emphasis is looked up by a line number that counts from 1.
        const PrintEmphasis e = PrintLineEmphasis(reportKind, static_cast<int>(i) + 1, lines[i]);
        QFont lineFont = font;
        lineFont.setBold(e.bold);
        lineFont.setUnderline(e.underline);
        painter.setFont(lineFont);
        const QString text = platform::qt::fromRecordText(" " + lines[i]);
        // drawText places the baseline, so the ascent is added to the line's top.
        painter.drawText(QPointF(0, y + QFontMetricsF(lineFont, &printer).ascent()), text);
        y += lineHeight;
    }
    if (!painter.end()) {
        if (error) *error = QStringLiteral("The print job could not be finished.");
        return false;
    }
    return true;
}

}  // namespace reports
