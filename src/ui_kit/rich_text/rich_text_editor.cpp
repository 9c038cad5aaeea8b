/*
 * Builds the rich text editor: a scrollable toolbar of checkable buttons above a RichTextInput
 * that shares the controller's document. Buttons, shortcuts and menu actions call the controller.
 * Its changed signal drives refresh, which mirrors the controller's state into the button states
 * and the input's typing format. The selection flows both ways: the input's cursor signals feed
 * syncSelectionFromInput, and the controller's selectionMoved feeds showControllerSelection, with
 * m_syncing keeping the two from feeding each other.
 */
#include "ui_kit/rich_text/rich_text_editor.h"

#include "l10n/l10n.h"

#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_format.h"
#include "ui_kit/rich_text/rich_text_input.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icon.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/themed_frame.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int richTextButtonHeight = 30;
constexpr int richTextSwatchSize = 18;

// Point sizes offered by the size menu, in menu order after "Standard".
const QList<double> &richTextSizes() {
    static const QList<double> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36};
    return sizes;
}

const QStringList &richTextFamilies() {
    static const QStringList families{QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                      QStringLiteral("Calibri"),         QStringLiteral("Courier New"),
                                      QStringLiteral("Verdana"),         QStringLiteral("Georgia"),
                                      QStringLiteral("Tahoma")};
    return families;
}

// ARGB values passed straight to QColor::fromRgba for the swatches and to setColor on a choice.
const QList<quint32> &richTextColors() {
    static const QList<quint32> colors{0xFF000000, 0xFFFFFFFF, 0xFF7F7F7F, 0xFFC0C0C0, 0xFFFF0000, 0xFFFF8000,
                                       0xFFFFFF00, 0xFF008000, 0xFF00B050, 0xFF0070C0, 0xFF0000FF, 0xFF7030A0};
    return colors;
}

