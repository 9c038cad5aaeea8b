#include "ui_kit/components/signature_painting.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace SignaturePainting {

namespace {

// Clip and pen for the ink, inside the rounded area.
void signatureSetUpInk(QPainter &painter, QSizeF padSize) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), padSize), cornerRadius, cornerRadius);
    painter.setClipPath(clip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BrantelColors::signatureInk, inkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The stroke from its point `from` on. Points that all coincide are a tap: a dot, since a
// polyline of one place draws nothing. A stroke painted before goes on from its last painted
// point, and only where it moved: its dot is there already.
void signatureDrawStroke(QPainter &painter, const SignatureController::Stroke &stroke, qsizetype from,
                         bool paintedBefore) {
    if (from >= stroke.size())
        return;
    const QPointF start = stroke.at(from);
    if (std::all_of(stroke.cbegin() + from, stroke.cend(), [&](QPointF point) { return point == start; })) {
        if (!paintedBefore)
            painter.drawPoint(start);
        return;
    }
    painter.drawPolyline(stroke.constData() + from, int(stroke.size() - from));
}

} // namespace

void paint(QPainter &painter, QSizeF padSize, const QList<SignatureController::Stroke> &strokes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The border's middle lies half a pixel inside, so that its one pixel is whole.
    const QRectF area(QPointF(0, 0), padSize);
    QPainterPath rounded;
    rounded.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.setPen(QPen(BrantelColors::signatureBorder, 1));
    painter.setBrush(BrantelColors::surface);
    painter.drawPath(rounded);

    signatureSetUpInk(painter, padSize);
    for (const SignatureController::Stroke &stroke : strokes)
        signatureDrawStroke(painter, stroke, 0, false);
    painter.restore();
}

void paintAdded(QPainter &painter, QSizeF padSize, const QList<SignatureController::Stroke> &strokes,
                qsizetype paintedStrokes, qsizetype pointsOfLastPainted) {
    painter.save();
    signatureSetUpInk(painter, padSize);
    for (qsizetype i = std::max<qsizetype>(paintedStrokes - 1, 0); i < strokes.size(); ++i) {
        // The last stroke painted goes on from its last painted point, so that the line joins.
        const bool paintedBefore = i == paintedStrokes - 1 && pointsOfLastPainted > 0;
        const qsizetype from = paintedBefore ? pointsOfLastPainted - 1 : 0;
        signatureDrawStroke(painter, strokes.at(i), from, paintedBefore);
    }
    painter.restore();
}

QImage render(const QList<SignatureController::Stroke> &strokes, int padWidth) {
    QImage image(std::max(padWidth, 1) * imageScale, padHeight * imageScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(imageScale, imageScale);
    paint(painter, QSizeF(std::max(padWidth, 1), padHeight), strokes);
    painter.end();
    return image;
}

} // namespace SignaturePainting
