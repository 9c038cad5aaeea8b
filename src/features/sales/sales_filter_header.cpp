/*
 * Builds the two dropdowns above a sales list and reports state choices to the owner's callback.
 * The search row is created here but not added to this layout; the owner places it through
 * searchRow() in its panel.
 */
#include "features/sales/sales_filter_header.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/lists/app_search_row.h"

#include <QHBoxLayout>
#include <QHash>

SalesFilterHeader::SalesFilterHeader(const QString &hint, const QList<WorkflowStatusOption> &options,
                                     qint64 selectedState, QWidget *parent)
    : QWidget(parent), m_state(new AppDropdown(QStringLiteral("Workflow-Status"))), m_visibility(new AppDropdown),
      m_search(new AppSearchRow(hint)) {
    m_state->setObjectName(QStringLiteral("workflowStateDropdown"));
    m_visibility->setObjectName(QStringLiteral("visibilityDropdown"));
    // Visibility offers the single choice "All" and stays disabled, so it only shows that fixed
    // value.
    m_visibility->setEnabled(false);
    auto *layout = new QHBoxLayout(this);
    // In line with the search row below.
    layout->setContentsMargins(8, 8, 8, 0);
    layout->setSpacing(12);
    layout->addWidget(m_state, 1);
    layout->addWidget(m_visibility, 1);
    // The options are set before the preselected state, so that value can be among the dropdown's
    // items.
    setOptions(options);
    m_state->setValue(QVariant::fromValue(selectedState));
    connect(m_state, &AppDropdown::valueChosen, this, [this](const QVariant &value) {
        if (m_onState)
            m_onState(value.isValid() ? value.value<qint64>() : WorkflowStates::noFilter);
    });
    retranslateWith(this, [this] {
        m_visibility->setLabel(tr("Visibility"));
        m_visibility->setChoices(QList<int>{0}, [](int) { return tr("All"); });
        m_visibility->setValue(QVariant::fromValue(0));
    });
}

QString SalesFilterHeader::text() const { return m_search->text(); }

void SalesFilterHeader::setHint(const QString &hint) { m_search->setHint(hint); }

// The dropdown gets its labels from the hash by value. A value missing from the options gets an
// empty label, and for a duplicate value the last option's label wins.
void SalesFilterHeader::setOptions(const QList<WorkflowStatusOption> &options) {
    QList<QVariant> values;
    QHash<qint64, QString> labels;
    for (const WorkflowStatusOption &option : options) {
        values.append(QVariant::fromValue(option.value));
        labels.insert(option.value, option.label);
    }
    m_state->setItems(values, [labels](const QVariant &value) { return labels.value(value.value<qint64>()); });
}

void SalesFilterHeader::setOnSearch(std::function<void()> action) { m_search->setOnSearch(std::move(action)); }

void SalesFilterHeader::setOnClear(std::function<void()> action) { m_search->setOnClear(std::move(action)); }
