/*
 * Builds a bottom sheet as one column: a grab handle, an optional heading and a scrolling list of
 * action rows. The column is handed to a ModalOverlay placed at the bottom of the window. Each
 * row's click ends the overlay with its index. After the result is awaited, the action at that
 * index runs, so it runs once the sheet has closed; an index outside the list, or an action
 * without onTap, runs nothing.
 */
#include "ui_kit/dialogs/app_action_sheet.h"

#include "ui_kit/components/app_text.h"
#include "ui_kit/components/button_text.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/button_look.h"
#include "ui_kit/theme/text_look.h"

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <QVBoxLayout>

namespace {
// Sheets keep to a readable width on wide windows.
constexpr int maximumSheetWidth = 640;
// The rows scroll beyond this share of the window (a tenant may have hundreds of members).
constexpr double sheetRowsHeightShare = 0.6;
} // namespace

QCoro::Task<> AppActionSheet::show(QWidget *context, AppActionGroup actions, QString title) {
    auto *frame = new AppSheetFrame;
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 8, 0, 16);
    column->setSpacing(0);
    // A 40 by 4 bar, centred, drawn in the hairline colour darkened by factor 115.
    auto *handle = new ThemedFrame(PanelLooks::fill(BrantelColors::hairline.darker(115), 2));
    handle->setObjectName(QStringLiteral("sheetHandle"));
    handle->setFixedSize(40, 4);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    if (!title.isEmpty()) {
        auto *heading = new AppHeading(title);
        heading->setContentsMargins(16, 0, 16, 8);
        column->addWidget(heading);
    }
    frame->setAccessibleName(title);

    auto *rowHolder = new QWidget;
    auto *rowColumn = new QVBoxLayout(rowHolder);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    QList<QPushButton *> rows;
    for (const AppSheetAction &action : actions) {
        auto *row = new QPushButton(literalButtonText(action.label));
        row->setObjectName(QStringLiteral("sheetAction"));
        setButtonLook(row, ButtonLook::sheetRow);
        setTextLook(row, 15, QFont::Normal, BrantelColors::darkText);
        if (!action.icon.isNull()) {
            // Without an iconColor the icon takes the accent colour.
            row->setIcon(action.icon.icon(action.iconColor.value_or(BrantelColors::accent)));
            row->setIconSize(QSize(24, 24));
        }
        row->setAutoDefault(true);
        row->setAccessibleName(action.label);
        DebugName::set(row, debugLabel("AppActionSheet", action.label));
        rowColumn->addWidget(row);
        rows.append(row);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidget(rowHolder);
    rowHolder->setAutoFillBackground(false);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows stand on the sheet's white.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fixed: the rows' own height when it fits, otherwise 60 % of the window but
    // never under 96. Example: 30 rows of 48 give 1440; in an 800-high window the cap is 480, so
    // the list scrolls within 480. Without a window, windowHeight equals the rows' height, and the
    // whole list is shown unscrolled.
    const int rowsHeight = rowHolder->sizeHint().height();
    const int windowHeight = context && context->window() ? context->window()->height() : rowsHeight;
    scroll->setFixedHeight(qMin(rowsHeight, qMax(96, int(windowHeight * sheetRowsHeightShare))));
    column->addWidget(scroll);

    auto *overlay = new ModalOverlay(context, frame, ModalOverlay::Placement::bottom, BrantelColors::dialogBarrier);
    // The sheet takes the window's full width up to 640.
    overlay->setPanelWidth([](int windowWidth) { return qMin(windowWidth, maximumSheetWidth); });
    for (qsizetype i = 0; i < rows.size(); ++i)
        QObject::connect(rows.at(i), &QPushButton::clicked, overlay, [overlay, i] { overlay->done(int(i)); });
    // The first row takes the focus; with no rows, value(0) passes a null pointer.
    overlay->open(rows.value(0));
    const int chosen = co_await overlay->result();
    if (chosen >= 0 && chosen < actions.size() && actions.at(chosen).onTap)
        actions.at(chosen).onTap();
}
