/*
 * Paints the shared form-field frame and gives the margins that fields use to place content inside
 * it. paint draws the fill, then the floating label, then the outline clipped around the label's
 * notch, then an optional suffix icon. It saves and restores the painter, so the caller's pen,
 * brush and clip are untouched. The margins come from the same padding constants as the painting.
 */
#include "ui_kit/components/field_decoration.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/bundled_fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// The part of the floating label that stands above the outline.
constexpr int labelBand = 8;
constexpr int labelPixelSize = 12;
constexpr int paddingLeft = 12;
constexpr int paddingTop = 17;
constexpr int paddingRight = 12;
constexpr int paddingBottom = 9;
constexpr int suffixSize = 24;
constexpr int suffixGap = 8;
constexpr int notchGap = 4;
constexpr qreal cornerRadius = 4;
// A 14-pixel line of Open Sans, for centring the text as the padding places it.
constexpr int lineHeight = 20;
constexpr int editorSlack = 4;
// 8 + 17 + 20 + 9 = 54, tying the declared height to the padding and line height.
static_assert(fieldDecoration::height == labelBand + paddingTop + lineHeight + paddingBottom);

QFont labelFont() {
    QFont font(openSansFamily);
    font.setPixelSize(labelPixelSize);
    return font;
}

} // namespace

FieldDecoration appFieldDecoration(const QString &label, MaterialIcon suffixIcon) {
    return FieldDecoration{label, suffixIcon};
}

namespace fieldDecoration {

QMargins contentMargins(const FieldDecoration &decoration) {
    // The line of text sits between the paddings; editors get a few pixels around it to draw in.
    return textMargins(decoration) - QMargins(0, editorSlack, 0, editorSlack);
}

QMargins textMargins(const FieldDecoration &decoration) {
    // A suffix icon reserves 24 + 8 = 32 more pixels on the right, giving a right margin of 44.
    const int right = paddingRight + (decoration.suffixIcon.isNull() ? 0 : suffixSize + suffixGap);
    return QMargins(paddingLeft, labelBand + paddingTop, right, paddingBottom);
}

void paint(QPainter &painter, const QRect &rect, const FieldDecoration &decoration, bool focused, bool enabled) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The outline starts labelBand below the top, leaving 8 pixels for the upper half of the
    // label. The half-pixel offsets put the 1 pixel line on pixel centres.
    const QRectF outline = QRectF(rect).adjusted(0.5, labelBand + 0.5, -0.5, -0.5);
    QColor lineColor = focused ? BrantelColors::primary : BrantelColors::hairline;
    painter.setPen(Qt::NoPen);
    painter.setBrush(BrantelColors::surface);
    // The fill is drawn first, without a pen, so the label drawn after it lies on top.
    painter.drawRoundedRect(outline, cornerRadius, cornerRadius);

    // The label interrupts the outline's top edge.
    QRectF notch;
    const QFont font = labelFont();
    if (!decoration.label.isEmpty()) {
        const QFontMetrics metrics(font);
        const int available = rect.width() - paddingLeft - paddingRight;
        const QString label = metrics.elidedText(decoration.label, Qt::ElideRight, available);
        // The label box is 16 high from the top, so its vertical centre lies on the outline's top
        // edge at 8.
        const QRectF labelBox(rect.left() + paddingLeft, rect.top(), metrics.horizontalAdvance(label), 2 * labelBand);
        // The notch is 4 pixels wider than the label on each side, so the outline stops short of
        // the text.
        notch = labelBox.adjusted(-notchGap, 0, notchGap, 0);
        painter.setFont(font);
        painter.setPen(enabled ? BrantelColors::greyText : BrantelColors::disabledText);
        painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    painter.setPen(QPen(lineColor, 1));
    painter.setBrush(Qt::NoBrush);
    // Without a label the notch stays a null rect, and the outline is drawn whole.
    if (notch.isNull()) {
        painter.drawRoundedRect(outline, cornerRadius, cornerRadius);
    } else {
        painter.save();
        QPainterPath clip;
        clip.addRect(QRectF(rect));
        QPainterPath hole;
        hole.addRect(notch);
        // The clip is the whole rect minus the notch; the inner restore drops it before the icon
        // is painted.
        painter.setClipPath(clip.subtracted(hole));
        painter.drawRoundedRect(outline, cornerRadius, cornerRadius);
        painter.restore();
    }

    if (!decoration.suffixIcon.isNull()) {
        // The icon's right edge sits 12 pixels inside the rect, and it is centred on the outline
        // rather than on the whole rect with its label band.
        const QRectF iconBox(rect.right() + 1 - paddingRight - suffixSize, outline.center().y() - suffixSize / 2.0,
                             suffixSize, suffixSize);
        decoration.suffixIcon.paint(painter, iconBox, enabled ? BrantelColors::iconGrey : BrantelColors::disabledText);
    }
    painter.restore();
}

} // namespace fieldDecoration
