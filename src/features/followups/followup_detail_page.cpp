/*
 * Shows one follow-up and drives its flow: the document is fetched and opened, then confirmed as
 * read or signed. The page state lives in three flags, m_fileLoading, m_opened and m_busy. Every
 * change goes through refresh, which derives visibility, enabled and busy states of buttons,
 * signature box and hint from those flags and the item's state. The coroutines started by the
 * buttons check the flags again, guard the page across each await and report failures in a
 * snackbar. A confirmation the server accepted closes the page with true.
 */
#include "features/followups/followup_detail_page.h"

#include "data/followup_providers.h"
#include "features/records/follow_up_texts.h"
#include "infrastructure/files/open_bytes_file.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_pad.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fixed label column, so the values of all four rows start at the same x.
constexpr int kFollowupLabelWidth = 90;
// Beyond this width the extra space goes to the stretch beside the content, leaving it
// left-aligned.
constexpr int kFollowupMaxWidth = 900;

// A busy button keeps the enabled state it had before; settle that first.
void followupButtonState(AppPrimaryButton *button, bool enabled, bool busy) {
    button->setBusy(false);
    button->setEnabled(enabled);
    button->setBusy(busy);
}

// Row indices into m_labels and m_values, both arrays of four, matching the four grid rows built
// in the constructor.
enum FollowupDetailLine { followupTypeLine, followupOwnerLine, followupStateLine, followupDateLine };

} // namespace

