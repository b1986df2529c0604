#pragma once
// Printing a report: the viewer's lines on paper in a fixed-width type, emphasis by report kind,
// a new page whenever the next line does not fit. Where no printer is installed the job goes to
// a PDF file.
#include <QString>
#include <string>
#include <vector>

class QPrinter;

namespace reports {

// Prints the lines as one job. Returns false with the reason in *error when the printer could
// not be started, could not begin a new page or could not finish the job.
bool PrintReportLines(QPrinter& printer, const std::string& reportKind, const std::vector<std::string>& lines,
                      QString* error);

}  // namespace reports
