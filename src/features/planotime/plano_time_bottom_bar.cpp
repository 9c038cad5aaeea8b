/*
 * Draws the bottom status bar around a PlanoStatusLine and opens a bottom sheet holding a second
 * status line and a PlanoTimeWidget card. A click, Return, Enter or Space calls startSheet, which
 * starts openSheet detached only while m_sheet is null; m_sheet is a QPointer, so it turns null
 * once the overlay is destroyed. The card's actions use the bar as their context, and a page
 * opened from the card dismisses the sheet first. The bar mirrors the status text into its
 * accessible name and tooltip.
 */
#include "features/planotime/plano_time_bottom_bar.h"

#include "features/planotime/plano_status_line.h"
#include "features/planotime/plano_time_widget.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width cap in pixels. A window narrower than this gives the sheet its full width; for example,
// 480 gives 480 and 900 gives 600.
constexpr int planoSheetMaximumWidth = 600;

// The sheet's panel: the bar's colour with rounded top corners.
class PlanoSheetPanel : public QFrame {
public:
    PlanoSheetPanel() { setObjectName(QStringLiteral("planoBarSheet")); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.setFillRule(Qt::WindingFill);
        const QRectF area = rect();
        shape.addRoundedRect(area, 14, 14);
        // The rounded rect rounds all four corners with radius 14. The plain rect, covering
        // everything from 14 pixels down, squares off the bottom corners again, and winding fill
        // plus simplified() merges both into one outline.
        shape.addRect(area.adjusted(0, 14, 0, 0));
        painter.fillPath(shape.simplified(), BrantelColors::recordingBar);
    }
};

} // namespace

PlanoTimeBottomBar::PlanoTimeBottomBar(ProviderContainer &container, QWidget *parent)
    : QFrame(parent), m_container(container), m_line(new PlanoStatusLine(container, true)) {
    setObjectName(QStringLiteral("planoTimeBottomBar"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    DebugName::set(this, QStringLiteral("PlanoTimeBottomBar"));
    auto *layout = new QVBoxLayout(this);
    // The top margin of 1 leaves room for the one-pixel border line drawn in paintEvent.
    layout->setContentsMargins(0, 1, 0, 0);
    layout->addWidget(m_line);
    const auto speak = [this] {
        setAccessibleName(m_line->text());
        setToolTip(m_line->text());
    };
    connect(m_line, &PlanoStatusLine::statusChanged, this, speak);
    // Called once so the name and tooltip are set before the first statusChanged.
    speak();
}

QString PlanoTimeBottomBar::text() const { return m_line->text(); }

bool PlanoTimeBottomBar::isRunning() const { return m_line->isRunning(); }

void PlanoTimeBottomBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::recordingBar);
    painter.fillRect(QRect(0, 0, width(), 1), BrantelColors::recordingBarBorder);
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::darkText, 1.5));
        // The focus frame is inset so its 1.5-pixel pen stays inside the widget and below the top
        // border line.
        painter.drawRect(QRectF(rect()).adjusted(1, 2, -1, -1));
    }
}

void PlanoTimeBottomBar::mouseReleaseEvent(QMouseEvent *event) {
    // The sheet opens only when the button is released inside the bar, so a press dragged outside
    // does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        startSheet();
    QFrame::mouseReleaseEvent(event);
}

void PlanoTimeBottomBar::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        startSheet();
        // Returns without passing the key on, so these keys do not also reach the parent.
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void PlanoTimeBottomBar::startSheet() {
    if (!m_sheet)
        startDetached(openSheet(), QStringLiteral("planotime/sheet"));
}

QCoro::Task<> PlanoTimeBottomBar::openSheet() {
    auto *panel = new PlanoSheetPanel;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 8, 0, 16);
    layout->setSpacing(8);
    layout->addWidget(new PlanoStatusLine(m_container, false));
    // The card's own status is off because the status line above it in the sheet already shows it.
    auto *card = new PlanoTimeWidget(m_container, {.title = QString(), .height = std::nullopt, .showStatus = false});
    retranslateWith(card, [card] { card->setTitle(PlanoTimeBottomBar::tr("Current time recording")); });
    auto *cardHolder = new QVBoxLayout;
    cardHolder->setContentsMargins(12, 0, 12, 0);
    cardHolder->addWidget(card);
    layout->addLayout(cardHolder);

    auto *sheet = new ModalOverlay(this, panel, ModalOverlay::Placement::bottom, BrantelColors::dialogBarrier);
    // The window width is capped at planoSheetMaximumWidth.
    sheet->setPanelWidth([](int windowWidth) { return std::min(windowWidth, planoSheetMaximumWidth); });
    m_sheet = sheet;
    // Messages from the card's actions go to the bar, which stays after the sheet is dismissed.
    card->setActionContext(this);
    // A QPointer is captured because the sheet may already be destroyed when the card opens a
    // page.
    card->setBeforePageOpens([sheet = QPointer<ModalOverlay>(sheet)] {
        if (sheet)
            sheet->dismiss();
    });
    // The card's content arrives after the sheet opened.
    connect(card, &PlanoTimeWidget::contentChanged, sheet, &ModalOverlay::updatePanelGeometry);
    sheet->open();
    QCoro::Task<int> closing = sheet->result();
    // The coroutine stays suspended until the sheet closes; the result value is ignored.
    co_await closing;
}
