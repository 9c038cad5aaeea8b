/*
 * Lists a report's work parts in a lazy list. showParts() keeps the parts and gives the view a
 * factory that builds or refills one row per index. Each row's tap and long press emit
 * editRequested or deleteRequested with the part at that index, and the Delete key emits
 * deleteRequested for the current row.
 */
#include "features/service/report_part_list.h"

#include "features/records/report_texts.h"
#include "features/service/service_colors.h"
#include "features/service/service_texts.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/theme/material_icons.h"

#include <QKeyEvent>

ReportPartList::ReportPartList(QWidget *parent) : LazyListView(parent) {
    setObjectName(QStringLiteral("reportPartList"));
}

void ReportPartList::showParts(QList<ReportPart> parts) {
    m_parts = std::move(parts);
    // The view may pass back an earlier row as reuse. It is refilled in place, and a new row is
    // created only when none is offered.
    setItems(int(m_parts.size()), [this](int index, QWidget *reuse) -> QWidget * {
        const ReportPart &part = m_parts.at(index);
        QStringList lines{reportPartCountsLine(part)};
        const QString times = part.timeRangeReadable();
        if (!times.isEmpty())
            lines << times;
        // The circle turns red as soon as one piece is locked, for example countFailed 1, and
        // stays green at 0.
        AppListRow::Content content(MaterialIcons::circle,
                                    part.countFailed > 0 ? ServiceColors::locked : ServiceColors::partGood,
                                    reportPartName(part), lines, QStringLiteral("›"));
        auto *row = qobject_cast<AppListRow *>(reuse);
        if (row)
            row->setContent(std::move(content));
        else
            row = new AppListRow(std::move(content));
        // The handlers are set again each time a row is refilled, so a reused row never reports
        // the part it showed before.
        row->setOnTap([this, index] { emit editRequested(m_parts.at(index)); });
        row->setOnLongPress([this, index] { emit deleteRequested(m_parts.at(index)); });
        return row;
    });
}

void ReportPartList::keyPressEvent(QKeyEvent *event) {
    // Delete acts only on a current index inside m_parts. Every other key, and Delete with no
    // valid row, goes to the base view.
    if (event->key() == Qt::Key_Delete && currentIndex() >= 0 && currentIndex() < m_parts.size()) {
        emit deleteRequested(m_parts.at(currentIndex()));
        return;
    }
    LazyListView::keyPressEvent(event);
}
