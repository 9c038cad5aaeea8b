#pragma once

// The decoration of all form fields: an outline of one hairline pixel (orange while focused), the
// label floating in grey on the outline's top edge, white fill and dense padding (12 left, 17
// top, 12 right, 9 bottom). The fields paint it themselves; this is the one place of its look.

#include "ui_kit/theme/material_icon.h"

#include <QMargins>
#include <QString>

class QPainter;
class QRect;

struct FieldDecoration {
    QString label; // empty: no label
    MaterialIcon suffixIcon;
};

FieldDecoration appFieldDecoration(const QString &label, MaterialIcon suffixIcon = {});

namespace fieldDecoration {

// The height of a decorated one-line field, its floating label included.
inline constexpr int height = 54;

// Where the content goes inside a field of that height: the text is centred in what remains.
QMargins contentMargins(const FieldDecoration &decoration);

// Where the lines of text go in a field of any height: below the label and the top padding,
// inside the side paddings, above the bottom padding. A field of `height` holds one line.
QMargins textMargins(const FieldDecoration &decoration);

void paint(QPainter &painter, const QRect &rect, const FieldDecoration &decoration, bool focused, bool enabled);

} // namespace fieldDecoration
