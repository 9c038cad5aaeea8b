/*
 * A stack of four pages (spinner, failure message, empty message and grid) of which one shows at a
 * time. It starts on the spinner, and the owner switches pages through the show methods.
 */
#include "features/contacts/contact_records_view.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"

ContactRecordsView::ContactRecordsView(QList<AppGridColumn> columns, QWidget *parent)
    : QStackedWidget(parent), m_loading(new AppLoading), m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid(std::move(columns))) {
    addWidget(m_loading);
    addWidget(m_failure);
    addWidget(m_empty);
    addWidget(m_grid);
    setCurrentWidget(m_loading);
    retranslateWith(this, [this] {
        m_failure->setText(tr("Could not be loaded."));
        m_empty->setText(tr("No entries found"));
    });
}

void ContactRecordsView::showLoading() { setCurrentWidget(m_loading); }

void ContactRecordsView::showFailure() { setCurrentWidget(m_failure); }

void ContactRecordsView::showRows(int count, AppDataGrid::RowSource source) {
    m_grid->setRows(count, std::move(source));
    // The grid is given the rows even when there are none; the empty message then shows in its
    // place. The cast gives both branches of the condition one type.
    setCurrentWidget(count == 0 ? static_cast<QWidget *>(m_empty) : m_grid);
}

bool ContactRecordsView::showsLoading() const { return currentWidget() == m_loading; }
bool ContactRecordsView::showsRows() const { return currentWidget() == m_grid; }

// Only the failure and empty pages are AppMessage, so the cast fails for the spinner and the grid
// and the result is empty.
QString ContactRecordsView::messageText() const {
    if (auto *message = qobject_cast<AppMessage *>(currentWidget()))
        return message->text();
    return QString();
}
