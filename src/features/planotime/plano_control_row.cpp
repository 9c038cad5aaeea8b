/*
 * One row of a label, a time value and three action buttons. setState stores the callbacks and
 * shows start or stop as planoRowButton picks, plus add whenever an add callback exists; a running
 * row is painted with a tint. A click runs the matching callback as a detached coroutine and
 * records the pressed button. setBusy, called from outside, disables all three buttons and turns
 * only that recorded button into a spinner. When the task ends, the record is cleared and that
 * button's spinner stops.
 */
#include "features/planotime/plano_control_row.h"

#include "features/planotime/plano_action_button.h"
#include "platform/async/start_detached.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

PlanoControlRow::PlanoControlRow(QWidget *parent)
    : QWidget(parent), m_label(new QLabel), m_value(new QLabel),
      m_start(new PlanoActionButton(MaterialIcons::play_arrow, BrantelColors::recordingRunning)),
      m_stop(new PlanoActionButton(MaterialIcons::pause, BrantelColors::recordingStop)),
      m_add(new PlanoActionButton(MaterialIcons::add, BrantelColors::recordingAdd)) {
    QFont bold = font();
    bold.setBold(true);
    m_label->setFont(bold);
    m_value->setFont(bold);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_label);
    texts->addWidget(m_value);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addLayout(texts, 1);
    // All three stay hidden until the first setState.
    for (PlanoActionButton *button : {m_start, m_stop, m_add}) {
        button->hide();
        layout->addWidget(button);
    }
    // The lambdas read m_actions at click time, so a press uses the callbacks of the latest
    // setState.
    connect(m_start, &QAbstractButton::clicked, this, [this] { press(m_start, m_actions.start); });
    connect(m_stop, &QAbstractButton::clicked, this, [this] { press(m_stop, m_actions.stop); });
    connect(m_add, &QAbstractButton::clicked, this, [this] { press(m_add, m_actions.add); });
}

void PlanoControlRow::setTexts(const QString &label, const QString &startName, const QString &stopName,
                               const QString &addName) {
    m_label->setText(label);
    // The same text serves as accessible name and tooltip.
    for (auto [button, name] : {std::pair{m_start, startName}, std::pair{m_stop, stopName}, std::pair{m_add, addName}}) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

void PlanoControlRow::setState(const QString &value, bool running, Actions actions) {
    m_value->setText(value);
    m_running = running;
    m_actions = std::move(actions);
    // planoRowButton picks only between start and stop; add's visibility depends on its callback
    // alone.
    const PlanoRowButton shown = planoRowButton(
        running, {.start = bool(m_actions.start), .stop = bool(m_actions.stop), .add = bool(m_actions.add)});
    m_start->setVisible(shown == PlanoRowButton::start);
    m_stop->setVisible(shown == PlanoRowButton::stop);
    m_add->setVisible(bool(m_actions.add));
    update();
}

void PlanoControlRow::setBusy(bool busy) {
    // m_busy also makes press ignore clicks until busy ends.
    m_busy = busy;
    for (PlanoActionButton *button : {m_start, m_stop, m_add}) {
        button->setEnabled(!busy);
        // For example, after a press on stop, busy true spins stop and greys out start and add;
        // busy false re-enables all three and stops every spinner.
        button->setBusy(busy && button == m_pressed);
    }
}

QString PlanoControlRow::label() const { return m_label->text(); }

QString PlanoControlRow::value() const { return m_value->text(); }

void PlanoControlRow::paintEvent(QPaintEvent *) {
    // A row that is not running paints nothing and leaves the parent's background.
    if (!m_running)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::recordingRunningTint);
}

void PlanoControlRow::press(PlanoActionButton *button, const Action &action) {
    // A missing callback or a busy row turns the click into nothing.
    if (!action || m_busy)
        return;
    startDetached(runPressed(button, action), QStringLiteral("planotime/control"));
}

// The action is taken by copy, so it outlives a setState that replaces m_actions while it is
// awaited.
QCoro::Task<> PlanoControlRow::runPressed(QPointer<PlanoActionButton> button, Action action) {
    // The row may be destroyed during the await; self tells whether its members can still be
    // touched.
    QPointer<PlanoControlRow> self(this);
    m_pressed = button;
    QCoro::Task<> running = action();
    co_await running;
    // m_pressed is cleared only if no later press has replaced it.
    if (self && m_pressed == button)
        m_pressed = nullptr;
    // The button's spinner is stopped even when the row is gone or busy has not been reset yet.
    if (button)
        button->setBusy(false);
}
