#include "ui_kit/components/signature_pad.h"

#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_painting.h"
#include "ui_kit/support/debug_name.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>

namespace {

// Mouse events Qt makes up from a pen or a finger: those were drawn from their own events.
bool signatureMouseIsSynthesized(const QMouseEvent *event) {
    if (event->source() != Qt::MouseEventNotSynthesized)
        return true;
    const QPointingDevice *device = event->pointingDevice();
    return device && device->type() != QInputDevice::DeviceType::Mouse;
}

} // namespace

SignaturePad::SignaturePad(SignatureController *controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    setFixedHeight(SignaturePainting::padHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::CrossCursor);
    DebugName::set(this, QStringLiteral("SignaturePad"));
    if (m_controller) {
        m_controller->bind(this);
        connect(m_controller, &SignatureController::changed, this, [this] {
            // Strokes are only ever taken away all at once (clear); the pixmap then starts over.
            if (m_controller->strokes().isEmpty())
                m_cacheStale = true;
            update();
        });
    }
}

SignatureController *SignaturePad::controller() const {
    return m_controller;
}

QSize SignaturePad::sizeHint() const {
    return QSize(320, SignaturePainting::padHeight);
}

QSize SignaturePad::minimumSizeHint() const {
    return QSize(48, SignaturePainting::padHeight);
}

void SignaturePad::paintEvent(QPaintEvent *event) {
    updateCache();
    QPainter painter(this);
    const QRect dirty = event->rect();
    const qreal ratio = m_cache.devicePixelRatio();
    painter.drawPixmap(dirty, m_cache,
                       QRectF(dirty.topLeft() * ratio, dirty.size() * ratio).toAlignedRect());
}

void SignaturePad::updateCache() {
    static const QList<SignatureController::Stroke> noStrokes;
    const QList<SignatureController::Stroke> &strokes = m_controller ? m_controller->strokes() : noStrokes;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_cacheStale || m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio) {
        m_cacheStale = false;
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter painter(&m_cache);
        SignaturePainting::paint(painter, size(), strokes);
    } else if (!strokes.isEmpty()) {
        QPainter painter(&m_cache);
        SignaturePainting::paintAdded(painter, size(), strokes, m_cachedStrokes, m_cachedPointsOfLast);
    }
    m_cachedStrokes = strokes.size();
    m_cachedPointsOfLast = strokes.isEmpty() ? 0 : strokes.last().size();
}

bool SignaturePad::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchEvent(static_cast<QTouchEvent *>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void SignaturePad::mousePressEvent(QMouseEvent *event) {
    // Accepted in every case, so that no scrolling parent takes the drag.
    event->accept();
    if (!m_controller || event->button() != Qt::LeftButton || signatureMouseIsSynthesized(event))
        return;
    m_mouseDrawing = true;
    m_controller->startStroke(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    // Points outside the pad while the button is held are kept; the painting clips them.
    if (!m_mouseDrawing || !m_controller || signatureMouseIsSynthesized(event))
        return;
    m_controller->appendPoint(event->position());
}

void SignaturePad::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton && !signatureMouseIsSynthesized(event))
        m_mouseDrawing = false;
}

void SignaturePad::tabletEvent(QTabletEvent *event) {
    // Accepted, so that Qt makes no mouse events of it.
    event->accept();
    if (!m_controller)
        return;
    switch (event->type()) {
    case QEvent::TabletPress:
        m_penDrawing = true;
        m_controller->startStroke(event->position());
        break;
    case QEvent::TabletMove:
        // A pen moving above the surface without touching it draws nothing.
        if (m_penDrawing)
            m_controller->appendPoint(event->position());
        break;
    case QEvent::TabletRelease:
        m_penDrawing = false;
        break;
    default:
        break;
    }
}

void SignaturePad::touchEvent(QTouchEvent *event) {
    // Accepting the begin keeps the whole touch here: no mouse events are made of it and no
    // scrolling parent takes it.
    event->accept();
    if (!m_controller)
        return;
    if (event->type() == QEvent::TouchCancel) {
        m_finger.reset();
        return;
    }
    for (const QEventPoint &point : event->points()) {
        if (!m_finger) {
            // A touch while the pen draws is the hand resting on the screen.
            if (point.state() != QEventPoint::Pressed || m_penDrawing)
                continue;
            m_finger = point.id();
            m_controller->startStroke(point.position());
        } else if (point.id() == *m_finger) {
            if (point.state() == QEventPoint::Released)
                m_finger.reset();
            else if (point.state() == QEventPoint::Updated && !m_penDrawing)
                m_controller->appendPoint(point.position());
        }
    }
    if (event->type() == QEvent::TouchEnd)
        m_finger.reset();
}
