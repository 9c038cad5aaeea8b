/*
 * Stacks five views (hint, spinner, failure, empty text and grid) in one area of a search list
 * panel whose header is the filter, with one of them visible at a time. The frame starts on the
 * hint; the owner switches views through the show methods.
 */
#include "features/sales/sales_search_frame.h"

#include "features/sales/sales_filter_header.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/panels/app_search_list_panel.h"

#include <QStackedWidget>
#include <QVBoxLayout>

SalesSearchFrame::SalesSearchFrame(const QString &hint, const QList<WorkflowStatusOption> &options,
                                   qint64 selectedState, QList<AppGridColumn> columns, const QString &title,
                                   QWidget *parent)
    : QWidget(parent), m_filter(new SalesFilterHeader(hint, options, selectedState)), m_state(new QStackedWidget),
      m_hint(new AppMessage), m_loading(new AppLoading), m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid(std::move(columns))) {
    m_state->addWidget(m_hint);
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_empty);
    m_state->addWidget(m_grid);
    // The panel takes the filter's search row directly, while the filter, whose own layout holds
    // only the dropdowns, becomes the panel's header.
    m_panel = new AppSearchListPanel(m_filter->searchRow(), m_state, title);
    m_panel->setHeader(m_filter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_panel);
    m_state->setCurrentWidget(m_hint);
}

void SalesSearchFrame::setOnTerm(std::function<void(const QString &)> action) {
    // The field text is read when the search fires, not when the action is set; a clear passes an
    // empty string instead of the field's text.
    m_filter->setOnSearch([this, action] { action(m_filter->text()); });
    m_filter->setOnClear([action] { action(QString()); });
}

void SalesSearchFrame::setTexts(const SalesSearchTexts &texts, const QList<WorkflowStatusOption> &options) {
    m_panel->setTitle(texts.title);
    m_filter->setHint(texts.hint);
    m_filter->setOptions(options);
    m_hint->setText(texts.blankTerm);
    m_failure->setText(texts.failure);
    m_empty->setText(texts.empty);
}

void SalesSearchFrame::showHint() {
    m_grid->reloadRows(0);
    m_state->setCurrentWidget(m_hint);
}

void SalesSearchFrame::showLoading() { m_state->setCurrentWidget(m_loading); }

void SalesSearchFrame::showFailure() { m_state->setCurrentWidget(m_failure); }

void SalesSearchFrame::showRows(int count, AppDataGrid::RowSource source) {
    m_grid->setRows(count, std::move(source));
    // The cast gives both branches of the conditional the common type QWidget *.
    m_state->setCurrentWidget(count == 0 ? static_cast<QWidget *>(m_empty) : m_grid);
}

bool SalesSearchFrame::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool SalesSearchFrame::showsRows() const { return m_state->currentWidget() == m_grid; }

QString SalesSearchFrame::messageText() const {
    // Returns text only when the current view is an AppMessage, which the hint, failure and empty
    // views are.
    if (auto *message = qobject_cast<AppMessage *>(m_state->currentWidget()))
        return message->text();
    return QString();
}
