#include "ui_kit/components/app_multi_line_field.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/bundled_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The counter's band below the outline.
constexpr int multiLineCounterBand = 18;
constexpr int multiLineCounterPixelSize = 12;
constexpr int multiLineCounterPaddingRight = 12;
// QLineEdit sets its text 2 pixels inside its margins; the editor starts there so that single-
// and multi-line texts line up.
constexpr int multiLineTextIndent = 2;

QFont multiLineCounterFont() {
    QFont font(openSansFamily);
    font.setPixelSize(multiLineCounterPixelSize);
    return font;
}

bool isSubmitKey(const QKeyEvent &event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & Qt::ControlModifier);
}

} // namespace

AppMultiLineField::AppMultiLineField(const QString &label, QWidget *parent)
    : QWidget(parent), m_edit(new QPlainTextEdit(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(m_edit);
    setCursor(Qt::IBeamCursor);
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->viewport()->setAutoFillBackground(false);
    m_edit->setTabChangesFocus(true);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->installEventFilter(this);
    QTextDocument *document = m_edit->document();
    // The decoration pads the text; a margin inside the editor would show a scrolled-off line
    // peeking in below the last one.
    document->setDocumentMargin(0);
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { m_changeEnd = position + added; });
    connect(m_edit, &QPlainTextEdit::textChanged, this, &AppMultiLineField::onEditorTextChanged);
    // The layout lays the text out again when the editor's width changes; the height follows.
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            &AppMultiLineField::updateEditorHeight);
    setLabel(label);
    updateEditorHeight();
}

QString AppMultiLineField::text() const { return m_edit->toPlainText(); }

void AppMultiLineField::setText(const QString &text) { m_edit->setPlainText(text); }

void AppMultiLineField::setLabel(const QString &label) {
    m_decoration = appFieldDecoration(label);
    m_edit->setAccessibleName(label);
    DebugName::set(this, debugLabel("AppMultiLineField", label));
    update();
}

void AppMultiLineField::setMaxLength(int length) {
    const bool counterChanges = (length > 0) != (m_maxLength > 0);
    m_maxLength = std::max(length, 0);
    m_changeEnd = textLength();
    if (!cutToMaxLength())
        update();
    if (counterChanges)
        updateGeometry();
}

void AppMultiLineField::setLineRange(int minimumLines, int maximumLines) {
    m_minimumLines = std::max(minimumLines, 1);
    m_maximumLines = std::max(maximumLines, m_minimumLines);
    updateEditorHeight();
}

bool AppMultiLineField::isReadOnly() const { return m_edit->isReadOnly(); }

void AppMultiLineField::setReadOnly(bool readOnly) { m_edit->setReadOnly(readOnly); }

int AppMultiLineField::textLength() const { return m_edit->document()->characterCount() - 1; }

void AppMultiLineField::onEditorTextChanged() {
    // Cutting changes the text again and comes back here with the text that stays.
    if (cutToMaxLength())
        return;
    updateEditorHeight();
    update();
    // Formatting (the font the style gives) changes the document too; the signal tells of the
    // text only, as QLineEdit's does.
    const QString current = text();
    if (current == m_lastText)
        return;
    m_lastText = current;
    emit textChanged(current);
}

bool AppMultiLineField::cutToMaxLength() {
    const int excess = m_maxLength > 0 ? textLength() - m_maxLength : 0;
    if (excess <= 0)
        return false;
    // What the last change added goes first, from its end; a limit lowered below the text cuts
    // the end of the text.
    const int end = std::clamp(m_changeEnd, excess, textLength());
    int start = end - excess;
    QTextDocument *document = m_edit->document();
    if (start > 0 && QChar(document->characterAt(start)).isLowSurrogate())
        --start;
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    return true;
}

void AppMultiLineField::updateEditorHeight() {
    const QTextDocument *document = m_edit->document();
    const QAbstractTextDocumentLayout *layout = document->documentLayout();
    qreal textHeight = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        textHeight += layout->blockBoundingRect(block).height();
    const int height = std::clamp(int(std::ceil(textHeight)), linesHeight(m_minimumLines), linesHeight(m_maximumLines));
    if (height == m_textHeight)
        return;
    m_textHeight = height;
    placeEditor();
    updateGeometry();
    update();
}

int AppMultiLineField::linesHeight(int lines) const {
    // As high as the layout makes a line, which rounds the font's line spacing up.
    const QTextBlock first = m_edit->document()->firstBlock();
    m_edit->document()->documentLayout()->blockBoundingRect(first);
    const qreal lineHeight = first.layout()->lineCount() > 0 ? first.layout()->lineAt(0).height()
                                                               : std::ceil(QFontMetricsF(m_edit->font()).lineSpacing());
    return int(std::ceil(lines * lineHeight));
}

int AppMultiLineField::decoratedHeight() const {
    const QMargins margins = fieldDecoration::textMargins(m_decoration);
    return margins.top() + m_textHeight + margins.bottom();
}

QSize AppMultiLineField::sizeHint() const {
    return {240, decoratedHeight() + (m_maxLength > 0 ? multiLineCounterBand : 0)};
}

QSize AppMultiLineField::minimumSizeHint() const { return {120, sizeHint().height()}; }

void AppMultiLineField::placeEditor() {
    const QMargins margins = fieldDecoration::textMargins(m_decoration);
    const int left = margins.left() + multiLineTextIndent;
    // One pixel more than the text needs: the editor scrolls as soon as the text reaches its
    // last pixel row. The bottom padding has room for it.
    m_edit->setGeometry(left, margins.top(), width() - left - margins.right(), m_textHeight + 1);
}

void AppMultiLineField::resizeEvent(QResizeEvent *) { placeEditor(); }

bool AppMultiLineField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress && isSubmitKey(*static_cast<QKeyEvent *>(event))) {
            // Filtered but not accepted: Qt hands the key on to the field's parents.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

void AppMultiLineField::mousePressEvent(QMouseEvent *event) {
    m_edit->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void AppMultiLineField::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void AppMultiLineField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect outline(0, 0, width(), decoratedHeight());
    fieldDecoration::paint(painter, outline, m_decoration, m_edit->hasFocus(), isEnabled());
    if (m_maxLength <= 0)
        return;
    const QRect counter(0, outline.bottom() + 1, width() - multiLineCounterPaddingRight, multiLineCounterBand);
    painter.setFont(multiLineCounterFont());
    painter.setPen(isEnabled() ? BrantelColors::greyText : BrantelColors::disabledText);
    painter.drawText(counter, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1/%2").arg(textLength()).arg(m_maxLength));
}
