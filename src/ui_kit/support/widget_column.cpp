/*
 * Builds a new column whose layout adds the widgets in list order, with no margins; an empty list
 * gives an empty column.
 */
#include "ui_kit/support/widget_column.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget *widgetColumn(const QList<QWidget *> &widgets, int spacing, bool stretchAtEnd) {
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretchAtEnd)
        layout->addStretch(1);
    return column;
}