// Draws an 18 px swatch for the colour menu. Without a colour it draws an empty box crossed by two
// diagonals, for the automatic entry.
QIcon richTextSwatch(std::optional<QColor> color) {
    QPixmap pixmap(richTextSwatchSize, richTextSwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5 px inset keeps the 1 px antialiased border on pixel centres inside the 18 px pixmap,
    // leaving a 15 px box.
    const QRectF box(1.5, 1.5, richTextSwatchSize - 3, richTextSwatchSize - 3);
    painter.setPen(QPen(BrantelColors::hairline.darker(130), 1));
    painter.setBrush(color ? QBrush(*color) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(box, 2, 2);
    if (!color) {
        painter.setPen(QPen(BrantelColors::iconGrey, 1.5));
        painter.drawLine(box.topLeft() + QPointF(3, 3), box.bottomRight() - QPointF(3, 3));
        painter.drawLine(box.topRight() + QPointF(-3, 3), box.bottomLeft() + QPointF(3, -3));
    }
    return QIcon(pixmap);
}

// The text-colour glyph with a bar in the colour below it.
QIcon richTextColorIcon(const QColor &bar) {
    // The glyph is drawn 2 px higher so the 3 px bar at y 16 (x 2 to 18) sits below it and does
    // not cover it.
    constexpr int side = 20;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    MaterialIcons::format_color_text.paint(painter, QRectF(0, -2, side, side), BrantelColors::darkText);
    painter.fillRect(QRectF(2, side - 4, side - 4, 3), bar);
    return QIcon(pixmap);
}

// Whole sizes lose their fraction: 12.0 gives "12" because it equals its truncation; 10.5 fails
// the test and gives "10.5".
QString richTextSizeText(double points) {
    return points == double(qint64(points)) ? QString::number(qint64(points)) : QString::number(points);
}

} // namespace

RichTextEditor::RichTextEditor(RichTextEditingController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller), m_input(new RichTextInput(controller)) {
    DebugName::set(this, QStringLiteral("RichTextEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The toolbar widget sits inside a scroll area, so a narrow editor scrolls the tools sideways
    // instead of squeezing them.
    auto *toolbar = new QWidget;
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto divider = [row] {
        auto *line = new ThemedFrame(PanelLooks::fill(BrantelColors::hairline));
        line->setObjectName(QStringLiteral("richTextDivider"));
        line->setFixedSize(1, richTextButtonHeight - 8);
        row->addWidget(line);
    };
    // Each tool is checkable so its checked state can show the state at the selection. Buttons are
    // appended to m_buttons in the order they are added, which is the order toolButtons returns. A
    // null icon leaves the button bare: colour gets its icon in refresh, font and size show text.
    auto add = [this, row](MaterialIcon icon) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("richTextTool"));
        setToolButtonLook(button, ToolButtonLook::toggle);
        button->setCheckable(true);
        button->setFixedHeight(richTextButtonHeight);
        button->setMinimumWidth(richTextButtonHeight);
        if (!icon.isNull())
            button->setIcon(icon.icon(BrantelColors::darkText));
        row->addWidget(button);
        m_buttons.append(button);
        return button;
    };
    m_bold = add(MaterialIcons::format_bold);
    m_italic = add(MaterialIcons::format_italic);
    m_underline = add(MaterialIcons::format_underlined);
    divider();
    m_color = add(MaterialIcon());
    m_font = add(MaterialIcon());
    m_size = add(MaterialIcon());
    divider();
    m_left = add(MaterialIcons::format_align_left);
    m_center = add(MaterialIcons::format_align_center);
    m_right = add(MaterialIcons::format_align_right);
    divider();
    m_bullets = add(MaterialIcons::format_list_bulleted);
    m_numbers = add(MaterialIcons::format_list_numbered);
    row->addStretch();
    m_font->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_size->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("richTextToolbar"));
    scroll->setWidget(toolbar);
    toolbar->setAutoFillBackground(false);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The tools stand on the card's white.
    scroll->viewport()->setAutoFillBackground(false);
    // The toolbar never takes the focus, so clicking a tool leaves the input focused and its
    // selection in place.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height leaves room for the horizontal scroll bar below the buttons, so the bar can
    // appear without covering the tools; the 2 px are a margin.
    scroll->setFixedHeight(richTextButtonHeight + scroll->horizontalScrollBar()->sizeHint().height() + 2);
    layout->addWidget(scroll);

    auto *box = new ThemedFrame(PanelLooks::card());
    box->setObjectName(QStringLiteral("richTextBox"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 12, 12, 12);
    boxLayout->addWidget(m_input);
    layout->addWidget(box, 1);
    m_input->setMinimumHeight(160);
    DebugName::set(m_input, QStringLiteral("RichTextInput"));

    connect(m_bold, &QToolButton::clicked, this, [this] { m_controller->toggleBold(); });
    connect(m_italic, &QToolButton::clicked, this, [this] { m_controller->toggleItalic(); });
    connect(m_underline, &QToolButton::clicked, this, [this] { m_controller->toggleUnderline(); });
    connect(m_left, &QToolButton::clicked, this, [this] { m_controller->setAlign(RunAlign::left); });
    connect(m_center, &QToolButton::clicked, this, [this] { m_controller->setAlign(RunAlign::center); });
    connect(m_right, &QToolButton::clicked, this, [this] { m_controller->setAlign(RunAlign::right); });
    connect(m_bullets, &QToolButton::clicked, this,
            [this] { m_controller->toggleList(RichTextEditingController::ListKind::bulleted); });
    connect(m_numbers, &QToolButton::clicked, this,
            [this] { m_controller->toggleList(RichTextEditingController::ListKind::numbered); });
    // Colour, font and size open a fresh menu on every click; each menu deletes itself when it
    // closes.
    connect(m_color, &QToolButton::clicked, this, [this] { openMenu(m_color, colorMenu()); });
    connect(m_font, &QToolButton::clicked, this, [this] { openMenu(m_font, fontMenu()); });
    connect(m_size, &QToolButton::clicked, this, [this] { openMenu(m_size, sizeMenu()); });

    // Shortcuts fire only while the focus is in this editor or one of its children, so two editors
    // on a page do not both react.
    const auto shortcut = [this](QKeyCombination keys, void (RichTextEditingController::*toggle)()) {
        auto *key = new QShortcut(QKeySequence(keys), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, toggle] { (m_controller->*toggle)(); });
    };
    shortcut(Qt::CTRL | Qt::Key_B, &RichTextEditingController::toggleBold);
    shortcut(Qt::CTRL | Qt::Key_I, &RichTextEditingController::toggleItalic);
    shortcut(Qt::CTRL | Qt::Key_U, &RichTextEditingController::toggleUnderline);

    // Both signals are needed: moving the caret without a selection emits only
    // cursorPositionChanged, while some selection changes emit only selectionChanged.
    connect(m_input, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::syncSelectionFromInput);
    connect(m_input, &QTextEdit::selectionChanged, this, &RichTextEditor::syncSelectionFromInput);
    connect(m_controller, &RichTextEditingController::changed, this, &RichTextEditor::refresh);
    connect(m_controller, &RichTextEditingController::selectionMoved, this, &RichTextEditor::showControllerSelection);
    // Pushes the controller's current selection into the new input, so the editor starts where the
    // controller says.
    showControllerSelection();
    retranslateWith(this, [this] { retranslate(); });
}

