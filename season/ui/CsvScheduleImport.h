#pragma once
// Form name: HkImportCsvSchedule.
// "Import CSV Schedule": a CSV file of the league folder, once the user agrees, read as a stream
// of month, day, visitor and home fields and, when every game passes, made the league's whole
// schedule (saved in one replacement of the file). The first bad field is named and nothing
// changes.
#include <QWidget>

#include "core/Session.h"

namespace season::ui {

// True when the schedule was replaced; "Imported <n> games!" then counts the games saved.
bool ImportCsvSchedule(core::Session& session, QWidget* parent);

}  // namespace season::ui
