#pragma once

// The sales key figures of a company: its ongoing jobs, open offers and open opportunities, and
// its revenues by quarter, by year and in total. A failed load offers Retry (F5 too).

#include "models/contact_statistics.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <optional>

#include <qcoro/qcorotask.h>

class AppContainerWithTitle;
class AppLoading;
class AppMessage;
class AppScaffold;
class AppSecondaryButton;
class QStackedWidget;
class QVBoxLayout;

class ContactStatisticsPage : public Page {
    Q_OBJECT
public:
    ContactStatisticsPage(ProviderContainer &container, QString contactGuid, QString displayName,
                          QWidget *parent = nullptr);

    AppScaffold *scaffold() const { return m_scaffold; }
    bool isLoading() const { return m_loading; }
    bool hasFailed() const { return m_failed; }
    const std::optional<ContactStatistics> &statistics() const { return m_statistics; }
    AppSecondaryButton *retryButton() const { return m_retry; }
    // The figures' box once they arrived, else null.
    AppContainerWithTitle *figures() const { return m_figures; }
    // The label and value texts of the figures in reading order, for tests and the support overlay.
    QStringList shownTexts() const;

    QCoro::Task<> load();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void showFigures();
    void limitWidth();

    ProviderContainer &m_container;
    QString m_contactGuid;
    QString m_displayName;
    AppScaffold *m_scaffold;
    QStackedWidget *m_state;
    AppLoading *m_spinner;
    QWidget *m_failure;
    AppMessage *m_failureText;
    AppSecondaryButton *m_retry;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    AppContainerWithTitle *m_figures = nullptr;
    std::optional<ContactStatistics> m_statistics;
    bool m_loading = false;
    bool m_failed = false;
};
