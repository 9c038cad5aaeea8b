#pragma once

// The balances above the absences calendar: remaining vacation, sick days and the working-time
// account, with the button that offers the requests. Below a window width of 560 each label
// stands above its value and the button below them; otherwise labels and values form two
// columns and the button sits on the right.

#include "models/away_time_list.h"

#include <QFrame>

class AppSecondaryButton;
class QGridLayout;
class QLabel;
class QBoxLayout;

class AwayTimeSummary : public QFrame {
    Q_OBJECT
public:
    static constexpr int narrowBelow = 560;
    static constexpr int labelWidth = 210;

    explicit AwayTimeSummary(QWidget *parent = nullptr);

    void setList(const AwayTimeList &list);

    AppSecondaryButton *actionsButton() const { return m_actions; }
    bool isNarrow() const { return m_narrow; }
    QString vacationText() const;
    QString sicknessText() const;
    QString workAccountText() const;

signals:
    void actionsRequested();

private:
    void retranslate();
    void arrange(int windowWidth);

    AwayTimeList m_list;
    bool m_narrow = false;
    QLabel *m_labels[3];
    QLabel *m_values[3];
    QGridLayout *m_grid;
    QBoxLayout *m_layout;
    AppSecondaryButton *m_actions;
};