FollowupDetailPage::FollowupDetailPage(ProviderContainer &container, FollowUpItem item, QWidget *parent)
    : Page(parent), m_container(container), m_item(std::move(item)), m_scaffold(new AppScaffold(QString(), nullptr)),
      m_commentsHeading(new AppText(QString(), AppTextVariant::title)), m_comment(new AppText),
      m_open(new AppPrimaryButton), m_signature(new SignatureController(this)), m_signaturePad(new SignaturePad(m_signature)),
      m_clearSignature(new AppSecondaryButton), m_confirmContent(new AppPrimaryButton),
      m_confirmRead(new AppPrimaryButton), m_hint(new AppText(QString(), AppTextVariant::light)) {
    setObjectName(QStringLiteral("FollowupDetailPage"));
    DebugName::set(this, QStringLiteral("FollowupDetailPage"));
    m_open->setObjectName(QStringLiteral("openFileButton"));
    m_confirmRead->setObjectName(QStringLiteral("confirmReadButton"));
    m_confirmContent->setObjectName(QStringLiteral("confirmContentButton"));
    m_clearSignature->setObjectName(QStringLiteral("clearSignatureButton"));
    m_signaturePad->setObjectName(QStringLiteral("signatureField"));
    m_hint->setObjectName(QStringLiteral("followupHint"));

    auto *details = new QWidget;
    auto *detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(8);
    auto *lines = new QGridLayout;
    lines->setHorizontalSpacing(12);
    lines->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new AppText(QString(), AppTextVariant::light);
        m_labels[i]->setFixedWidth(kFollowupLabelWidth);
        m_values[i] = new AppText;
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Labels align to the top, so a value that wraps onto several lines keeps its label on its
        // first line.
        lines->addWidget(m_labels[i], i, 0, Qt::AlignTop);
        lines->addWidget(m_values[i], i, 1);
    }
    lines->setColumnStretch(1, 1);
    detailColumn->addLayout(lines);
    detailColumn->addWidget(m_commentsHeading);
    detailColumn->addWidget(m_comment);
    detailColumn->addWidget(m_open);
    m_documentBox = new AppContainerWithTitle(QString(), details);

    auto *signatureBody = new QWidget;
    auto *signatureColumn = new QVBoxLayout(signatureBody);
    signatureColumn->setContentsMargins(0, 0, 0, 0);
    signatureColumn->setSpacing(8);
    signatureColumn->addWidget(m_signaturePad);
    auto *signatureButtons = new QHBoxLayout;
    signatureButtons->addWidget(m_clearSignature);
    signatureButtons->addWidget(m_confirmContent);
    signatureColumn->addLayout(signatureButtons);
    m_signatureBox = new AppContainerWithTitle(QString(), signatureBody);

    auto *content = new QWidget;
    content->setMaximumWidth(kFollowupMaxWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    for (QWidget *box : std::initializer_list<QWidget *>{m_documentBox, m_signatureBox}) {
        // As high as their wrapped texts need at the width they get, not as their size hint says.
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(box);
    }
    column->addWidget(m_confirmRead);
    column->addWidget(m_hint);
    column->addStretch(1);
    auto *holder = new QWidget;
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(content, 1);
    holderLayout->addStretch(0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The holder follows the viewport's width, so texts wrap and only vertical scrolling occurs.
    scroll->setWidgetResizable(true);
    scroll->setWidget(holder);
    m_scaffold->setBody(scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    // Back dismisses the page without the true result a confirmation gives.
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);

    connect(m_open, &QPushButton::clicked, this, [this] { startDetached(openFile(), QStringLiteral("followups:open")); });
    connect(m_confirmRead, &QPushButton::clicked, this,
            [this] { startDetached(confirmRead(), QStringLiteral("followups:confirm")); });
    connect(m_confirmContent, &QPushButton::clicked, this,
            [this] { startDetached(confirmContent(), QStringLiteral("followups:sign")); });
    connect(m_clearSignature, &QPushButton::clicked, m_signature, &SignatureController::clear);
    // refresh runs on every change of the signature, so the content button becomes enabled as soon
    // as something is drawn.
    connect(m_signature, &SignatureController::changed, this, &FollowupDetailPage::refresh);
    setFocusProxy(m_back);
    retranslateWith(this, [this] { retranslate(); });
}

QString FollowupDetailPage::hintText() const { return m_hint->isVisibleTo(this) ? m_hint->text() : QString(); }

QString FollowupDetailPage::fileNameOf(const FollowUpItem &item) {
    // For example, name "Contract" with extension "pdf" gives "Contract.pdf"; with no extension it
    // is "Contract".
    return item.extension.isEmpty() ? item.name : item.name + QLatin1Char('.') + item.extension;
}

void FollowupDetailPage::refresh() {
    // Example: waiting for a signature, opened, not busy, with an empty pad shows the signature
    // box with a disabled confirm button and hides the hint. Any state other than the two waiting
    // ones hides both confirm controls and always shows "Already confirmed".
    const FollowUpState state = m_item.followUpState();
    const bool document = m_item.followUpType() == FollowUpType::fileshare;
    m_open->setVisible(document);
    m_open->setLabel(m_fileLoading ? tr("Loading file …") : tr("Open file"));
    // While the file loads, the open button is disabled and shows busy under the loading label.
    followupButtonState(m_open, !m_fileLoading, m_fileLoading);
    DebugName::set(m_open, debugLabel("AppPrimaryButton", tr("Open file")));

    const bool waitingSignature = state == FollowUpState::waitingSignature;
    const bool waitingRead = state == FollowUpState::waitingRead;
    m_signatureBox->setVisible(waitingSignature && m_opened);
    // The spinner shows only on the button whose kind the item waits for, although m_busy blocks
    // both.
    followupButtonState(m_confirmContent, !m_busy && m_opened && !m_signature->isEmpty(), m_busy && waitingSignature);
    m_confirmRead->setVisible(waitingRead && m_opened);
    followupButtonState(m_confirmRead, !m_busy && m_opened, m_busy && waitingRead);
    if (waitingSignature || waitingRead) {
        m_hint->setText(tr("Please open the document first."));
        m_hint->setVisible(!m_opened);
    } else {
        m_hint->setText(tr("Already confirmed."));
        m_hint->setVisible(true);
    }
}

void FollowupDetailPage::retranslate() {
    // The follow-up's name is the title, with a fixed fallback when it is empty.
    m_scaffold->titleBar()->setTitle(m_item.name.isEmpty() ? QStringLiteral("Follow-up") : m_item.name);
    m_documentBox->setTitle(tr("Approved document"));
    m_labels[followupTypeLine]->setText(tr("Type"));
    switch (m_item.followUpType()) {
    case FollowUpType::fileshare:
        m_values[followupTypeLine]->setText(tr("Document"));
        break;
    case FollowUpType::activity:
        m_values[followupTypeLine]->setText(tr("Activity"));
        break;
    case FollowUpType::unknown:
        m_values[followupTypeLine]->setText(tr("Unknown"));
        break;
    }
    m_labels[followupOwnerLine]->setText(tr("From"));
    m_values[followupOwnerLine]->setText(m_item.owner);
    const bool hasOwner = !m_item.owner.trimmed().isEmpty();
    // Owner and date rows are hidden when blank or whitespace only, and the grid then closes up
    // around them.
    m_labels[followupOwnerLine]->setVisible(hasOwner);
    m_values[followupOwnerLine]->setVisible(hasOwner);
    m_labels[followupStateLine]->setText(tr("Status"));
    const QString stateName = followUpStateName(m_item);
    // A dash stands in when the state has no name.
    m_values[followupStateLine]->setText(stateName.isEmpty() ? QStringLiteral("—") : stateName);
    m_labels[followupDateLine]->setText(tr("Date"));
    m_values[followupDateLine]->setText(m_item.date);
    const bool hasDate = !m_item.date.trimmed().isEmpty();
    m_labels[followupDateLine]->setVisible(hasDate);
    m_values[followupDateLine]->setVisible(hasDate);
    m_commentsHeading->setText(tr("Comments"));
    m_comment->setText(followUpCommentReadable(m_item));
    m_signatureBox->setTitle(tr("Signature"));
    m_clearSignature->setLabel(tr("Delete"));
    m_confirmContent->setLabel(tr("Confirm content"));
    m_confirmRead->setLabel(tr("Confirm as read"));
    const QString back = tr("Back");
    m_back->setAccessibleName(back);
    m_back->setToolTip(back);
    DebugName::set(m_back, debugLabel("IconButton", back));
    DebugName::set(m_clearSignature, debugLabel("AppSecondaryButton", m_clearSignature->text()));
    DebugName::set(m_confirmContent, debugLabel("AppPrimaryButton", m_confirmContent->label()));
    DebugName::set(m_confirmRead, debugLabel("AppPrimaryButton", m_confirmRead->label()));
    // Run last, so that labels and hint set in refresh use the new language.
    refresh();
}

QCoro::Task<> FollowupDetailPage::openFile() {
    // A second click while loading is ignored, and items that are not documents never fetch.
    if (m_fileLoading || m_item.followUpType() != FollowUpType::fileshare)
        co_return;
    m_fileLoading = true;
    refresh();
    // The page may be closed during an await, so after each one nothing touches members once the
    // guard is gone.
    ObjectGuard guard(this);
    const std::shared_ptr<FollowupService> service = m_container.read(followupServiceProvider);
    // The request works on a copy of the item taken at the start of the load.
    const FollowUpItem item = m_item;
    QByteArray bytes;
    try {
        bytes = co_await service->getFollowUpItemBytes(item);
    } catch (...) {
        // Any exception is handled like an empty result and shows the same "could not be loaded"
        // message.
        bytes.clear();
    }
    if (!guard)
        co_return;
    if (bytes.isEmpty()) {
        m_fileLoading = false;
        refresh();
        AppSnackbar::show(this, tr("File could not be loaded."));
        co_return;
    }
    // The bytes are handed over together with the name from fileNameOf.
    const bool opened = co_await openBytesFile(fileNameOf(item), bytes);
    if (!guard)
        co_return;
    m_fileLoading = false;
    // Only a successful open unlocks confirmation; a failed open leaves m_opened as it was, which
    // may already be true from an earlier open.
    if (opened)
        m_opened = true;
    else
        AppSnackbar::show(this, tr("File could not be opened."));
    refresh();
}

QCoro::Task<> FollowupDetailPage::confirmRead() {
    // Only items waiting to be read; the confirmation then carries no signature.
    if (m_item.followUpState() != FollowUpState::waitingRead)
        co_return;
    co_await confirmWith(std::nullopt);
}

QCoro::Task<> FollowupDetailPage::confirmContent() {
    // These checks come before capturing, so no PNG is rendered when confirmation could not
    // proceed anyway.
    if (m_item.followUpState() != FollowUpState::waitingSignature || m_busy || !m_opened)
        co_return;
    if (m_signature->isEmpty()) {
        AppSnackbar::show(this, tr("Please sign first."));
        co_return;
    }
    // Captured for every attempt and never cleared on a failure, so a retry sends the same
    // signature.
    ObjectGuard guard(this);
    QCoro::Task<std::optional<QByteArray>> capture = m_signature->toPngBytes();
    const std::optional<QByteArray> png = co_await std::move(capture);
    if (!guard)
        co_return;
    if (!png) {
        AppSnackbar::show(this, tr("Confirmation failed."));
        co_return;
    }
    // The PNG goes out as Base64 text, which fits in Latin-1.
    co_await confirmWith(QString::fromLatin1(png->toBase64()));
}

QCoro::Task<> FollowupDetailPage::confirmWith(std::optional<QString> signatureBase64) {
    // Checked again here because confirmRead reaches this point without these checks.
    if (m_busy || !m_opened)
        co_return;
    m_busy = true;
    refresh();
    ObjectGuard guard(this);
    const std::shared_ptr<FollowupService> service = m_container.read(followupServiceProvider);
    // A copy is confirmed and adopted only once the server took it: a failure leaves the item
    // waiting, so the user can try again.
    FollowUpItem confirmed = m_item;
    bool taken = false;
    try {
        // confirm runs inside the try, so an exception from it counts as a failed confirmation
        // just like a rejected request.
        confirmed.confirm(signatureBase64);
        co_await service->setFollowUpItem(confirmed);
        taken = true;
    } catch (...) {
        taken = false;
    }
    if (!guard)
        co_return;
    m_busy = false;
    if (taken) {
        // Adopted before closing, so item() reports the confirmed state to whoever receives the
        // result.
        m_item = confirmed;
        close(true);
        co_return;
    }
    // On failure, refresh re-enables the buttons with m_busy cleared, so the user can retry.
    refresh();
    AppSnackbar::show(this, tr("Confirmation failed."));
}
