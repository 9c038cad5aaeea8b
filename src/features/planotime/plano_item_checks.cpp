/*
 * Gives the translated reason an entry refuses editing, confirming or removal, or none when the
 * action is allowed. Checks run in order: info rows refuse all three actions, confirmed entries
 * refuse editing and removal, and a running entry refuses any action.
 */
#include "features/planotime/plano_item_checks.h"

#include <QCoreApplication>

namespace {

// The texts are only marked for extraction where written; the translation into the active language
// happens here, under the same context, at call time.
QString planoItemCheckText(const char *text) { return QCoreApplication::translate("PlanoItemChecks", text); }

} // namespace

std::optional<QString> planoItemRefusal(PlanoItemAction action, const ReportPersonDetail &entry) {
    if (entry.isWorkInfo()) {
        switch (action) {
        case PlanoItemAction::edit:
            return planoItemCheckText(QT_TRANSLATE_NOOP("PlanoItemChecks", "This info row cannot be edited."));
        case PlanoItemAction::confirm:
            return planoItemCheckText(QT_TRANSLATE_NOOP("PlanoItemChecks", "Info row cannot be confirmed."));
        case PlanoItemAction::remove:
            return planoItemCheckText(
                QT_TRANSLATE_NOOP("PlanoItemChecks", "This row only contains info and cannot be removed here."));
        }
    }
    if (entry.isConfirmed() && action == PlanoItemAction::edit)
        return planoItemCheckText(QT_TRANSLATE_NOOP("PlanoItemChecks", "Already confirmed — not editable."));
    if (entry.isConfirmed() && action == PlanoItemAction::remove)
        return planoItemCheckText(
            QT_TRANSLATE_NOOP("PlanoItemChecks", "Already confirmed via proof of activity — not removable."));
    // Also reached by confirmed entries asking to confirm, so only a running entry refuses that.
    if (entry.isRunning)
        return planoItemCheckText(QT_TRANSLATE_NOOP("PlanoItemChecks", "Recording is still running — stop it first."));
    return std::nullopt;
}
