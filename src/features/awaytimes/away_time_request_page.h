#pragma once

// Files an absence request of one kind: the first and the last day, the days that makes, and a
// description. Closes with true once the server took the request; a refusal keeps the page and
// its input. Leaving with unsaved input, or while the request is on its way, asks first.

#include "models/away_time_request_option.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QDate>

#include <qcoro/qcorotask.h>

class AppDateField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppContainerWithTitle;
class QLabel;
class QToolButton;

class AwayTimeRequestPage : public Page {
    Q_OBJECT
public:
    AwayTimeRequestPage(ProviderContainer &container, AwayTimeRequestOption option, QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;
    QString pageName() const override { return QStringLiteral("AwayTimeRequestPage"); }

    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    void setStart(QDate day);
    void setEnd(QDate day);
    QString description() const;
    bool hasUnsavedInput() const;
    bool isSending() const { return m_sending; }

    AppDateField *startField() const { return m_startField; }
    AppDateField *endField() const { return m_endField; }
    AppMultiLineField *descriptionField() const { return m_description; }
    AppPrimaryButton *sendButton() const { return m_send; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    QString dayCountText() const;

    // Sends the request; ignored while one is on its way.
    QCoro::Task<> send();
    // Asks, then leaves without a result.
    QCoro::Task<> cancel();

private:
    void refresh();
    void retranslate();

    ProviderContainer &m_container;
    AwayTimeRequestOption m_option;
    QDate m_initial;
    QDate m_start;
    QDate m_end;
    bool m_sending = false;
    bool m_sent = false;
    AppScaffold *m_scaffold;
    QToolButton *m_back;
    AppContainerWithTitle *m_section;
    QLabel *m_heading;
    AppDateField *m_startField;
    AppDateField *m_endField;
    QLabel *m_dayCount;
    AppMultiLineField *m_description;
    AppPrimaryButton *m_send;
    AppSecondaryButton *m_cancel;
};
