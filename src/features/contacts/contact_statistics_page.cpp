/*
 * Loads a company's sales statistics and shows one of three pages in a stack: a spinner, a failure
 * message with Retry, or a scrolling column holding the figures box. load runs detached at
 * construction, from Retry and from F5; it ignores calls while a load runs and touches nothing if
 * the page was destroyed during the wait. showFigures rebuilds the whole box from m_statistics,
 * also after a language change, and puts it in the old box's place. limitWidth caps the box's
 * width on wide pages.
 */
#include "features/contacts/contact_statistics_page.h"

#include "data/contact_providers.h"
#include "features/contacts/contact_divider.h"
#include "features/contacts/contact_revenue_block.h"
#include "features/contacts/contact_revenue_parts.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_safe_bottom.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/widget_column.h"

#include <QKeySequence>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int contactStatisticsWideFrom = 1400;

// Takes a label function so that quarters, years and other periods share one way of writing the
// amounts.
QList<QWidget *> contactRevenueRows(const QList<ContactStatisticsRevenue> &revenues,
                                    QString (*label)(const ContactStatisticsRevenue &)) {
    QList<QWidget *> rows;
    for (const ContactStatisticsRevenue &revenue : revenues)
        rows << contactFigureRow(label(revenue), contactRevenueMoney(revenue.value));
    return rows;
}

} // namespace

ContactStatisticsPage::ContactStatisticsPage(ProviderContainer &container, QString contactGuid, QString displayName,
                                             QWidget *parent)
    : Page(parent), m_container(container), m_contactGuid(std::move(contactGuid)), m_displayName(std::move(displayName)),
      m_state(new QStackedWidget), m_spinner(new AppLoading), m_failure(new QWidget), m_failureText(new AppMessage),
      m_retry(new AppSecondaryButton), m_content(new QWidget) {
    setObjectName(QStringLiteral("ContactStatisticsPage"));
    auto *failureLayout = new QVBoxLayout(m_failure);
    failureLayout->addStretch(1);
    failureLayout->addWidget(m_failureText);
    failureLayout->addWidget(m_retry, 0, Qt::AlignHCenter);
    failureLayout->addStretch(1);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(12, 12, 12, 12);
    m_contentLayout->setAlignment(Qt::AlignTop);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_content);
    m_state->addWidget(m_spinner);
    m_state->addWidget(m_failure);
    m_state->addWidget(scroll);
    // The state stack is wrapped in AppSafeBottom and placed in the sales page frame; of the frame
    // only the scaffold is kept.
    m_scaffold = buildSalesPageFrame(this, new AppSafeBottom(m_state)).scaffold;
    connect(m_retry, &QPushButton::clicked, this, [this] { startDetached(load(), QStringLiteral("ContactStatisticsPage")); });
    auto *reloadKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works only while the focus is inside this page.
    reloadKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(reloadKey, &QShortcut::activated, this, [this] {
        if (!m_loading)
            startDetached(load(), QStringLiteral("ContactStatisticsPage"));
    });
    setFocusProxy(m_retry);
    retranslateWith(this, [this] { retranslate(); });
    startDetached(load(), QStringLiteral("ContactStatisticsPage"));
}

void ContactStatisticsPage::retranslate() {
    m_scaffold->titleBar()->setTitle(m_displayName);
    m_failureText->setText(tr("Statistics could not be loaded."));
    m_retry->setLabel(tr("Retry"));
    // The figures are rebuilt in the new language only once statistics have arrived.
    if (m_statistics)
        showFigures();
}

QCoro::Task<> ContactStatisticsPage::load() {
    if (m_loading)
        co_return;
    m_loading = true;
    // m_failed is cleared at the start, so hasFailed reports false while a retry runs.
    m_failed = false;
    m_state->setCurrentWidget(m_spinner);
    const ObjectGuard guard(this);
    std::optional<ContactStatistics> loaded;
    try {
        const std::shared_ptr<ContactService> service = m_container.read(contactServiceProvider);
        loaded = co_await service->getContactSalesStatistics(m_contactGuid);
    } catch (...) {
        loaded.reset();
    }
    // The page may be destroyed during the await; the guard then tests false and no member is
    // touched, not even m_loading.
    if (!guard)
        co_return;
    m_loading = false;
    if (!loaded) {
        m_failed = true;
        // Index 1 is the failure page, given the order of addWidget in the constructor; focus
        // moves to Retry so a key press can repeat the load.
        m_state->setCurrentIndex(1);
        m_retry->setFocus();
        co_return;
    }
    m_statistics = std::move(loaded);
    showFigures();
}

void ContactStatisticsPage::showFigures() {
    const ContactStatistics &s = *m_statistics;
    QList<QWidget *> rows;
    rows << new AppText(tr("Sales"), AppTextVariant::title)
         << contactFigureRow(tr("Ongoing jobs"), QString::number(s.salesOpenJobs))
         << contactFigureRow(tr("Open offers"), QString::number(s.salesOpenOffers))
         << contactFigureRow(tr("Open sales opportunities"), QString::number(s.salesOpenOpportunities));
    // Without revenues the box holds only the sales counts and no revenue section.
    if (!s.revenues.isEmpty()) {
        const ContactRevenueParts parts = contactRevenueParts(s.revenues);
        // The second column lists the years, then the other periods, then the total at the bottom.
        QList<QWidget *> rest = contactRevenueRows(parts.years, contactYearLabel);
        rest << contactRevenueRows(parts.others, contactRawRevenueLabel);
        if (parts.total)
            rest << contactFigureRow(contactTotalLabel(), contactRevenueMoney(parts.total->value));
        rows << new ContactDivider << new AppText(tr("Revenue"), AppTextVariant::title)
             << new ContactRevenueBlock(widgetColumn(contactRevenueRows(parts.quarters, contactQuarterLabel), 4, true),
                                        widgetColumn(rest, 4, true));
    }
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QWidget *row : rows)
        layout->addWidget(row);
    auto *figures = new AppContainerWithTitle(tr("Key figures and statistics"), body);
    figures->setObjectName(QStringLiteral("contactFigures"));
    // Replacing the box in the same layout slot keeps its position; the old box is deleted
    // together with its rows.
    if (m_figures) {
        m_contentLayout->replaceWidget(m_figures, figures);
        delete m_figures;
    } else {
        m_contentLayout->addWidget(figures);
    }
    m_figures = figures;
    // The new box gets its width cap now, since no resize comes for it.
    limitWidth();
    m_state->setCurrentIndex(2);
}

void ContactStatisticsPage::limitWidth() {
    if (m_figures)
        m_figures->setMaximumWidth(width() > contactStatisticsWideFrom ? width() / 2 : QWIDGETSIZE_MAX);
}

void ContactStatisticsPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    limitWidth();
}

QStringList ContactStatisticsPage::shownTexts() const {
    QStringList texts;
    if (!m_figures)
        return texts;
    for (const QLabel *label : m_figures->findChildren<QLabel *>()) {
        // isVisibleTo judges visibility relative to the box, so the texts count even while the
        // page itself is hidden.
        if (!label->text().isEmpty() && label->isVisibleTo(m_figures))
            texts << label->text();
    }
    return texts;
}
