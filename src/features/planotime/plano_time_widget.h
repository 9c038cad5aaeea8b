#pragma once

// The time-recording status card: today's totals with start, stop and add, under a title. The
// home dashboard shows it with the status line and a fixed height; the status bar's sheet
// without either. Start and stop are offered whatever the row shows, the editor opens for today.

#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class AppContainerWithTitle;
class AppMessage;
class AppText;
class PlanoControlPanel;
class QStackedWidget;

class PlanoTimeWidget : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        // None: as high as the content.
        std::optional<int> height;
        bool showStatus = true;
    };

    PlanoTimeWidget(ProviderContainer &container, Options options, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // See PlanoControlPanel.
    void setBeforePageOpens(std::function<void()> action);
    void setActionContext(QWidget *context);

    PlanoControlPanel *controls() const { return m_controls; }
    AppContainerWithTitle *box() const { return m_box; }
    bool showsLoading() const;
    bool showsFailure() const;
    bool showsStatus() const;
    QString statusText() const;
    QString failureText() const;

signals:
    // Loading, failure or data took another's place.
    void contentChanged();

private:
    void follow(const AsyncValue<ReportPersonsDetailList> &value);
    void render();

    ProviderContainer &m_container;
    Options m_options;
    AppContainerWithTitle *m_box;
    QStackedWidget *m_state;
    QWidget *m_loading;
    AppMessage *m_failure;
    QWidget *m_data;
    AppText *m_status;
    PlanoControlPanel *m_controls;
    QTimer m_minute;
    std::optional<ReportPersonsDetailList> m_list;
};
