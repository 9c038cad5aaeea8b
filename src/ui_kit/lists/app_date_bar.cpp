/*
 * Builds a bar with a group of previous arrow, elided title and next arrow, plus trailing controls
 * at the right edge, all placed by hand in arrange. arrange runs on resize, on a window width
 * change, on a new title and on each added control. In windows at least the breakpoint wide the
 * group is centred; otherwise it starts at the left padding. The arrows call whatever actions are
 * set, and retranslate refreshes their accessible names and tooltips. AppDateBarButton is a
 * compact button 34 high for the trailing area.
 */
#include "ui_kit/lists/app_date_bar.h"

#include "l10n/l10n.h"
#include "ui_kit/components/button_text.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/button_look.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/text_look.h"

#include <QToolButton>

namespace {

constexpr int barHeight = 50;
constexpr int dateBarPaddingX = 8;
constexpr int groupSpacing = 4;
constexpr int trailingSpacing = 8;

QToolButton *chevron(MaterialIcon icon) {
    // Created without a parent; the constructor parents both chevrons to the bar.
    auto *button = new QToolButton;
    button->setIcon(icon.icon(BrantelColors::darkText));
    button->setIconSize(QSize(26, 26));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

AppDateBar::AppDateBar(QWidget *parent)
    : ThemedFrame(PanelLooks::bar(), parent), m_title(new ElidedLabel(QString(), this)),
      m_previous(chevron(MaterialIcons::chevron_left)), m_next(chevron(MaterialIcons::chevron_right)),
      m_window(new WindowWidthWatch(this)) {
    m_title->setObjectName(QStringLiteral("dateBarTitle"));
    setTextLook(m_title, 19, QFont::Bold, BrantelColors::darkText);
    m_previous->setParent(this);
    m_next->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    DebugName::set(this, QStringLiteral("AppDateBar"));
    connect(m_previous, &QToolButton::clicked, this, [this] {
        // A click before an action is set does nothing.
        if (m_onPrevious)
            m_onPrevious();
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (m_onNext)
            m_onNext();
    });
    connect(m_window, &WindowWidthWatch::widthChanged, this, &AppDateBar::arrange);
    retranslateWith(this, [this] { retranslate(); });
}

QString AppDateBar::title() const {
    return m_title->fullText();
}

void AppDateBar::setTitle(const QString &title) {
    m_title->setFullText(title);
    arrange();
}

void AppDateBar::setPreviousAction(std::function<void()> action, const QString &tooltip) {
    m_onPrevious = std::move(action);
    m_previousTip = tooltip;
    // Refreshes the accessible name and tooltip at once for the new text.
    retranslate();
}

void AppDateBar::setNextAction(std::function<void()> action, const QString &tooltip) {
    m_onNext = std::move(action);
    m_nextTip = tooltip;
    retranslate();
}

void AppDateBar::addTrailing(QWidget *control) {
    control->setParent(this);
    control->show();
    m_trailing.append(control);
    // Tab goes through the title group first, then the trailing controls in order.
    setTabOrder(m_trailing.size() > 1 ? m_trailing.at(m_trailing.size() - 2) : static_cast<QWidget *>(m_next),
                control);
    arrange();
}

bool AppDateBar::isCentred() const {
    return m_window->width() >= breakpoint;
}

QSize AppDateBar::sizeHint() const {
    return {breakpoint, barHeight};
}

QSize AppDateBar::minimumSizeHint() const {
    return {0, barHeight};
}

void AppDateBar::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    arrange();
}

void AppDateBar::retranslate() {
    // A blank tooltip falls back to a translated default for the accessible name only; the tooltip
    // stays as given.
    const QString previous = m_previousTip.isEmpty()
                                 ? tr("Previous")
                                 : m_previousTip;
    const QString next =
        m_nextTip.isEmpty() ? tr("Next") : m_nextTip;
    m_previous->setAccessibleName(previous);
    m_previous->setToolTip(m_previousTip);
    m_next->setAccessibleName(next);
    m_next->setToolTip(m_nextTip);
}

void AppDateBar::arrange() {
    // Polishing first lets the style's fonts and sizes take effect before the title and buttons
    // are measured.
    ensurePolished();
    m_title->ensurePolished();
    int trailingWidth = 0;
    for (QWidget *control : std::as_const(m_trailing))
        trailingWidth += control->sizeHint().width() + (trailingWidth > 0 ? trailingSpacing : 0);
    const int trailingReserve = trailingWidth > 0 ? trailingWidth + trailingSpacing : 0;

    const QSize arrow = m_previous->sizeHint();
    const int arrows = 2 * arrow.width() + 2 * groupSpacing;
    const int room = qMax(0, width() - 2 * dateBarPaddingX - trailingReserve - arrows);
    // The title takes its text width plus 2, but never more than the room left beside arrows,
    // padding and trailing controls.
    const int titleWidth = qMin(m_title->fontMetrics().horizontalAdvance(m_title->fullText()) + 2, room);
    const int groupWidth = arrows + titleWidth;

    int x = dateBarPaddingX;
    // E.g. width 1000, group 300, reserve 156: the centre gives 350 and the trailing limit 1000 -
    // 8 - 156 - 300 = 536, so x is 350. The outer max keeps x at least 8.
    if (isCentred()) {
        // Centred in the bar, but never under the trailing controls.
        x = qMax(dateBarPaddingX,
                 qMin((width() - groupWidth) / 2, width() - dateBarPaddingX - trailingReserve - groupWidth));
    }
    // Every control is centred vertically on the bar's middle.
    const int middle = height() / 2;
    m_previous->setGeometry(x, middle - arrow.height() / 2, arrow.width(), arrow.height());
    x += arrow.width() + groupSpacing;
    const int titleHeight = m_title->sizeHint().height();
    m_title->setGeometry(x, middle - titleHeight / 2, titleWidth, titleHeight);
    x += titleWidth + groupSpacing;
    m_next->setGeometry(x, middle - arrow.height() / 2, arrow.width(), arrow.height());

    int right = width() - dateBarPaddingX;
    // Trailing controls are placed from the right edge inward, so the last one added sits
    // rightmost.
    for (qsizetype i = m_trailing.size() - 1; i >= 0; --i) {
        QWidget *control = m_trailing.at(i);
        const QSize size = control->sizeHint();
        right -= size.width();
        control->setGeometry(right, middle - size.height() / 2, size.width(), size.height());
        right -= trailingSpacing;
    }
}

AppDateBarButton::AppDateBarButton(const QString &label, std::function<void()> action, QWidget *parent)
    : QPushButton(parent) {
    setButtonLook(this, ButtonLook::compact);
    QFont compactFont = font();
    compactFont.setPixelSize(13);
    compactFont.setWeight(QFont::DemiBold);
    setFont(compactFont);
    setFixedHeight(34);
    setCursor(Qt::PointingHandCursor);
    setLabel(label);
    if (action)
        connect(this, &QPushButton::clicked, this, std::move(action));
}

void AppDateBarButton::setLabel(const QString &label) {
    // The visible text goes through literalButtonText, while the accessible name keeps the label
    // as given.
    setText(literalButtonText(label));
    setAccessibleName(label);
}
