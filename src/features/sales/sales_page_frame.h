#pragma once

// The frame of a sales page pushed on the stack: the title bar with the back button, which
// leaves the page as Escape does, around the page's body.
//
//     SalesPageFrame frame = buildSalesPageFrame(this, body);
//     frame.scaffold->titleBar()->setTitle(title);

#include "platform/providers/providers.h"
#include "ui_kit/theme/material_icon.h"

#include <QString>

class AppContainerWithTitle;
class AppScaffold;
class Page;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct SalesPageFrame {
    AppScaffold *scaffold = nullptr;
    QToolButton *back = nullptr;
    // The card of a detail page; null for other pages.
    AppContainerWithTitle *card = nullptr;
};

SalesPageFrame buildSalesPageFrame(Page *page, QWidget *body);

// The frame of a read-only page: one titled card, at most 900 wide, around `cardBody`, scrolling
// under the title bar, with the time-recording bar while the user has that right.
SalesPageFrame buildSalesDetailFrame(Page *page, ProviderContainer &container, QWidget *cardBody);

// Shows the time-recording bar at the bottom of `frame` while the user has that right.
void followPlanoTimeRight(Page *page, ProviderContainer &container, AppScaffold *scaffold);

// Puts `column` into `scroll` on the left, as wide as its maximum width allows, with free space
// to its right and below; `margin` keeps it off the edges.
void placeInSalesPageScroll(QScrollArea *scroll, QWidget *column, int margin);

// The head of a detail card: a large icon beside a column that starts with the number in bold
// (nothing for a blank one). Returns the column for the texts that follow.
QVBoxLayout *addSalesDetailHead(QVBoxLayout *lines, MaterialIcon icon, const QString &number);
