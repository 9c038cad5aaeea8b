/*
 * Lays out one offer position as a horizontal row of widgets. From left to right: an optional
 * fixed-width article number, a bold name above an optional muted description, a right-aligned
 * price field and a delete button. The row forwards user actions as signals, priceEdited with the
 * raw text and removeRequested, and leaves storing and removal to its owner. Its labels are set by
 * retranslate so that they follow language changes.
 */
#include "features/sales/offer_position_row.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kOfferPositionArticleWidth = 90;
constexpr int kOfferPositionPriceWidth = 130;

} // namespace

OfferPositionRow::OfferPositionRow(const JobPosition &position, QWidget *parent)
    : QWidget(parent), m_price(new AppFormTextField), m_delete(new QToolButton) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    // Rows without an article number skip the column entirely, so their names start further left
    // than in rows that have one.
    if (!position.articleNr.trimmed().isEmpty()) {
        auto *article = new QLabel;
        article->setFixedWidth(kOfferPositionArticleWidth);
        // The number is elided to the fixed column width, and the full number goes into the
        // tooltip so that it can still be read.
        article->setText(article->fontMetrics().elidedText(position.articleNr.trimmed(), Qt::ElideRight,
                                                           kOfferPositionArticleWidth));
        article->setToolTip(position.articleNr.trimmed());
        layout->addWidget(article);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new ElidedLabel(position.displayName());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    texts->addWidget(name);
    if (!position.description.trimmed().isEmpty()) {
        auto *description = new ElidedLabel(position.description.trimmed());
        description->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(description);
    }
    layout->addLayout(texts, 1);
    m_price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_price->setFixedWidth(kOfferPositionPriceWidth);
    layout->addWidget(m_price);
    m_delete->setIcon(MaterialIcons::delete_.icon(BrantelColors::iconGrey));
    m_delete->setAutoRaise(true);
    m_delete->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_delete);
    // textEdited fires only on user edits and not on setText, so prices the owner reformats do not
    // come back as edits.
    connect(m_price, &QLineEdit::textEdited, this, &OfferPositionRow::priceEdited);
    connect(m_delete, &QToolButton::clicked, this, &OfferPositionRow::removeRequested);
    retranslateWith(this, [this] { retranslate(); });
}

void OfferPositionRow::retranslate() {
    m_price->setDecoration(appFieldDecoration(tr("Value")));
    const QString remove = tr("Delete");
    m_delete->setAccessibleName(remove);
    m_delete->setToolTip(remove);
    DebugName::set(m_delete, debugLabel("IconButton", remove));
}
