#pragma once
// "Import CSV Schedule": asks for a CSV file of the league folder, reads it as the schedule
// export writes it and, when every line reads and the user agrees, replaces the league's
// schedule with its games and saves it.
#include <QWidget>

#include "core/Session.h"

namespace season::ui {

// True when the schedule was replaced.
bool ImportCsvSchedule(core::Session& session, QWidget* parent);

}  // namespace season::ui
