/*
 * Caches fonts of the application family by pixel size and weight, together with their line
 * height, and draws or wraps row texts with them. The named fonts, withPixelSize and pixel-sized
 * lineHeight all go through sizedFont, whose cache empties when the application font's family
 * changes. drawLine paints one elided line. wrapLines breaks text into a capped number of lines,
 * eliding the last.
 */
#include "ui_kit/lists/row_painting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <map>

namespace rowPainting {

namespace {

// Rows ask for the same few fonts and line heights on every layout and paint; they are made
// once per application font.
struct SizedFont {
    QFont font;
    int lineHeight;
};

const SizedFont &sizedFont(int pixelSize, QFont::Weight weight) {
    static QString family;
    // The cache lives in the function and is keyed by pixel size paired with the weight as an int.
    // A returned reference stays valid until a family change clears the map.
    static std::map<std::pair<int, int>, SizedFont> fonts;
    const QFont application = QApplication::font();
    // Comparing the family on every call makes fonts cached before a theme change get rebuilt
    // lazily in the new family.
    if (application.family() != family) {
        family = application.family();
        fonts.clear();
    }
    const std::pair<int, int> key{pixelSize, int(weight)};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font = application;
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        found = fonts.emplace(key, SizedFont{font, QFontMetrics(font).height()}).first;
    }
    return found->second;
}

} // namespace

QFont withPixelSize(int pixelSize, QFont::Weight weight) { return sizedFont(pixelSize, weight).font; }

QFont body() {
    return withPixelSize(14);
}
QFont title() {
    return withPixelSize(14, QFont::Bold);
}
QFont small() {
    return withPixelSize(12);
}
QFont smallSemiBold() {
    return withPixelSize(12, QFont::DemiBold);
}

int lineHeight(const QFont &font) {
    // For a pixel-sized font, the height comes from the cached application-family font of that
    // size and weight, whatever the font's own family. Other fonts are measured on every call.
    if (font.pixelSize() > 0)
        return sizedFont(font.pixelSize(), font.weight()).lineHeight;
    return QFontMetrics(font).height();
}

void drawLine(QPainter &painter, const QString &text, const QFont &font, const QColor &color, QRect box,
              Qt::Alignment alignment) {
    if (text.isEmpty() || box.width() <= 0)
        return;
    const QFontMetrics metrics(font);
    // A zero or negative height becomes one line height, keeping the box's top.
    if (box.height() <= 0)
        box.setHeight(metrics.height());
    QString line = text;
    // Line breaks become blanks before eliding, so a multi-line text stays on one line.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, int(alignment | Qt::AlignVCenter),
                     metrics.elidedText(line, Qt::ElideRight, box.width()));
}

QStringList wrapLines(const QString &text, const QFont &font, int width, int maxLines) {
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0 || width <= 0)
        return lines;
    // Line breaks in the text start new lines.
    QString breakable = text;
    breakable.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(breakable, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // On the last allowed line, all text from that line's start, with its breaks turned back
        // into blanks, is elided into that one line. With maxLines 2, a five-line text yields its
        // first line and then the rest cut with an ellipsis.
        if (lines.size() + 1 == maxLines) {
            const QString rest =
                breakable.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            lines.append(QFontMetrics(font).elidedText(rest.trimmed(), Qt::ElideRight, width));
            break;
        }
        lines.append(breakable.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// Black at 6 %, the shade of a pressed control in the style sheet.
QColor pressedShade() {
    return {0, 0, 0, 15};
}

} // namespace rowPainting
