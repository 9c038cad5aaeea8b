/*
 * Builds a search row: a framed box holding a search icon and a frameless line edit, followed by a
 * fixed-width search button and a clear button, all rowHeight high. Enter in the edit and the
 * search button both go through search(), which emits searchRequested and then calls the optional
 * callback. The clear button empties the edit, emits cleared and then calls its own callback. The
 * row passes focus on to the edit, and an event filter on the edit recolours the box's border
 * while the edit has focus.
 */
#include "ui_kit/lists/app_search_row.h"

#include "l10n/l10n.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/lists/painted_icon.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/themed_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The two looks differ only in the second colour, which the event filter swaps when the edit gains
// or loses focus.
PanelLook searchBoxLook(bool focused) {
    return {BrantelColors::surface, focused ? BrantelColors::primary : BrantelColors::hairline, QMargins(1, 1, 1, 1), 3, 3};
}

} // namespace

AppSearchRow::AppSearchRow(const QString &hint, QWidget *parent)
    : QWidget(parent), m_box(new ThemedFrame(searchBoxLook(false))), m_edit(new QLineEdit), m_search(new QPushButton),
      m_clear(new QPushButton) {
    m_box->setObjectName(QStringLiteral("searchBox"));
    auto *boxLayout = new QHBoxLayout(m_box);
    boxLayout->setContentsMargins(10, 0, 10, 0);
    boxLayout->setSpacing(8);
    boxLayout->addWidget(new IconLabel(MaterialIcons::search, 20, BrantelColors::iconGrey));
    boxLayout->addWidget(m_edit, 1);
    m_edit->setFrame(false);
    // The edit draws neither a frame nor a clear button of its own; the surrounding box and the
    // separate cross button take those roles.
    m_edit->setClearButtonEnabled(false);
    m_edit->installEventFilter(this);
    // Focusing the row, for example through setFocus, puts the cursor in the edit.
    setFocusProxy(m_edit);
    setHint(hint);

    m_search->setFixedSize(110, rowHeight);
    m_clear->setFixedSize(52, rowHeight);
    m_clear->setIcon(crossIcon(BrantelColors::onPrimary, 2.6));
    m_clear->setIconSize(QSize(16, 16));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_search);
    layout->addWidget(m_clear);
    setFixedHeight(rowHeight);
    // The box is fixed to the row's height so it lines up with the two buttons.
    m_box->setFixedHeight(rowHeight);

    connect(m_edit, &QLineEdit::returnPressed, this, &AppSearchRow::search);
    connect(m_search, &QPushButton::clicked, this, &AppSearchRow::search);
    connect(m_clear, &QPushButton::clicked, this, &AppSearchRow::clear);
    // The button texts that depend on the language are set in this callback. The hint comes from
    // the caller and is not part of it.
    retranslateWith(this, [this] {
        m_search->setText(tr("Search"));
        m_search->setAccessibleName(tr("Search"));
        const QString clearText = tr("Clear search");
        m_clear->setAccessibleName(clearText);
        m_clear->setToolTip(clearText);
    });
}

QString AppSearchRow::text() const {
    return m_edit->text();
}

void AppSearchRow::setText(const QString &text) {
    m_edit->setText(text);
}

void AppSearchRow::setHint(const QString &hint) {
    m_edit->setPlaceholderText(hint);
    // The hint doubles as the edit's accessible name, because the box shows no label.
    m_edit->setAccessibleName(hint);
}

bool AppSearchRow::eventFilter(QObject *watched, QEvent *event) {
    // The whole box shows the focus, not only the line inside it.
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_box->setLook(searchBoxLook(event->type() == QEvent::FocusIn));
    }
    // The event is passed on unchanged, so the edit still handles its own focus changes.
    return QWidget::eventFilter(watched, event);
}

void AppSearchRow::search() {
    // The signal goes out before the callback, so directly connected slots run first.
    emit searchRequested();
    if (m_onSearch)
        m_onSearch();
}

void AppSearchRow::clear() {
    // The edit is emptied before anyone is told, so listeners that read text() see an empty query.
    // Clearing also makes the edit emit textChanged before cleared goes out.
    m_edit->clear();
    emit cleared();
    if (m_onClear)
        m_onClear();
}
