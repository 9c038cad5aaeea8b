/*
 * Builds a text field with a custom-painted background, icon, floating label and underline around
 * a frameless QLineEdit child that does the editing. The edit's focus and text decide whether the
 * label floats. A 150 ms animation moves a value from 0 to 1 that the paint uses to blend the
 * label's size and position. A password field adds an eye button that toggles the echo mode unless
 * revealing is turned off.
 */
#include "ui_kit/components/app_input_field.h"

#include "l10n/l10n.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/bundled_fonts.h"
#include "ui_kit/theme/material_icons.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int fieldHeight = 56;
constexpr int paddingLeft = 12;
constexpr int iconSize = 22;
constexpr int iconGap = 12;
constexpr int eyeSize = 40;
constexpr int textPixelSize = 17;
constexpr int floatingPixelSize = 12;
// Where the label's and the text's lines sit, measured from the top.
constexpr int floatingLabelTop = 6;
// The edit fills 22 to 50 of the 56 height; the resting label shares that line and rises to 6.
constexpr int textTop = 22;
constexpr int textHeight = 28;

// The animated size is rounded to whole pixels for the font.
QFont labelFont(qreal pixelSize) {
    QFont font(openSansFamily);
    font.setPixelSize(qRound(pixelSize));
    return font;
}

} // namespace

AppInputField::AppInputField(const QString &label, MaterialIcon icon, bool password, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_edit(new QLineEdit(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focusing the field focuses the edit inside it.
    setFocusProxy(m_edit);
    setCursor(Qt::IBeamCursor);
    m_edit->setFrame(false);
    QFont textFont = m_edit->font();
    textFont.setPixelSize(textPixelSize);
    m_edit->setFont(textFont);
    // The filter catches the edit's focus changes, which textChanged alone would miss.
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &AppInputField::updateFloating);

    m_float.setDuration(150);
    m_float.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_float, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_floated = value.toReal();
        update();
    });

    if (password) {
        m_edit->setEchoMode(QLineEdit::Password);
        // The input-method hints ask for sensitive data handling, no prediction and no automatic
        // capitals.
        m_edit->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        m_eye = new QToolButton(this);
        m_eye->setIconSize(QSize(22, 22));
        m_eye->setFixedSize(eyeSize, eyeSize);
        m_eye->setCursor(Qt::PointingHandCursor);
        connect(m_eye, &QToolButton::clicked, this, [this] { setTextHidden(!isTextHidden()); });
        // The eye's icon and names follow both the language and the current echo mode.
        retranslateWith(m_eye, [this] { retranslateEye(); });
    }
    setLabel(label);
}

QString AppInputField::text() const { return m_edit->text(); }

void AppInputField::setText(const QString &text) { m_edit->setText(text); }

void AppInputField::setLabel(const QString &label) {
    m_label = label;
    m_edit->setAccessibleName(label);
    DebugName::set(this, debugLabel("AppInputField", label));
    update();
}

bool AppInputField::isTextHidden() const { return m_edit->echoMode() == QLineEdit::Password; }

void AppInputField::setTextHidden(bool hidden) {
    // Revealing is refused while it is not allowed; hiding always goes through.
    if (!hidden && !m_revealAllowed)
        return;
    m_edit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    if (m_eye)
        retranslateEye();
}

void AppInputField::setRevealAllowed(bool allowed) {
    m_revealAllowed = allowed;
    if (!m_eye)
        return;
    // Turning revealing off hides the text again before hiding the eye; without an eye, only the
    // flag changes.
    if (!allowed)
        setTextHidden(true);
    m_eye->setVisible(allowed);
}

void AppInputField::retranslateEye() {
    const bool hidden = isTextHidden();
    // The icon shows the action: the open eye while the text is hidden.
    m_eye->setIcon((hidden ? MaterialIcons::visibility : MaterialIcons::visibility_off).icon(BrantelColors::iconGrey));
    const QString name = hidden ? tr("Show password")
                                : tr("Hide password");
    m_eye->setAccessibleName(name);
    m_eye->setToolTip(name);
}

QSize AppInputField::sizeHint() const { return {240, fieldHeight}; }

QSize AppInputField::minimumSizeHint() const { return {120, fieldHeight}; }

// With an icon the text starts at 12 + 22 + 12 = 46; without one it starts at 12.
int AppInputField::textLeft() const { return paddingLeft + (m_icon.isNull() ? 0 : iconSize + iconGap); }

bool AppInputField::labelFloats() const { return m_edit->hasFocus() || !m_edit->text().isEmpty(); }

void AppInputField::updateFloating() {
    const bool floats = labelFloats();
    // Only a change of state restarts the animation, and it starts from the current m_floated, so
    // a reversal halfway through continues from there.
    if (floats == m_floats)
        return;
    m_floats = floats;
    m_float.stop();
    m_float.setStartValue(m_floated);
    m_float.setEndValue(floats ? 1.0 : 0.0);
    m_float.start();
}

bool AppInputField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updateFloating();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void AppInputField::resizeEvent(QResizeEvent *) {
    // The eye reserves 44 pixels on the right; without it the padding is 12.
    const int right = m_eye ? eyeSize + 4 : paddingLeft;
    m_edit->setGeometry(textLeft(), textTop, width() - textLeft() - right, textHeight);
    if (m_eye)
        m_eye->move(width() - eyeSize - 4, textTop + (textHeight - eyeSize) / 2);
}

void AppInputField::mousePressEvent(QMouseEvent *event) {
    // A press anywhere on the field puts focus in the edit.
    m_edit->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void AppInputField::changeEvent(QEvent *event) {
    // The icon, label and line colours depend on the enabled state.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void AppInputField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::surface);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const bool focused = m_edit->hasFocus();

    if (!m_icon.isNull()) {
        const QRectF iconBox(paddingLeft, textTop + (textHeight - iconSize) / 2.0, iconSize, iconSize);
        m_icon.paint(painter, iconBox, enabled ? BrantelColors::fieldIconGrey : BrantelColors::disabledText);
    }

    if (!m_label.isEmpty()) {
        const qreal t = m_floated;
        // At t = 0.5 the size is 14.5 (rounded to 15), the top is 14 and the height is 22, halfway
        // between resting and floated.
        const qreal pixelSize = textPixelSize + (floatingPixelSize - textPixelSize) * t;
        const qreal top = textTop + (floatingLabelTop - textTop) * t;
        const qreal height = textHeight + (16 - textHeight) * t;
        painter.setFont(labelFont(pixelSize));
        // Disabled grey comes first, then the accent colour while focused, then grey.
        painter.setPen(!enabled ? BrantelColors::disabledText : focused ? BrantelColors::accent : BrantelColors::greyText);
        const QRectF labelBox(textLeft(), top, width() - textLeft() - paddingLeft, height);
        painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(m_label, Qt::ElideRight, int(labelBox.width())));
    }

    const qreal lineWidth = focused ? 2.0 : enabled ? 1.5 : 1.0;
    const QColor lineColor = focused ? BrantelColors::primary : enabled ? BrantelColors::underline : BrantelColors::hairline;
    painter.setPen(QPen(lineColor, lineWidth));
    // Lifting the line by half its width keeps a 2-pixel line inside the widget.
    const qreal y = height() - lineWidth / 2;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}