// Finds a button by its current tooltip, so it only matches after retranslate has set the
// tooltips; returns the first match or nullptr.
QToolButton *RichTextEditor::toolButton(const QString &tooltip) const {
    for (QToolButton *button : m_buttons) {
        if (button->toolTip() == tooltip)
            return button;
    }
    return nullptr;
}

// While showControllerSelection sets the cursor, m_syncing skips this so the half-set cursor is
// not reported back.
void RichTextEditor::syncSelectionFromInput() {
    if (m_syncing)
        return;
    const QTextCursor cursor = m_input->textCursor();
    m_controller->setSelection({cursor.anchor(), cursor.position()});
}

void RichTextEditor::showControllerSelection() {
    const RichTextEditingController::Selection selection = m_controller->selection();
    // A document's last cursor position is characterCount() - 1, since the count includes the
    // final block separator: "abc" has a count of 4 and positions 0 to 3. Clamping keeps a stale
    // selection from a longer text valid.
    const int last = m_controller->document()->characterCount() - 1;
    QTextCursor cursor(m_controller->document());
    cursor.setPosition(qBound(0, selection.anchor, last));
    cursor.setPosition(qBound(0, selection.position, last), QTextCursor::KeepAnchor);
    // setTextCursor emits the cursor signals; m_syncing stops them from reaching the controller
    // one by one.
    m_syncing = true;
    m_input->setTextCursor(cursor);
    m_syncing = false;
    // Reports the clamped selection once, so the controller's selection and pending style match
    // what the input shows.
    syncSelectionFromInput();
}

// Tooltip, accessible name and debug name of each tool follow the language. refresh runs after,
// since the font and size buttons show translated placeholders when no value is shared.
void RichTextEditor::retranslate() {
    const std::pair<QToolButton *, QString> names[] = {
        {m_bold, tr("Bold")},
        {m_italic, tr("Italic")},
        {m_underline, tr("Underline")},
        {m_color, tr("Font colour")},
        {m_font, tr("Font family")},
        {m_size, tr("Font size")},
        {m_left, tr("Align left")},
        {m_center, tr("Centre")},
        {m_right, tr("Align right")},
        {m_bullets, tr("Bulleted list")},
        {m_numbers, tr("Numbered list")}};
    for (const auto &[button, name] : names) {
        button->setToolTip(name);
        button->setAccessibleName(name);
        DebugName::set(button, debugLabel("RichTextTool", name));
    }
    refresh();
}

