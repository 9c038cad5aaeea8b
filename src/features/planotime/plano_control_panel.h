#pragma once

// The two control rows of a day, attendance over job time with a thin divider, as the day tab
// and the status card show them. The panel decides which actions the rows offer and runs them:
// attendance starts and stops through the service, job time through the editor.

#include "features/planotime/plano_control_rules.h"
#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class PlanoControlRow;

class PlanoControlPanel : public QWidget {
    Q_OBJECT
public:
    // `alwaysToday`: the status card's rules, which offer start and stop for today whatever the
    // row shows.
    PlanoControlPanel(ProviderContainer &container, bool alwaysToday, QWidget *parent = nullptr);

    // The day's entries; the day itself decides which actions are offered.
    void showDay(const ReportPersonsDetailList &list, QDate day);
    // Runs before a page opens (a sheet closes itself, or the page would open under it).
    void setBeforePageOpens(std::function<void()> action) { m_beforePage = std::move(action); }
    // The widget that messages and pages of the actions belong to, when the panel itself may be
    // gone before they show (a sheet); the panel by default.
    void setActionContext(QWidget *context) { m_context = context; }
    // Figures the running times anew as of now, from the entries shown.
    void refreshTimes();

    PlanoControlRow *presenceRow() const { return m_presence; }
    PlanoControlRow *workRow() const { return m_work; }

private:
    void render();
    QWidget *actionContext();
    void retranslate();
    QCoro::Task<> openEditor(PlanoEditMode mode, std::optional<ReportPersonDetail> entry);

    ProviderContainer &m_container;
    bool m_alwaysToday;
    PlanoControlRow *m_presence;
    PlanoControlRow *m_work;
    std::optional<ReportPersonsDetailList> m_list;
    QDate m_day;
    bool m_allowNew = false;
    std::function<void()> m_beforePage;
    QPointer<QWidget> m_context;
};
