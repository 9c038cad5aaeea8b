#pragma once

// The layer that dialogs, sheets and the support panel open on: it covers the whole window of
// the widget that opens it with a dimmed barrier, shows one panel on top and keeps keyboard
// focus inside it until it closes. A click on the barrier or Escape dismisses it; Enter presses
// its default button unless the focused control takes Enter itself.
// Nothing runs a nested event loop: the opener awaits result().

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QAbstractButton;

class ModalOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Placement { center, bottom };
    static constexpr int dismissed = -1;

    // Covers the window of `context`; takes ownership of the panel.
    ModalOverlay(QWidget *context, QWidget *panel, Placement placement, QColor barrier);
    ~ModalOverlay() override;

    // The panel's width for a window width (default: the window's width less the margins).
    void setPanelWidth(std::function<int(int windowWidth)> width);
    void setMaximumPanelHeight(int height) { m_maximumPanelHeight = height; }
    void setDefaultButton(QAbstractButton *button) { m_defaultButton = button; }

    QWidget *panel() const { return m_panel; }
    // Places the panel again, after its content changed size.
    void updatePanelGeometry();

    // Shows the overlay above everything else in the window and focuses `focus` (or the first
    // control of the panel).
    void open(QWidget *focus = nullptr);
    // Closes with a result code; the first call wins. The overlay deletes itself afterwards.
    void done(int code);
    void dismiss() { done(dismissed); }

    // The code passed to done(), or `dismissed` when the overlay went away without one. Resumes
    // from the event loop, after the overlay is closed.
    QCoro::Task<int> result() const;

    // While a window is covered (the app lock, the login form after the session ended), its
    // overlays can be neither seen nor used: those open stay hidden, and so do those opened
    // meanwhile, until the cover goes and they show again as they were.
    static void setWindowCovered(QWidget *window, bool covered);
    static bool isWindowCovered(const QWidget *window);
    // Open, but hidden under the window's cover.
    bool isHeldByCover() const { return m_heldByCover; }

signals:
    void finished(int code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Outcome;
    struct OutcomeAwaiter;
    static QCoro::Task<int> awaitOutcome(std::shared_ptr<Outcome> outcome);

    bool isFocusCandidate(const QWidget *widget) const;
    void present(QWidget *focus);
    void holdForCover();

    QWidget *m_panel;
    Placement m_placement;
    QColor m_barrier;
    std::function<int(int)> m_panelWidth;
    int m_maximumPanelHeight = QWIDGETSIZE_MAX;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QWidget> m_previousFocus;
    // What had the focus in the panel when a cover hid it, or what open() was asked to focus.
    QPointer<QWidget> m_focusOnReturn;
    bool m_heldByCover = false;
    std::shared_ptr<Outcome> m_outcome;
};

// The width of a dialog on a window: 60 % of the window's width, clamped to [minimum, maximum].
int dialogWidth(int windowWidth, int minimum, int maximum);
