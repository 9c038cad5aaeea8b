#pragma once

// The table header of the data grid: one label per column in grey 12 semi-bold on one line, in
// the same columnSlots as the rows' cells, on light grey with a bottom hairline. The card form has no
// header: in windows narrower than 800 it hides itself.
//
// AppGridHeaderLine is the 1-pixel hairline that separates a grid from what lies above it.

#include "ui_kit/grid/app_grid_column.h"

#include <QWidget>

class WindowWidthWatch;

class AppGridHeader : public QWidget {
    Q_OBJECT
public:
    explicit AppGridHeader(QList<AppGridColumn> columns, QWidget *parent = nullptr);

    const QList<AppGridColumn> &columns() const { return m_columns; }
    // The columns again, typically with their labels in another language; repaints at once.
    void setColumns(QList<AppGridColumn> columns);
    // Shown in windows of every width, above rows that are always a table. Call it once the
    // header has its parent: it shows the header, and a header without a parent is a window.
    void setAlwaysTable();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followWindow(int width);

    QList<AppGridColumn> m_columns;
    WindowWidthWatch *m_window;
    bool m_alwaysTable = false;
};

class AppGridHeaderLine : public QWidget {
    Q_OBJECT
public:
    explicit AppGridHeaderLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
