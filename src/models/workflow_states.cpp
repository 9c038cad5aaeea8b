#include "models/workflow_states.h"

#include <initializer_list>
#include <tuple>

namespace {

using Labels = std::initializer_list<std::tuple<qint64, const char16_t *, const char16_t *>>;

QList<WorkflowStatusOption> options(const AppLocalizations &l10n, Labels labels) {
    QList<WorkflowStatusOption> result{{WorkflowStates::noFilter, l10n.all()}};
    for (const auto &[value, german, english] : labels)
        result.append({value, l10n.pick(QString::fromUtf16(german), QString::fromUtf16(english))});
    return result;
}

} // namespace

QList<WorkflowStatusOption> WorkflowStates::jobs(const AppLocalizations &l10n) {
    return options(l10n, {
                             {0, u"In Vorbereitung", u"In preperation"},
                             {50, u"In Prüfung durch Region", u"Under review by region"},
                             {70, u"Erfordert Bestätigung durch N.L.", u"Requires confirmation by N.L."},
                             {90, u"Freigegeben durch Region", u"Released by region"},
                             {100, u"Freigegeben für Start", u"Released for start"},
                             {200, u"Abgesagt", u"Canceled"},
                         });
}

QList<WorkflowStatusOption> WorkflowStates::offers(const AppLocalizations &l10n) {
    return options(l10n, {
                             {0, u"Angebot (offen)", u"Offer (open)"},
                             {10, u"Angebot zur Prüfung", u"Offer (under review)"},
                             {20, u"Angebot (gestrichen)", u"Offer (cancelled)"},
                             {30, u"Angebot (angenommen)", u"Offer (accepted)"},
                             {31, u"Angebot (angenommen, keine Fortführung)", u"Offer (accepted, no follow-up)"},
                         });
}

QList<WorkflowStatusOption> WorkflowStates::opportunities(const AppLocalizations &l10n) {
    return options(l10n, {
                             {0, u"Aktive Verkaufschance", u"Active Sales Opportunity"},
                             {10, u"Verkaufschance abgelehnt", u"Sales opportunity rejected"},
                             {20, u"Gewonnene VK Chance", u"Won sales opportunity"},
                             {21, u"Gewonnene VK Chance (keine Fortführung)", u"Won sales opportunity (no follow-up)"},
                             {30, u"Verlorene VK Chance", u"Lost sales opportunity"},
                         });
}

QList<WorkflowStatusOption> WorkflowStates::contacts(const AppLocalizations &l10n) {
    return options(l10n, {
                             {0, u"Allgemeiner Kontakte", u"General contacts"},
                             {10, u"Lead", u"Lead"},
                             {11, u"Lead (disqualfiziert)", u"Lead (disqualified)"},
                             {12, u"Lead (wartet)", u"Lead (pending)"},
                             {20, u"Interessent", u"Prospect"},
                             {21, u"Interessent (wartet)", u"Prospect (pending)"},
                             {22, u"Interessent (disqualifiziert)", u"Prospect (disqualified)"},
                             {30, u"Kunde", u"Client"},
                             {31, u"Kunde (gesperrt)", u"Client (blocked)"},
                         });
}

bool matchesWorkflowState(const QList<WorkflowStatusOption> &options, qint64 selectedValue,
                          const QString &stateName, qint64 stateValue) {
    if (selectedValue == WorkflowStates::noFilter || selectedValue == stateValue)
        return true;
    QString label;
    for (const WorkflowStatusOption &option : options) {
        if (option.value == selectedValue) {
            label = option.label;
            break;
        }
    }
    const QString wanted = label.trimmed().toLower();
    return !wanted.isEmpty() && stateName.trimmed().toLower() == wanted;
}
