/*
 * Hosts a support panel showing the chain of debug names from DebugInspector::chain().
 * DebugInspectorHost wraps one child widget and filters the key presses of the whole application.
 * F1 opens the panel in a centred ModalOverlay, or refreshes it in place while it is shown, and
 * Escape dismisses it. The panel shows the first name as the ID and the rest as the containers. It
 * can copy all the names to the clipboard, and it lists the keyboard shortcuts in the current
 * language.
 */
#include "ui_kit/dialogs/debug_inspector_host.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/text_look.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int panelMaximumWidth = 460;
constexpr int panelMaximumHeight = 560;

// Plain text format keeps names from being read as rich text; the text is selectable, wrapped and
// in the system's fixed-width font.
QLabel *monospaceLabel(const QString &objectName) {
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The copy button gets no text or icon here: only showCopyState, called from setNames, sets them,
// and showPanel calls setNames before opening.
DebugInspectorPanel::DebugInspectorPanel(QWidget *parent)
    : ThemedFrame(PanelLooks::fill(BrantelColors::surface, 8), parent), m_copy(new QToolButton), m_empty(new AppText), m_found(new QWidget),
      m_id(monospaceLabel(QStringLiteral("inspectorId"))), m_containers(new QWidget),
      m_containerNames(monospaceLabel(QStringLiteral("inspectorContainers"))) {
    setAccessibleName(QStringLiteral("Control-Info (Support)"));
    QFont idFont = m_id->font();
    idFont.setBold(true);
    m_id->setFont(idFont);
    setTextColour(m_id, BrantelColors::accent);
    QFont namesFont = m_containerNames->font();
    namesFont.setPixelSize(12);
    m_containerNames->setFont(namesFont);
    setTextColour(m_containerNames, BrantelColors::greyText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new AppText(QStringLiteral("Control-Info (Support)"), AppTextVariant::title));
    titles->addWidget(new AppText(QStringLiteral("Esc oder Klick daneben schließt"), AppTextVariant::light));
    header->addLayout(titles, 1);
    m_copy->setObjectName(QStringLiteral("inspectorCopy"));
    setToolButtonLook(m_copy, ToolButtonLook::link);
    m_copy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_copy->setIconSize(QSize(18, 18));
    m_copy->setCursor(Qt::PointingHandCursor);
    connect(m_copy, &QToolButton::clicked, this, &DebugInspectorPanel::copy);
    header->addWidget(m_copy, 0, Qt::AlignTop);
    layout->addLayout(header);

    auto *divider = new ThemedFrame(PanelLooks::fill(BrantelColors::hairline));
    divider->setObjectName(QStringLiteral("inspectorDivider"));
    divider->setFixedHeight(1);
    layout->addWidget(divider);

    m_empty->setObjectName(QStringLiteral("inspectorEmpty"));
    m_empty->setText(QStringLiteral("Kein Control erkannt — Maus über ein Element bewegen und dann F1 drücken."));
    // The hint and m_found both sit in the layout; setNames shows one or the other.
    layout->addWidget(m_empty);

    auto *found = new QVBoxLayout(m_found);
    found->setContentsMargins(0, 0, 0, 0);
    found->setSpacing(8);
    found->addWidget(m_id);
    auto *containers = new QVBoxLayout(m_containers);
    containers->setContentsMargins(0, 0, 0, 0);
    containers->setSpacing(4);
    containers->addWidget(new AppText(QStringLiteral("Enthalten in:"), AppTextVariant::light));
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("inspectorScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(m_containerNames);
    m_containerNames->setAutoFillBackground(false);
    containers->addWidget(scroll, 1);
    found->addWidget(m_containers, 1);
    layout->addWidget(m_found, 1);
    // The shortcut list comes last, below m_found, which takes the stretch.
    layout->addWidget(shortcutList());
}

// Creates the title and five rows of empty texts once; the retranslateWith callback then fills in
// their texts and refills them whenever the language changes.
QWidget *DebugInspectorPanel::shortcutList() {
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("inspectorShortcuts"));
    auto *grid = new QGridLayout(list);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    auto *title = new AppText(QString(), AppTextVariant::light);
    grid->addWidget(title, 0, 0, 1, 2);
    // rows must match the number of entries in texts below, since the same loop indexes both lines
    // and texts.
    constexpr int rows = 5;
    QList<std::pair<AppText *, AppText *>> lines;
    for (int row = 1; row <= rows; ++row) {
        auto *keys = new AppText(QString(), AppTextVariant::body);
        keys->setWordWrap(false);
        auto *action = new AppText(QString(), AppTextVariant::body);
        grid->addWidget(keys, row, 0, Qt::AlignLeft | Qt::AlignTop);
        // Without an alignment the description takes the column's width and wraps within it.
        grid->addWidget(action, row, 1);
        lines.append(std::pair{keys, action});
    }
    grid->setColumnStretch(1, 1);
    retranslateWith(list, [title, lines] {
        title->setText(tr("Keyboard shortcuts"));
        const std::pair<QString, QString> texts[rows] = {
            {tr("Ctrl+1 … Ctrl+5"), tr("Open the first five entries of the menu")},
            {QStringLiteral("F5"), tr("Reload the list shown")},
            {tr("Ctrl+N"), tr("New entry (the round plus button)")},
            {QStringLiteral("Esc"), tr("Back, or close a dialog or this panel")},
            {QStringLiteral("F1"), tr("This panel")},
        };
        for (int i = 0; i < rows; ++i) {
            lines[i].first->setText(texts[i].first);
            lines[i].second->setText(texts[i].second);
        }
    });
    return list;
}

// Keeps the names for copy(). An empty list shows only the hint; otherwise the first name is shown
// as the ID, and each further name, marked ↳, goes on its own line. Example: {"save", "form",
// "page"} gives "ID: save" and two container lines; with one name the container block is hidden.
void DebugInspectorPanel::setNames(const QStringList &names) {
    m_names = names;
    const bool empty = names.isEmpty();
    m_copy->setVisible(!empty);
    m_empty->setVisible(empty);
    m_found->setVisible(!empty);
    if (!empty) {
        m_id->setText(QStringLiteral("ID: ") + names.first());
        QStringList containers;
        for (qsizetype i = 1; i < names.size(); ++i)
            containers.append(QStringLiteral("↳ ") + names.at(i));
        m_containerNames->setText(containers.join(QLatin1Char('\n')));
        m_containers->setVisible(names.size() >= 2);
    }
    // Each new list resets the button to "Kopieren", so a "Kopiert" from an earlier copy does not
    // carry over.
    showCopyState(false);
}

void DebugInspectorPanel::copy() {
    // Copies all the names, the ID first, one per line.
    QApplication::clipboard()->setText(m_names.join(QLatin1Char('\n')));
    showCopyState(true);
}

void DebugInspectorPanel::showCopyState(bool copied) {
    m_copy->setText(copied ? QStringLiteral("Kopiert") : QStringLiteral("Kopieren"));
    m_copy->setIcon((copied ? MaterialIcons::check : MaterialIcons::content_copy).icon(BrantelColors::accent));
    // The accessible name follows the text shown.
    m_copy->setAccessibleName(m_copy->text());
}

DebugInspectorHost::DebugInspectorHost(QWidget *child, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    // A filter on qApp sees key presses before any focused widget does, so F1 and Escape reach the
    // host wherever the focus is.
    qApp->installEventFilter(this);
}

DebugInspectorHost::~DebugInspectorHost() {
    qApp->removeEventFilter(this);
    delete m_overlay;
}

// No overlay yet, or a hidden one, counts as no panel shown.
bool DebugInspectorHost::isPanelShown() const { return m_overlay && m_overlay->isVisible(); }

// Null unless the panel is visible.
DebugInspectorPanel *DebugInspectorHost::panel() const { return isPanelShown() ? m_panel.data() : nullptr; }

bool DebugInspectorHost::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // F1 is consumed even when it auto-repeats, so holding it neither reopens the panel nor
        // reaches other widgets; Escape is consumed only while the panel is shown and passes on
        // otherwise.
        if (key->key() == Qt::Key_F1) {
            if (!key->isAutoRepeat())
                showPanel();
            return true;
        }
        if (key->key() == Qt::Key_Escape && isPanelShown()) {
            m_overlay->dismiss();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DebugInspectorHost::showPanel() {
    const QStringList names = DebugInspector::chain();
    // A closed panel gets a new panel and overlay; an open one gets its names refreshed instead of
    // a second overlay.
    if (!isPanelShown()) {
        m_panel = new DebugInspectorPanel;
        m_overlay = new ModalOverlay(this, m_panel, ModalOverlay::Placement::center, BrantelColors::inspectorBarrier);
        // Keeps 16 free on each side of narrow windows; in a window 400 wide, min(460, 368) gives
        // 368.
        m_overlay->setPanelWidth([](int windowWidth) { return qMin(panelMaximumWidth, windowWidth - 32); });
        m_overlay->setMaximumPanelHeight(panelMaximumHeight);
        m_panel->setNames(names);
        m_overlay->open();
        return;
    }
    m_panel->setNames(names);
    // The overlay fits the panel again to its changed contents.
    m_overlay->updatePanelGeometry();
}
