#pragma once

// The frame of a sales page pushed on the stack: the title bar with the back button, which
// leaves the page as Escape does, around the page's body.
//
//     SalesPageFrame frame = buildSalesPageFrame(this, body);
//     frame.scaffold->titleBar()->setTitle(title);

#include "platform/providers/providers.h"

class AppScaffold;
class Page;
class QToolButton;
class QWidget;

struct SalesPageFrame {
    AppScaffold *scaffold = nullptr;
    QToolButton *back = nullptr;
};

SalesPageFrame buildSalesPageFrame(Page *page, QWidget *body);

// Shows the time-recording bar at the bottom of `frame` while the user has that right.
void followPlanoTimeRight(Page *page, ProviderContainer &container, AppScaffold *scaffold);
