#pragma once

// One line of the time-recording controls: the label over the value on the left, then at most
// one of a green start and a red stop button, and an orange add button; light green while the
// recording runs. The row runs nothing by itself: its owner hands it the actions.

#include "features/planotime/plano_control_rules.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class PlanoActionButton;
class QLabel;

class PlanoControlRow : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<QCoro::Task<>()>;
    struct Actions {
        Action start;
        Action stop;
        Action add;
    };

    explicit PlanoControlRow(QWidget *parent = nullptr);

    // The label and what each button does, for screen readers and tooltips.
    void setTexts(const QString &label, const QString &startName, const QString &stopName, const QString &addName);
    void setState(const QString &value, bool running, Actions actions);
    // While a change runs every button waits; the pressed one shows progress.
    void setBusy(bool busy);

    QString label() const;
    QString value() const;
    bool isRunning() const { return m_running; }
    PlanoActionButton *startButton() const { return m_start; }
    PlanoActionButton *stopButton() const { return m_stop; }
    PlanoActionButton *addButton() const { return m_add; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void press(PlanoActionButton *button, const Action &action);
    QCoro::Task<> runPressed(QPointer<PlanoActionButton> button, Action action);

    QLabel *m_label;
    QLabel *m_value;
    PlanoActionButton *m_start;
    PlanoActionButton *m_stop;
    PlanoActionButton *m_add;
    Actions m_actions;
    bool m_running = false;
    bool m_busy = false;
    QPointer<PlanoActionButton> m_pressed;
};
