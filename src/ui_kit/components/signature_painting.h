#pragma once

// How a signature looks, on the pad and in its image alike: a white area with a grey one-pixel
// border and corners rounded by 4, and the strokes in dark blue, 2.5 wide, clipped to the area.
// The image is the same drawing at twice the scale, so border and strokes are 2 and 5 pixels
// wide there, and outside the rounded corners it stays transparent.

#include "ui_kit/components/signature_controller.h"

#include <QImage>
#include <QSizeF>

class QPainter;

namespace SignaturePainting {

inline constexpr int padHeight = 160;
inline constexpr int imageScale = 2;
inline constexpr qreal cornerRadius = 4;
inline constexpr qreal inkWidth = 2.5;

// Paints area, border and strokes into a painter whose units are the pad's logical pixels.
void paint(QPainter &painter, QSizeF padSize, const QList<SignatureController::Stroke> &strokes);

// Paints what was added to the strokes since `paintedStrokes` strokes were painted, the last of
// them with `pointsOfLastPainted` points, over that earlier painting.
void paintAdded(QPainter &painter, QSizeF padSize, const QList<SignatureController::Stroke> &strokes,
                qsizetype paintedStrokes, qsizetype pointsOfLastPainted);

// The image of a pad `padWidth` wide: imageScale × padWidth by imageScale × padHeight pixels,
// whatever the screen's scale.
QImage render(const QList<SignatureController::Stroke> &strokes, int padWidth);

} // namespace SignaturePainting
