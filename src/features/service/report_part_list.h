#pragma once

#include "models/report_part.h"
#include "ui_kit/lists/lazy_list_view.h"

#include <QList>

// The work parts of a report, one row each in the report's order: a green circle, or a red one
// for a part with locked pieces, its name, the counts and the times. A tap or Enter asks to edit
// a part; a long press, the menu key or Delete asks to delete it.
class ReportPartList : public LazyListView {
    Q_OBJECT
public:
    explicit ReportPartList(QWidget *parent = nullptr);

    void showParts(QList<ReportPart> parts);
    const QList<ReportPart> &parts() const { return m_parts; }

signals:
    void editRequested(const ReportPart &part);
    void deleteRequested(const ReportPart &part);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<ReportPart> m_parts;
};
