#pragma once

// The body of the sales search tabs and the contacts tab: the filter header above a list panel whose area shows the
// hint before a search, the spinner, the failure, the empty text or the rows. The owner decides
// what a term means and which rows to show; the frame only switches between the states.
//
//     auto *frame = new SalesSearchFrame(tr("Search offer …"), offerWorkflowStates(), selected, columns);
//     frame->setOnTerm([this](const QString &term) { search(term); });
//     frame->showRows(int(rows.size()), [rows](int row) { return cellsOf(rows.at(row)); });

#include "models/workflow_states.h"
#include "ui_kit/grid/app_data_grid.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class AppLoading;
class AppMessage;
class AppSearchListPanel;
class QStackedWidget;
class SalesFilterHeader;

// The texts of a search tab, in the active language.
struct SalesSearchTexts {
    QString title;
    QString hint;
    QString blankTerm;
    QString failure;
    QString empty;
};

class SalesSearchFrame : public QWidget {
    Q_OBJECT
public:
    // A title puts the panel in a titled box (the contacts tab's); without one it is a plain frame.
    SalesSearchFrame(const QString &hint, const QList<WorkflowStatusOption> &options, qint64 selectedState,
                     QList<AppGridColumn> columns, const QString &title = {}, QWidget *parent = nullptr);

    SalesFilterHeader *filter() const { return m_filter; }
    AppDataGrid *grid() const { return m_grid; }

    // Enter or the search button hand over the field's text, the cross an empty one.
    void setOnTerm(std::function<void(const QString &)> action);
    // For the owner's retranslate function, with its new options.
    void setTexts(const SalesSearchTexts &texts, const QList<WorkflowStatusOption> &options);

    // The hint in place of rows; the grid lets go of the old ones.
    void showHint();
    void showLoading();
    void showFailure();
    // The grid learns the new count before it can ask for a row; no rows show the empty text.
    void showRows(int count, AppDataGrid::RowSource source);

    bool showsLoading() const;
    bool showsRows() const;
    // The message in place of the rows, empty while rows or the spinner show.
    QString messageText() const;

private:
    SalesFilterHeader *m_filter;
    AppSearchListPanel *m_panel;
    QStackedWidget *m_state;
    AppMessage *m_hint;
    AppLoading *m_loading;
    AppMessage *m_failure;
    AppMessage *m_empty;
    AppDataGrid *m_grid;
};
