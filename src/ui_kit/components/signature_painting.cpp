#include "ui_kit/components/signature_painting.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace SignaturePainting {

namespace {

// A stroke whose points all coincide is a tap: a dot, since a polyline of one place draws nothing.
bool signatureStrokeIsDot(const SignatureController::Stroke &stroke) {
    return std::all_of(stroke.cbegin(), stroke.cend(), [&](QPointF point) { return point == stroke.first(); });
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

    QPainterPath clip;
    clip.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.setClipPath(clip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BrantelColors::signatureInk, inkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const SignatureController::Stroke &stroke : strokes) {
        if (stroke.isEmpty())
            continue;
        if (signatureStrokeIsDot(stroke))
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke.constData(), int(stroke.size()));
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
