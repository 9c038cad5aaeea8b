/*
 * Assembles the settings page: five settings boxes stacked in a column of bounded width inside a
 * scroll area, which sits in a scaffold under a title bar with a back button. The back button
 * dismisses the page and acts as the page's focus proxy, so giving the page focus lands on it. An
 * application-wide focus listener scrolls any newly focused control inside the page into view. The
 * title and back-button texts follow the active language.
 */
#include "features/settings/settings_screen.h"

#include "features/settings/settings_desktop_box.h"
#include "features/settings/settings_language_box.h"
#include "features/settings/settings_lock_box.h"
#include "features/settings/settings_preferences_box.h"
#include "features/settings/settings_profile_box.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Caps the width of the content column; on a wider window the extra space goes to the stretch
// beside it.
constexpr int kSettingsMaxWidth = 900;

} // namespace

SettingsScreen::SettingsScreen(ProviderContainer &container, QWidget *parent)
    : Page(parent), m_container(container), m_scaffold(new AppScaffold(QString(), nullptr)), m_scroll(new QScrollArea),
      m_profile(new SettingsProfileBox(container)), m_preferences(new SettingsPreferencesBox(container)),
      m_language(new SettingsLanguageBox(container)), m_lock(new SettingsLockBox(container)),
      m_desktop(new SettingsDesktopBox(container)) {
    setObjectName(QStringLiteral("SettingsScreen"));
    DebugName::set(this, QStringLiteral("SettingsScreen"));

    auto *content = new QWidget;
    content->setMaximumWidth(kSettingsMaxWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    for (QWidget *box : std::initializer_list<QWidget *>{m_profile, m_preferences, m_language, m_lock, m_desktop}) {
        // As high as their wrapped texts need at the width they get, not as their size hint says.
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(box);
    }
    // The trailing stretch keeps the boxes at the top when the viewport is taller than their
    // content.
    column->addStretch(1);
    auto *holder = new QWidget;
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // The content takes all the width up to its maximum; beyond that the zero-stretch spacer
    // absorbs the rest, so the column stays left-aligned.
    holderLayout->addWidget(content, 1);
    holderLayout->addStretch(0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area itself scrolls to whichever has the focus.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Resizable, so the holder takes the viewport's width and the boxes wrap their texts to it.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(holder);
    m_scaffold->setBody(m_scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    // The back button leaves the page through Page::dismiss.
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);
    // The keyboard starts at the top, from where Tab walks down the page.
    setFocusProxy(m_back);

    // Keyboard users see the control they reach.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Only widgets inside this page's content are scrolled to, and focus changes elsewhere in
        // the app are ignored; the margins of 16 leave some space around the focused control.
        if (now && m_scroll->widget()->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 16, 16);
    });
    retranslateWith(this, [this] {
        m_scaffold->titleBar()->setTitle(tr("Settings"));
        const QString back = tr("Back");
        m_back->setAccessibleName(back);
        m_back->setToolTip(back);
        DebugName::set(m_back, debugLabel("IconButton", back));
    });
}
