#pragma once

// The read-only page of an offer or a job: number, kind, title and state, the period, and the
// client and location with their contact persons, each linked to its contact where known.

#include "models/job.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QList>

class AppContainerWithTitle;
class AppScaffold;
class JobContactRow;

class JobDetailPage : public Page {
    Q_OBJECT
public:
    JobDetailPage(ProviderContainer &container, Job job, QWidget *parent = nullptr);

    const Job &job() const { return m_job; }
    AppScaffold *scaffold() const { return m_scaffold; }
    AppContainerWithTitle *card() const { return m_card; }
    // Client, client person, location, location person.
    const QList<JobContactRow *> &contactRows() const { return m_contactRows; }

private:
    void retranslate();

    Job m_job;
    AppScaffold *m_scaffold;
    AppContainerWithTitle *m_card;
    QList<JobContactRow *> m_contactRows;
};
