/*
 * The time-recording status card. It watches todaysPlanoTimeProvider, and follow() switches
 * between spinner, failure and data, then emits contentChanged(). render() writes the status line
 * and shows the list in the control panel for Clock::today(). Options choose the title, an
 * optional fixed box height and whether the status line is shown. A minute timer re-renders while
 * any entry is running.
 */
#include "features/planotime/plano_time_widget.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_control_panel.h"
#include "features/planotime/plano_divider.h"
#include "features/planotime/plano_time_wake.h"
#include "features/records/plano_time_texts.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

PlanoTimeWidget::PlanoTimeWidget(ProviderContainer &container, Options options, QWidget *parent)
    : QWidget(parent), m_container(container), m_options(std::move(options)), m_state(new QStackedWidget),
      m_loading(new AppLoading), m_failure(new AppMessage), m_data(new QWidget),
      m_status(new AppText(QString(), AppTextVariant::light)), m_controls(new PlanoControlPanel(container, true)) {
    container.read(planoTimeWakeProvider);
    m_status->setObjectName(QStringLiteral("planoStatusLine"));
    // The status line gets its own background: Window is set to the recording colour, and
    // auto-fill makes that colour paint.
    m_status->setAutoFillBackground(true);
    QPalette pale = m_status->palette();
    pale.setColor(QPalette::Window, BrantelColors::recordingStatusLine);
    m_status->setPalette(pale);
    m_status->setContentsMargins(12, 8, 12, 8);

    auto *dataLayout = new QVBoxLayout(m_data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(0);
    if (m_options.showStatus) {
        dataLayout->addWidget(m_status);
        dataLayout->addWidget(new PlanoDivider);
    } else {
        // When hidden, the status label is not in the layout, but render() still updates its text,
        // so statusText() stays current.
        m_status->hide();
    }
    dataLayout->addWidget(m_controls);
    dataLayout->addStretch(1);

    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_data);
    m_box = new AppContainerWithTitle(m_options.title, m_state, 0);
    // Without a height, the box is as high as its content.
    if (m_options.height)
        m_box->setFixedBoxHeight(*m_options.height);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);

    m_minute.setParent(this);
    m_minute.setObjectName(QStringLiteral("planoMinuteTick"));
    m_minute.setInterval(std::chrono::minutes(1));
    // Unlike the tab, the whole card re-renders, because both the status text and the totals are
    // figured as of now.
    connect(&m_minute, &QTimer::timeout, this, [this] {
        if (m_list && std::any_of(m_list->details.begin(), m_list->details.end(),
                                  [](const ReportPersonDetail &entry) { return entry.isRunning; }))
            render();
    });
    m_minute.start();

    retranslateWith(this, [this] {
        m_failure->setText(tr("Status could not be loaded."));
        render();
    });
    container.watch(this, todaysPlanoTimeProvider,
                    [this](const AsyncValue<ReportPersonsDetailList> &value) { follow(value); });
}

void PlanoTimeWidget::setTitle(const QString &title) {
    // The title is stored in m_options too, so the options stay in step with the box.
    m_options.title = title;
    m_box->setTitle(title);
}

void PlanoTimeWidget::setBeforePageOpens(std::function<void()> action) {
    m_controls->setBeforePageOpens(std::move(action));
}

void PlanoTimeWidget::setActionContext(QWidget *context) { m_controls->setActionContext(context); }

bool PlanoTimeWidget::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool PlanoTimeWidget::showsFailure() const { return m_state->currentWidget() == m_failure; }
bool PlanoTimeWidget::showsStatus() const { return m_options.showStatus; }
QString PlanoTimeWidget::statusText() const { return m_status->text(); }
QString PlanoTimeWidget::failureText() const { return m_failure->text(); }

void PlanoTimeWidget::follow(const AsyncValue<ReportPersonsDetailList> &value) {
    if (value.hasError() && !value.isLoading()) {
        m_state->setCurrentWidget(m_failure);
    } else if (!value.isLoading()) {
        m_list = value.value();
        m_state->setCurrentWidget(m_data);
        render();
    } else if (!m_list) {
        m_state->setCurrentWidget(m_loading);
    }
    // Emitted on every provider update, including those that leave the shown widget unchanged.
    emit contentChanged();
}

void PlanoTimeWidget::render() {
    if (!m_list)
        return;
    m_status->setText(planoTimeStatusInfo(*m_list).statusText);
    // The day passed is always today, never a selected date.
    m_controls->showDay(*m_list, Clock::today());
}
