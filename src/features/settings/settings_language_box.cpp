/*
 * A settings box listing two language entries, German and English, as custom-painted buttons.
 * Clicking an entry asks the locale controller, in a detached task, to switch to that entry's
 * language code. A watch on the locale provider then marks the entry whose code matches the stored
 * choice, so the check follows the stored state and not the click itself. The entry texts are
 * rebuilt on each language change.
 */
#include "features/settings/settings_language_box.h"

#include "data/locale_controller.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace {

constexpr int kSettingsLanguageEntryHeight = 44;
constexpr int kSettingsLanguageCheckSize = 22;

} // namespace

SettingsLanguageEntry::SettingsLanguageEntry(QString code, QWidget *parent)
    : QAbstractButton(parent), m_code(std::move(code)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The object name is "language_" plus the code, for example "language_de".
    setObjectName(QStringLiteral("language_") + m_code);
}

void SettingsLanguageEntry::setMarked(bool marked) {
    m_marked = marked;
    // The check also goes into the accessible description, and update() repaints the entry with or
    // without the icon.
    setAccessibleDescription(marked ? QStringLiteral("✓") : QString());
    update();
}

QSize SettingsLanguageEntry::sizeHint() const {
    // Width is the text plus the check icon plus 32 px; 100 px of text gives 154. Height is always
    // 44.
    return QSize(fontMetrics().horizontalAdvance(text()) + kSettingsLanguageCheckSize + 32, kSettingsLanguageEntryHeight);
}

void SettingsLanguageEntry::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = rect();
    // Focus and hover share the bar background, and a hairline along the bottom separates the
    // entries.
    if (hasFocus() || underMouse())
        painter.fillRect(area, BrantelColors::barBackground);
    painter.setPen(BrantelColors::hairline);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(BrantelColors::darkText);
    // The text ends 38 px before the right edge so it never runs under the check. The check sits 8
    // px in from the right and is centred vertically.
    const QRect textArea = area.adjusted(8, 0, -(kSettingsLanguageCheckSize + 16), 0);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, text());
    if (m_marked) {
        const QRect check(area.right() - kSettingsLanguageCheckSize - 8, area.center().y() - kSettingsLanguageCheckSize / 2,
                          kSettingsLanguageCheckSize, kSettingsLanguageCheckSize);
        MaterialIcons::check.icon(BrantelColors::accent).paint(&painter, check);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame is inset by 1 px so it stays inside the entry.
        option.rect = area.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SettingsLanguageEntry::keyPressEvent(QKeyEvent *event) {
    // Return and Enter click the entry. Other keys, Space included, keep the default button
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

SettingsLanguageBox::SettingsLanguageBox(ProviderContainer &container, QWidget *parent)
    : SettingsLanguageBox(container, new QWidget, parent) {}

SettingsLanguageBox::SettingsLanguageBox(ProviderContainer &container, QWidget *body, QWidget *parent)
    : AppContainerWithTitle(QString(), body, 12, Sizing::content, parent), m_container(container),
      m_german(new SettingsLanguageEntry(QStringLiteral("de"))), m_english(new SettingsLanguageEntry(QStringLiteral("en"))) {
    setObjectName(QStringLiteral("languageBox"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_german);
    column->addWidget(m_english);
    for (SettingsLanguageEntry *entry : {m_german, m_english}) {
        // The controller is read when the click happens. The mark is not changed here but by the
        // watch below, once the locale is stored.
        connect(entry, &QAbstractButton::clicked, this, [this, entry] {
            const auto controller = m_container.read(localeProvider.notifier());
            startDetached(controller->set(QLocale(entry->code())), QStringLiteral("settings:language"));
        });
    }
    container.watch(this, localeProvider, [this](const LocaleChoice &choice) {
        // An empty choice leaves m_chosen empty, so neither entry is marked.
        m_chosen = choice ? languageCodeOf(*choice) : QString();
        m_german->setMarked(m_chosen == m_german->code());
        m_english->setMarked(m_chosen == m_english->code());
    });
    retranslateWith(this, [this] { retranslate(); });
}

SettingsLanguageEntry *SettingsLanguageBox::entry(const QString &code) const {
    // Any code other than the two entries' codes gives nullptr.
    return code == m_german->code() ? m_german : code == m_english->code() ? m_english : nullptr;
}

void SettingsLanguageBox::retranslate() {
    setTitle(tr("Language"));
    const QString german = tr("German");
    const QString english = tr("English");
    // When the translated name differs from the native one, the native name is added. If tr gives
    // "German", the entry reads "German (Deutsch)"; if it gives "Deutsch", that name stands alone.
    m_german->setText(german == QLatin1String("Deutsch") ? german : german + QStringLiteral(" (Deutsch)"));
    m_english->setText(english == QLatin1String("English") ? english : english + QStringLiteral(" (English)"));
    for (SettingsLanguageEntry *entry : {m_german, m_english}) {
        entry->setAccessibleName(entry->text());
        DebugName::set(entry, debugLabel("SettingsLanguageEntry", entry->text()));
        // updateGeometry is needed because sizeHint depends on the text width, which has just
        // changed.
        entry->updateGeometry();
    }
}
