#pragma once

// Widgets stacked in one column without margins, `spacing` apart; with `stretchAtEnd` the room
// left below stays empty instead of spreading them out.

#include <QList>

class QWidget;

QWidget *widgetColumn(const QList<QWidget *> &widgets, int spacing, bool stretchAtEnd = false);