void RichTextEditor::refresh() {
    // A collapsed cursor means the flags below come from the pending style; otherwise from the
    // selected characters.
    const bool collapsed = !m_input->textCursor().hasSelection();
    // Typing takes the pending style: the input's own format must follow it. With a selection
    // this call would format the selection instead.
    if (collapsed)
        m_input->setCurrentCharFormat(richTextCharFormat(m_controller->pendingStyle()));
    m_bold->setChecked(m_controller->isBold());
    m_italic->setChecked(m_controller->isItalic());
    m_underline->setChecked(m_controller->isUnderline());
    const RunAlign align = m_controller->align();
    m_left->setChecked(align == RunAlign::left);
    m_center->setChecked(align == RunAlign::center);
    m_right->setChecked(align == RunAlign::right);
    m_bullets->setChecked(m_controller->isList(RichTextEditingController::ListKind::bulleted));
    m_numbers->setChecked(m_controller->isList(RichTextEditingController::ListKind::numbered));
    // The colour, font and size tools show as checked when the selection or pending style has one
    // shared value; with none, the bar is black and the texts fall back to "Font" and "Size".
    const std::optional<quint32> color = m_controller->currentColor();
    m_color->setChecked(color.has_value());
    m_color->setIcon(richTextColorIcon(color ? QColor::fromRgba(*color) : QColor(Qt::black)));
    const std::optional<QString> family = m_controller->currentFontFamily();
    m_font->setChecked(family.has_value());
    m_font->setText(family ? *family : tr("Font"));
    const std::optional<double> size = m_controller->currentFontSize();
    m_size->setChecked(size.has_value());
    m_size->setText(size ? richTextSizeText(*size) : tr("Size"));
}

// Clicking a checkable button has already toggled it, so this toggles it back: the checked state
// keeps showing the value, not the click.
void RichTextEditor::openMenu(QToolButton *button, QMenu *menu) {
    button->setChecked(!button->isChecked());
    // A mouse click opens the menu at the pointer; a keyboard press opens it below the button's
    // lower left corner.
    const QPoint point =
        button->underMouse() ? QCursor::pos() : button->mapToGlobal(QPoint(0, button->height()));
    menu->popup(point);
}

// The input gets the focus back, then the controller's selection is pushed into it again, so the
// styled range is shown selected and the pending style reloaded.
void RichTextEditor::afterMenuChoice() {
    m_input->setFocus(Qt::OtherFocusReason);
    showControllerSelection();
}

QMenu *RichTextEditor::colorMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("richTextColorMenu"));
    // The first entry clears the colour, so the text draws in the base look colour.
    menu->addAction(richTextSwatch(std::nullopt), QStringLiteral("Automatisch"), this, [this] {
        m_controller->setColor(std::nullopt);
        afterMenuChoice();
    });
    for (quint32 color : richTextColors()) {
        // The action's data holds the ARGB value, so a chosen entry can be matched to its colour
        // without its empty text.
        QAction *action = menu->addAction(richTextSwatch(QColor::fromRgba(color)), QString(), this, [this, color] {
            m_controller->setColor(color);
            afterMenuChoice();
        });
        action->setData(color);
    }
    return menu;
}

QMenu *RichTextEditor::fontMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("richTextFontMenu"));
    menu->addAction(QStringLiteral("Standard"), this, [this] {
        m_controller->setFontFamily(std::nullopt);
        afterMenuChoice();
    });
    for (const QString &family : richTextFamilies()) {
        QAction *action = menu->addAction(family, this, [this, family] {
            m_controller->setFontFamily(family);
            afterMenuChoice();
        });
        // Each family entry is drawn in its own family, starting from the menu's font so size and
        // weight stay the menu's.
        QFont font = menu->font();
        font.setFamilies({family});
        action->setFont(font);
    }
    return menu;
}

QMenu *RichTextEditor::sizeMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("richTextSizeMenu"));
    // "Standard" clears the size, so the text draws at the base pixel size.
    menu->addAction(QStringLiteral("Standard"), this, [this] {
        m_controller->setFontSize(std::nullopt);
        afterMenuChoice();
    });
    for (double size : richTextSizes()) {
        menu->addAction(richTextSizeText(size), this, [this, size] {
            m_controller->setFontSize(size);
            afterMenuChoice();
        });
    }
    return menu;
}
