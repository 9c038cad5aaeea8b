#pragma once

// The line under the absences calendar for the selected day: a small bar in the absence's colour
// when the day has one, the day written out in the active language ("Montag, 3. März 2025"), and
// the absence's category in bold.

#include "models/away_time.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QLabel;

class AwayTimeDayLine : public QWidget {
    Q_OBJECT
public:
    explicit AwayTimeDayLine(QWidget *parent = nullptr);

    void showDay(QDate day, std::optional<AwayTime> absence);

    QString dayText() const;
    QString categoryText() const;

private:
    void retranslate();

    QDate m_day;
    std::optional<AwayTime> m_absence;
    QWidget *m_bar;
    QLabel *m_date;
    QLabel *m_category;
};
