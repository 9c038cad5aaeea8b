#pragma once

// The app's month calendar: a header of weekday names (Monday first in every language) and six
// weeks of seven days, each 46 high, always 42 days from the Monday on or before the first of
// the shown month. A day shows its number in bold and below it an optional dot: the marker
// colour's colour for the day, or, where only the marker test holds, white on the selected day
// and dark orange elsewhere. The selected day is orange, today (not selected) light cream, days
// of the neighbouring months grey. A click selects a day (and so may switch the month); with the
// keyboard the arrows move the selection, Page Up and Page Down change the month.
//
//     auto *calendar = new BrantelCalendar(controller);
//     calendar->setMarkerTest([this](QDate day) { return m_appointmentDays.contains(day); });

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class BrantelCalendarController;

class BrantelCalendar : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 46;
    static constexpr int weekdayHeight = 24;

    explicit BrantelCalendar(BrantelCalendarController *controller, QWidget *parent = nullptr);

    BrantelCalendarController *controller() const { return m_controller; }
    void setController(BrantelCalendarController *controller);
    void setMarkerTest(std::function<bool(QDate)> test);
    void setMarkerColor(std::function<std::optional<QColor>(QDate)> color);

    // The 42 days of the grid of the month that starts on `month`'s first day, row by row.
    static QList<QDate> gridDays(QDate month);
    // The weekday names of the header in the active language, Monday first, without ".".
    static QStringList weekdayNames();

    // How a day of the shown grid looks.
    struct DayLook {
        std::optional<QColor> background;
        QColor number;
        std::optional<QColor> dot;
    };
    DayLook lookOf(QDate day) const;
    // The area of the grid's cell `index` (0 to 41).
    QRect cellRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<BrantelCalendarController> m_controller;
    QMetaObject::Connection m_listening;
    std::function<bool(QDate)> m_markerTest;
    std::function<std::optional<QColor>(QDate)> m_markerColor;
};
