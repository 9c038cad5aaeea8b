/*
 * Shows the year's remaining vacation, sick days and working-time account as three label-and-value
 * rows beside an actions button whose click is re-emitted as actionsRequested. setList stores the
 * list and rebuilds every text through retranslate. arrange moves the same six text widgets
 * between a two-column grid and a single column whenever the window width crosses narrowBelow.
 * m_narrow holds the current arrangement so that repeated width signals cost nothing.
 */
#include "features/awaytimes/away_time_summary.h"

#include "features/awaytimes/away_time_figures.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/support/window_width_watch.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

AwayTimeSummary::AwayTimeSummary(QWidget *parent)
    : QFrame(parent), m_grid(new QGridLayout), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      m_actions(new AppSecondaryButton) {
    setObjectName(QStringLiteral("awayTimeSummary"));
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new AppText(QString(), AppTextVariant::light);
        m_values[i] = new AppText;
        // Values can be selected with the mouse, so a balance can be copied.
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_values[0]->setObjectName(QStringLiteral("vacationValue"));
    m_values[1]->setObjectName(QStringLiteral("sicknessValue"));
    m_values[2]->setObjectName(QStringLiteral("workAccountValue"));
    m_actions->setObjectName(QStringLiteral("actionsButton"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(12);
    m_layout->addLayout(m_grid, 1);
    m_layout->addWidget(m_actions, 0, Qt::AlignVCenter);
    connect(m_actions, &QPushButton::clicked, this, &AwayTimeSummary::actionsRequested);

    auto *watch = new WindowWidthWatch(this);
    connect(watch, &WindowWidthWatch::widthChanged, this, &AwayTimeSummary::arrange);
    // Example: a width of 400 sets m_narrow to false, arrange computes true, and the rows are laid
    // out; 800 sets true against a computed false.
    m_narrow = watch->width() >= narrowBelow; // forces the first arrangement
    arrange(watch->width());
    retranslateWith(this, [this] { retranslate(); });
}

void AwayTimeSummary::setList(const AwayTimeList &list) {
    m_list = list;
    retranslate();
}

QString AwayTimeSummary::vacationText() const { return m_values[0]->text(); }
QString AwayTimeSummary::sicknessText() const { return m_values[1]->text(); }
QString AwayTimeSummary::workAccountText() const { return m_values[2]->text(); }

// Labels and values are rebuilt from m_list here, so a language change and a new list give the
// same result.
void AwayTimeSummary::retranslate() {
    m_labels[0]->setText(tr("Remaining vacation this year:"));
    m_labels[1]->setText(tr("Sick days this year:"));
    m_labels[2]->setText(tr("Working time account"));
    const QString days = tr(" days");
    m_values[0]->setText(awayTimeFigure(m_list.vacationRestThisYear) + days);
    m_values[1]->setText(awayTimeFigure(m_list.sicknessThisYear) + days);
    // The account reads "<figure> h", followed by "(<date>)" only when the list carries a date for
    // it.
    QString account = awayTimeFigure(m_list.workaccountLast) + QStringLiteral(" h");
    if (!m_list.workaccountLastDate.isEmpty())
        account += QStringLiteral(" (") + m_list.workaccountLastDate + QLatin1Char(')');
    m_values[2]->setText(account);
    m_actions->setLabel(tr("Actions"));
    // Set after the label so the debug name carries the translated text.
    DebugName::set(m_actions, debugLabel("AppSecondaryButton", m_actions->text()));
}

void AwayTimeSummary::arrange(int windowWidth) {
    // The comparison is strict: 560 is wide, 559 is narrow.
    const bool narrow = windowWidth < narrowBelow;
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    for (int i = 0; i < 3; ++i) {
        m_grid->removeWidget(m_labels[i]);
        m_grid->removeWidget(m_values[i]);
        if (narrow) {
            // The wide layout pinned the label to labelWidth; this lifts that so a narrow label
            // spans the column.
            m_labels[i]->setMinimumWidth(0);
            m_labels[i]->setMaximumWidth(QWIDGETSIZE_MAX);
            // Narrow rows interleave: row i's label goes to row 2i and its value to 2i+1, so the
            // third pair takes rows 4 and 5.
            m_grid->addWidget(m_labels[i], 2 * i, 0);
            m_grid->addWidget(m_values[i], 2 * i + 1, 0);
        } else {
            m_labels[i]->setFixedWidth(labelWidth);
            m_grid->addWidget(m_labels[i], i, 0);
            m_grid->addWidget(m_values[i], i, 1);
        }
    }
    // The stretching column swaps: labels fill the width when narrow, values take the spare width
    // beside fixed labels when wide.
    m_grid->setColumnStretch(0, narrow ? 1 : 0);
    m_grid->setColumnStretch(1, narrow ? 0 : 1);
    m_layout->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_actions->setMaximumWidth(narrow ? QWIDGETSIZE_MAX : 220);
}
