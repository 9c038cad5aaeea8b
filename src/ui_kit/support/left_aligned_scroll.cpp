/*
 * Puts the column in a holder row, where it has stretch 1 and a trailing stretch of 0 takes what
 * is left. The holder then goes into a frameless, resizable scroll area that takes no focus.
 */
#include "ui_kit/support/left_aligned_scroll.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QWidget>

QScrollArea *leftAlignedScroll(QWidget *column) {
    auto *holder = new QWidget;
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(column, 1);
    holderLayout->addStretch(0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(holder);
    return scroll;
}
