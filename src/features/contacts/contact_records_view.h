#pragma once

// One tab of the contact page: a grid of the contact's records with its column titles, a spinner
// while they load, and a message when they failed or there are none. The tab's owner watches
// its list and hands over what arrives.

#include "ui_kit/grid/app_data_grid.h"

#include <QStackedWidget>

class AppLoading;
class AppMessage;

class ContactRecordsView : public QStackedWidget {
    Q_OBJECT
public:
    explicit ContactRecordsView(QList<AppGridColumn> columns, QWidget *parent = nullptr);

    AppDataGrid *grid() const { return m_grid; }
    void showLoading();
    void showFailure();
    // No rows: the empty message.
    void showRows(int count, AppDataGrid::RowSource source);

    bool showsLoading() const;
    bool showsRows() const;
    // The message in place of the rows, empty while rows or the spinner show.
    QString messageText() const;

private:
    AppLoading *m_loading;
    AppMessage *m_failure;
    AppMessage *m_empty;
    AppDataGrid *m_grid;
};
