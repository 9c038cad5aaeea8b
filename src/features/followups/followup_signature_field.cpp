/*
 * A widget class private to this file records each left-button press as a new stroke polygon and
 * extends the last stroke while the button is held and the mouse moves. On-screen painting and PNG
 * export share drawStrokes, so the exported image shows the same strokes, only on white and
 * without the frame. The factory at the end is the only way code outside this file gets an
 * instance.
 */
#include "features/followups/followup_signature_field.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Strokes drawn with the mouse or a pen, black on white.
class StrokeSignatureField : public FollowupSignatureField {
public:
    explicit StrokeSignatureField(QWidget *parent) : FollowupSignatureField(parent) {
        setFixedHeight(160);
        setMinimumWidth(200);
        // Opaque painting is allowed because paintEvent fills the whole rect before drawing
        // anything.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
    }

    bool isEmpty() const override { return m_strokes.isEmpty(); }

    void clear() override {
        if (m_strokes.isEmpty())
            return;
        m_strokes.clear();
        update();
        emit changed();
    }

    // The image takes the widget's current size, so the PNG has the pad's on-screen dimensions.
    QByteArray toPng() const override {
        if (m_strokes.isEmpty())
            return {};
        QImage image(size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawStrokes(painter);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed PNG encode returns an empty array, the same as an empty pad.
        if (!image.save(&buffer, "PNG"))
            return {};
        return bytes;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), BrantelColors::surface);
        painter.setPen(BrantelColors::hairline);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        drawStrokes(painter);
    }

    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // A press alone starts a one-point stroke. changed fires on presses only, not on every
        // move.
        m_strokes.append(QPolygonF{event->position()});
        update();
        emit changed();
    }

    void mouseMoveEvent(QMouseEvent *event) override {
        // Moves without the left button, or before any press, are ignored.
        if (!(event->buttons() & Qt::LeftButton) || m_strokes.isEmpty())
            return;
        m_strokes.last().append(event->position());
        update();
    }

private:
    void drawStrokes(QPainter &painter) const {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF &stroke : m_strokes) {
            // A single-point stroke is drawn as a point, so a plain tap still leaves a mark.
            if (stroke.size() == 1)
                painter.drawPoint(stroke.first());
            else
                painter.drawPolyline(stroke);
        }
    }

    QList<QPolygonF> m_strokes;
};

} // namespace

FollowupSignatureField *createFollowupSignatureField(QWidget *parent) { return new StrokeSignatureField(parent); }
