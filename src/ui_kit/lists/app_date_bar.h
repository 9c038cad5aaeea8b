#pragma once

// The bar above a day, week or month view, on light grey with a bottom hairline: a chevron-left
// button, the title (19, bold) and a chevron-right button. In windows at least 600 wide this
// group is centred and the trailing controls sit at the right edge; in narrower windows the
// group moves to the left.
//
//     auto *bar = new AppDateBar;
//     bar->setTitle(weekTitle);
//     bar->setPreviousAction([=] { showWeek(-1); }, tr("Previous week"));
//     bar->setNextAction([=] { showWeek(+1); }, tr("Next week"));
//     bar->addTrailing(new AppDateBarButton(tr("Today"), [=] { showToday(); }));

#include "ui_kit/theme/themed_frame.h"

#include <QPushButton>

#include <functional>

class ElidedLabel;
class QToolButton;
class WindowWidthWatch;

class AppDateBar : public ThemedFrame {
    Q_OBJECT
public:
    static constexpr int breakpoint = 600;

    explicit AppDateBar(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    // An empty tooltip shows none; the button is still named for screen readers.
    void setPreviousAction(std::function<void()> action, const QString &tooltip = {});
    void setNextAction(std::function<void()> action, const QString &tooltip = {});
    void addTrailing(QWidget *control);

    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    // Whether the title group is centred (a window at least 600 wide).
    bool isCentred() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();
    void retranslate();

    ElidedLabel *m_title;
    QToolButton *m_previous;
    QToolButton *m_next;
    QString m_previousTip;
    QString m_nextTip;
    std::function<void()> m_onPrevious;
    std::function<void()> m_onNext;
    QList<QWidget *> m_trailing;
    WindowWidthWatch *m_window;
};

// A compact filled button for the trailing area of a date bar: 34 high, text 13 semi-bold,
// radius 6.
class AppDateBarButton : public QPushButton {
    Q_OBJECT
public:
    explicit AppDateBarButton(const QString &label, std::function<void()> action = {},
                              QWidget *parent = nullptr);

    void setLabel(const QString &label);
};
