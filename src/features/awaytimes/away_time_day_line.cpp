/*
 * Shows the selected day's line under the absences calendar. `showDay` stores the day and any
 * absence, colours and shows the bar and the bold category only when there is an absence, and then
 * rewrites the date. A language change rewrites only the date, because the category text comes
 * from the absence data.
 */
#include "features/awaytimes/away_time_day_line.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The colour bar in front of the day.
class AwayTimeDayBar : public QWidget {
public:
    // A 6-pixel width with a corner radius of 3 makes both ends of the bar fully round.
    AwayTimeDayBar() { setFixedSize(6, 22); }

    void setColor(QColor color) {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(rect(), 3, 3);
    }

private:
    QColor m_color;
};

} // namespace

AwayTimeDayLine::AwayTimeDayLine(QWidget *parent)
    : QWidget(parent), m_bar(new AwayTimeDayBar), m_date(new AppText), m_category(new AppText) {
    setObjectName(QStringLiteral("awayTimeDayLine"));
    m_date->setObjectName(QStringLiteral("selectedDay"));
    m_category->setObjectName(QStringLiteral("selectedDayCategory"));
    m_date->setWordWrap(false);
    QFont bold = m_category->font();
    bold.setBold(true);
    m_category->setFont(bold);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(10);
    layout->addWidget(m_bar);
    layout->addWidget(m_date);
    layout->addWidget(m_category, 1);
    retranslateWith(this, [this] { retranslate(); });
}

void AwayTimeDayLine::showDay(QDate day, std::optional<AwayTime> absence) {
    m_day = day;
    m_absence = std::move(absence);
    if (m_absence)
        static_cast<AwayTimeDayBar *>(m_bar)->setColor(m_absence->color());
    m_bar->setVisible(m_absence.has_value());
    m_category->setVisible(m_absence.has_value());
    m_category->setText(m_absence ? m_absence->categoryDescription : QString());
    retranslate();
}

QString AwayTimeDayLine::dayText() const { return m_date->text(); }
// `isVisibleTo` checks against this line rather than the screen, so the answer holds even before
// the line is shown.
QString AwayTimeDayLine::categoryText() const { return m_category->isVisibleTo(this) ? m_category->text() : QString(); }

void AwayTimeDayLine::retranslate() {
    // Uses the active language's locale, not the default one, so the weekday and month names
    // follow the user's chosen language.
    m_date->setText(ActiveLanguage::instance().locale().toString(m_day, QStringLiteral("dddd, d. MMMM yyyy")));
}
