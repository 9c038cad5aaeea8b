#pragma once

// The sales tab "crm_contacts": the server's contacts matching a search term, narrowed by workflow
// state on the client. Nothing is listed before a term was searched; the applied term outlives
// the tab, so a tab built again shows it in its field over its results. A row opens the contact.

#include "models/contact.h"
#include "models/contact_list.h"
#include "navigation/reloadable.h"
#include "platform/providers/async_value.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

class AppDataGrid;
class SalesFilterHeader;
class SalesSearchFrame;

class ContactsTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit ContactsTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    SalesFilterHeader *filter() const;
    AppDataGrid *grid() const;
    const QList<Contact> &shownContacts() const { return m_shown; }
    bool showsLoading() const;
    bool showsRows() const;
    // The message in place of the rows, empty while rows or the spinner show.
    QString messageText() const;

    // Narrows the loaded contacts to a workflow state (WorkflowStates::noFilter: all).
    void chooseState(qint64 state);

private:
    void retranslate();
    void search(const QString &typed);
    void follow(const AsyncValue<ContactList> &value);
    void showRows();
    QString applied() const;
    QCoro::Task<> open(Contact contact);

    ProviderContainer &m_container;
    SalesSearchFrame *m_frame;
    qint64 m_selectedState;
    std::optional<ContactList> m_loaded;
    QList<Contact> m_shown;
};
