/*
 * Keeps the full text aside and shows an elided copy that fits the current width, recomputing it
 * whenever the text, size, font or style changes. The full text also serves as tooltip and
 * accessible name. The Ignored horizontal policy and zero minimum width let layouts shrink the
 * label freely.
 */
#include "ui_kit/components/elided_label.h"

#include <QEvent>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString &text) {
    m_text = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    // The style sheet sets the font after construction.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide() {
    // Newlines become spaces so the elided text stays on one line; the stored full text keeps its
    // newlines.
    const QString simple = QString(m_text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    setText(fontMetrics().elidedText(simple, Qt::ElideRight, qMax(0, contentsRect().width())));
}
