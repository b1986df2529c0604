#pragma once
// The transactions window's player commands: create, import, delete, release, trade and modify,
// done by team/admin and the roster's own dialogs. Each keeps the team list where it was, then
// lets the window save the team and show it again.
#include <functional>

#include "team/ui/TransactionsWindow.h"

class QDialog;

namespace team::ui {

struct TransactionCommandSetup {
    int salaryRule = 0;  // the league's salary rule, for the player editor
    // Shows a modal window over the transactions window; empty shows it with exec(). Tests drive
    // the window through its handlers here instead.
    std::function<void(QDialog& dialog)> runModal;
};

// `hooks` with its six player commands set.
TransactionsHooks TransactionPlayerCommands(TransactionsHooks hooks, TransactionCommandSetup setup);

void onCreateClicked(TransactionsWindow& w, const TransactionCommandSetup& setup);
void onImportPlayerClicked(TransactionsWindow& w, const TransactionCommandSetup& setup);
void onDeleteClicked(TransactionsWindow& w);
void onReleaseClicked(TransactionsWindow& w);
void onTradeClicked(TransactionsWindow& w, const TransactionCommandSetup& setup);
void onModifyRatingsClicked(TransactionsWindow& w, const TransactionCommandSetup& setup);

}  // namespace team::ui
