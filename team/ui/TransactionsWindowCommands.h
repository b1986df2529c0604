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

void CreateCommand_Click(TransactionsWindow& w, const TransactionCommandSetup& setup);
void ImportPlayerCommand_Click(TransactionsWindow& w, const TransactionCommandSetup& setup);
void DeleteCommand_Click(TransactionsWindow& w);
void ReleaseCommand_Click(TransactionsWindow& w);
void TradeCommand_Click(TransactionsWindow& w, const TransactionCommandSetup& setup);
void ModifyRatingsCommand_Click(TransactionsWindow& w, const TransactionCommandSetup& setup);

}  // namespace team::ui
