#pragma once

// A contact line of the job page: the role ("Business contact", "Contact person") over the name.
// Linked to a contact it shows "›", takes the keyboard focus and opens the contact on a click,
// Enter or Space, ignoring further presses until the opening finished; without a link it is
// inert and Tab passes it by.

#include "features/jobs/contact_opener.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class AppText;
class QLabel;

class JobContactRow : public QWidget {
    Q_OBJECT
public:
    JobContactRow(QString contactGuid, ContactOpener opener, QWidget *parent = nullptr);

    void setTexts(const QString &role, const QString &name);
    bool isLinked() const { return !m_contactGuid.trimmed().isEmpty(); }
    bool isOpening() const { return m_opening; }
    QString name() const;
    // Opens the linked contact unless an opening runs.
    void activate();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> open();

    QString m_contactGuid;
    ContactOpener m_opener;
    AppText *m_role;
    AppText *m_name;
    QLabel *m_chevron = nullptr;
    bool m_opening = false;
};
