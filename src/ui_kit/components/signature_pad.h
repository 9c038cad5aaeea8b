#pragma once

// The area a person signs in with the mouse (left button), a pen or a finger: full width, 160
// high, drawn from its controller's strokes. What is drawn is kept in a pixmap, so a new point
// paints one segment rather than the whole signature again; a resize, another screen scale or
// strokes taken away (clear) paint it anew. The mouse events Qt makes up from
// pen or touch input are left out, so nothing is drawn twice; a second finger, and a touch while
// the pen draws (the resting palm), draw nothing. Drawing neither scrolls the page nor opens a
// menu. Binding a pad to a controller makes it the one the controller captures.
//
//     auto *pad = new SignaturePad(signature);

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class SignatureController;
class QTouchEvent;

class SignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit SignaturePad(SignatureController *controller, QWidget *parent = nullptr);

    SignatureController *controller() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;

private:
    void touchEvent(QTouchEvent *event);
    // Brings the pixmap up to the controller's strokes: the new points only where it can.
    void updateCache();

    // The pad as last painted, at the screen's scale, and how much of the strokes it holds: all
    // strokes before the last one it drew whole, and that one up to its point count then.
    QPixmap m_cache;
    bool m_cacheStale = true;
    qsizetype m_cachedStrokes = 0;
    qsizetype m_cachedPointsOfLast = 0;

    QPointer<SignatureController> m_controller;
    bool m_mouseDrawing = false;
    bool m_penDrawing = false;
    // The finger that draws; the others are ignored until it lifts.
    std::optional<int> m_finger;
};
