#pragma once

// The sales tab "opportunities": the tenant's opportunities, filtered on the client by workflow
// state and a search text. Nothing is loaded until a search is applied; clearing it lets the list
// go, so the next search loads it afresh. A row opens the opportunity's page.

#include "models/opportunity.h"
#include "navigation/reloadable.h"
#include "platform/providers/async_value.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class AppDataGrid;
class SalesFilterHeader;
class SalesSearchFrame;

class OpportunitiesTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit OpportunitiesTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    SalesFilterHeader *filter() const;
    AppDataGrid *grid() const;
    // The rows shown, in their order.
    const QList<Opportunity> &shownOpportunities() const { return m_shown; }
    bool showsLoading() const;
    bool showsRows() const;
    // The message in place of the rows, empty while rows or the spinner show.
    QString messageText() const;
    // Whether the list of opportunities is being watched (only while a search is applied).
    bool watchesList() const { return m_watching; }

private:
    void retranslate();
    void apply(const QString &search);
    void follow(const AsyncValue<QList<Opportunity>> &value);
    void showRows();
    QCoro::Task<> open(Opportunity opportunity);

    ProviderContainer &m_container;
    SalesSearchFrame *m_frame;
    QString m_applied;
    qint64 m_selectedState;
    ProviderSubscription m_subscription;
    bool m_watching = false;
    std::optional<QList<Opportunity>> m_loaded;
    QList<Opportunity> m_shown;
};
