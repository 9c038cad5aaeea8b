/*
 * Builds the proof-of-activity page: the services to confirm, a signer name, notes and two
 * signature pads, all sent to the server as a TransferConfirmationReport. The constructor lays
 * everything out and starts load(). load() reads the grouping mode from the config store, asks
 * PlanoTimeService for the entries to confirm, and switches the stack from the spinner to the
 * form. send() builds the report with a stable guid, the PNG signatures and the entry guids, and
 * closes the page with true on success. mayLeave() lets the page go freely while loading, refuses
 * during a send, and asks otherwise.
 */
#include "features/planotime/plano_time_confirm_page.h"

#include "data/plano_time_providers.h"
#include "data/storage_providers.h"
#include "features/records/report_texts.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "models/decimal_text.h"
#include "models/transfer_confirmation_report.h"
#include "models/uuid.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/signature_controller.h"
#include "ui_kit/components/signature_pad.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/support/left_aligned_scroll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wider than this, the proof takes half the width at the top left.
constexpr int planoConfirmWideWidth = 1400;

// "job  begin – end (duration h)", or the value in hours, or the job alone.
QString planoConfirmItemLine(const ReportPersonDetail &entry) {
    // Two spaces separate the job number from the rest. For job A with begin b, end e and duration
    // d, this gives "A  b – e (d h)".
    QString line = entry.jobNumber + QStringLiteral("  ");
    if (entry.detailType.hasDateTime())
        line += entry.employeeBeginReadable + QStringLiteral(" – ") + entry.employeeEndReadable + QStringLiteral(" (") +
                entry.employeeDurationReadable + QStringLiteral(" h)");
    else if (entry.employeeValue != 0)
        line += shortestDecimalWithFraction(entry.employeeValue) + QStringLiteral(" h");
    return line;
}

QToolButton *planoConfirmClearButton() {
    auto *button = new QToolButton;
    button->setIcon(MaterialIcons::delete_.icon(BrantelColors::accent));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

PlanoTimeConfirmPage::PlanoTimeConfirmPage(ProviderContainer &container, ReportPersonDetail entry,
                                           ReportPersonsDetailList list, QWidget *parent)
    : Page(parent), m_container(container), m_entry(std::move(entry)), m_list(std::move(list)),
      m_scaffold(new AppScaffold(QString(), nullptr)), m_modes(new QStackedWidget), m_content(new QWidget),
      m_client(new AppText(QString(), AppTextVariant::title)), m_heading(new AppText), m_itemRows(new QVBoxLayout),
      m_signer(new AppFormTextField), m_notes(new AppMultiLineField), m_customer(new SignatureController(this)),
      m_employee(new SignatureController(this)), m_customerPad(new SignaturePad(m_customer)),
      m_employeePad(new SignaturePad(m_employee)), m_customerLabel(new AppText), m_employeeLabel(new AppText),
      m_clearCustomer(planoConfirmClearButton()), m_clearEmployee(planoConfirmClearButton()),
      m_send(new AppPrimaryButton), m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("PlanoTimeConfirmPage"));
    DebugName::set(this, QStringLiteral("PlanoTimeConfirmPage"));
    m_signer->setObjectName(QStringLiteral("signerField"));
    m_notes->setObjectName(QStringLiteral("notesField"));
    m_customerPad->setObjectName(QStringLiteral("customerSignature"));
    m_employeePad->setObjectName(QStringLiteral("employeeSignature"));
    m_clearCustomer->setObjectName(QStringLiteral("clearCustomerSignature"));
    m_clearEmployee->setObjectName(QStringLiteral("clearEmployeeSignature"));
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_notes->setLineRange(2, 4);
    m_client->setWordWrap(true);

    auto *services = new QWidget;
    auto *servicesLayout = new QVBoxLayout(services);
    servicesLayout->setContentsMargins(0, 0, 0, 0);
    servicesLayout->setSpacing(8);
    servicesLayout->addWidget(m_client);
    servicesLayout->addWidget(m_heading);
    m_itemRows->setContentsMargins(0, 0, 0, 0);
    m_itemRows->setSpacing(10);
    servicesLayout->addLayout(m_itemRows);

    auto *extra = new QWidget;
    auto *extraLayout = new QVBoxLayout(extra);
    extraLayout->setContentsMargins(0, 0, 0, 0);
    extraLayout->setSpacing(12);
    extraLayout->addWidget(m_signer);
    extraLayout->addWidget(m_notes);

    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The order of m_sections matters because retranslate titles entries 0 to 3 by index. That
    // order is services, additional information, customer signature, then employee signature, with
    // buildSignatureSection appending the last two.
    for (QWidget *body : {services, extra})
        column->addWidget(m_sections.emplace_back(new AppContainerWithTitle(QString(), body)));
    column->addWidget(buildSignatureSection(m_customerLabel, m_clearCustomer, m_customerPad));
    column->addWidget(buildSignatureSection(m_employeeLabel, m_clearEmployee, m_employeePad));
    column->addStretch(1);
    QScrollArea *scroll = leftAlignedScroll(m_content);

    // Index 0 is the spinner and index 1 the scrolling form; load switches to 1.
    m_modes->addWidget(new AppLoading);
    m_modes->addWidget(scroll);
    m_scaffold->setBody(m_modes);
    m_bar = new AppBottomActionBar({m_send, m_cancel}, 0.5);
    // The bar stays hidden until load finishes, so nothing can be sent before the items are known.
    m_bar->hide();
    m_scaffold->setBottomBar(m_bar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);
    connect(m_cancel, &QPushButton::clicked, this, &Page::dismiss);
    // send is started detached; its own checks ignore clicks while loading or already sending.
    connect(m_send, &QPushButton::clicked, this, [this] { startDetached(send(), QStringLiteral("planotime:send proof")); });
    connect(m_clearCustomer, &QToolButton::clicked, m_customer, &SignatureController::clear);
    connect(m_clearEmployee, &QToolButton::clicked, m_employee, &SignatureController::clear);
    setFocusProxy(m_signer);

    retranslateWith(this, [this] { retranslate(); });
    // load runs detached, so the constructor returns with the spinner showing.
    startDetached(load(), QStringLiteral("planotime:load proof"));
}

QWidget *PlanoTimeConfirmPage::buildSignatureSection(QLabel *label, QToolButton *clear, QWidget *pad) {
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->addWidget(label, 1);
    row->addWidget(clear);
    layout->addLayout(row);
    layout->addWidget(pad);
    auto *section = new AppContainerWithTitle(QString(), body);
    // Appending here gives the signature sections indexes 2 and 3 in m_sections.
    m_sections << section;
    return section;
}

QCoro::Task<> PlanoTimeConfirmPage::load() {
    // The page may close while the config is read; the guard turns false then, and nothing on the
    // page is touched.
    ObjectGuard guard(this);
    bool groupByCcmItem = false;
    try {
        auto reading = m_container.read(configStoreProvider.future());
        const ConfigStore config = co_await reading;
        // Only the value "groupbyccmitem" switches grouping. Any other value, including the
        // default returned for a missing key, groups by client.
        groupByCcmItem = config.getString(QStringLiteral("zr.zrwkp.planotime.confirmationreportmode"),
                                          QStringLiteral("groupbyclient")) == QLatin1String("groupbyccmitem");
    } catch (...) {
        // Without the configuration the proof groups by client, as the server does by default.
    }
    if (!guard)
        co_return;
    m_items = PlanoTimeService::confirmationItems(m_list, m_entry, groupByCcmItem);
    // From here on, send, mayLeave and retranslate treat the page as loaded.
    m_loading = false;
    showItems();
    m_modes->setCurrentIndex(1);
    m_bar->show();
    m_signer->setFocus(Qt::OtherFocusReason);
}

void PlanoTimeConfirmPage::showItems() {
    // All rows are removed and rebuilt, so a language change redoes the translated prefixes.
    while (QLayoutItem *item = m_itemRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_items.isEmpty()) {
        // The placeholder is a single label added directly as a row, not a block; itemTexts
        // handles that shape.
        m_itemRows->addWidget(new AppText(tr("No services available for confirmation."), AppTextVariant::light));
        return;
    }
    for (const ReportPersonDetail &entry : m_items) {
        auto *block = new QWidget;
        auto *lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto *first = new AppText(planoConfirmItemLine(entry));
        QFont strong = first->font();
        strong.setWeight(QFont::DemiBold);
        first->setFont(strong);
        lines->addWidget(first);
        // Group names and descriptions that are empty or whitespace only are left out.
        if (!entry.personGroupName.trimmed().isEmpty())
            lines->addWidget(new AppText(tr("Service: ") + entry.personGroupName, AppTextVariant::light));
        if (!entry.description.trimmed().isEmpty()) {
            auto *description = new AppText(entry.description, AppTextVariant::light);
            description->setWordWrap(true);
            lines->addWidget(description);
        }
        m_itemRows->addWidget(block);
    }
}

// Returns one string per row, with its label texts joined by newlines. A row that is itself a
// QLabel contributes its own text, and any child labels follow.
QStringList PlanoTimeConfirmPage::itemTexts() const {
    QStringList texts;
    for (int i = 0; i < m_itemRows->count(); ++i) {
        QWidget *block = m_itemRows->itemAt(i)->widget();
        if (!block)
            continue;
        QStringList lines;
        if (const auto *single = qobject_cast<QLabel *>(block))
            lines << single->text();
        for (const QLabel *label : block->findChildren<QLabel *>())
            lines << label->text();
        texts << lines.join(QLatin1Char('\n'));
    }
    return texts;
}

// Reuses the entry's existing signature guid when there is one. Otherwise it generates a guid on
// the first call and keeps it, so a retry after a failed send reuses the same guid.
QString PlanoTimeConfirmPage::proofGuid() {
    if (!m_entry.signatureGuid.isEmpty())
        return m_entry.signatureGuid;
    if (m_newGuid.isEmpty())
        m_newGuid = generateUuidV4();
    return m_newGuid;
}

QCoro::Task<> PlanoTimeConfirmPage::send() {
    // Clicks are ignored before the items are loaded and while a send is running.
    if (m_loading || m_sending)
        co_return;
    setSending(true);
    ObjectGuard guard(this);
    TransferConfirmationReport report;
    report.guid = proofGuid();
    report.signatureName = m_signer->text();
    report.specialInfo = m_notes->text();
    // Only the guids of the loaded items go into the report.
    for (const ReportPersonDetail &entry : m_items)
        report.reportPersonDetailsGuids << entry.guid;
    bool sent = false;
    try {
        // An empty pad still renders a white image; the server is sent no signature then.
        if (!m_customer->isEmpty()) {
            auto capturing = m_customer->toPngBytes();
            const std::optional<QByteArray> png = co_await capturing;
            // A capture that yields no bytes sends an empty string instead of failing the send.
            report.signatureData = png ? QString::fromLatin1(png->toBase64()) : QString();
        }
        // The page may have closed while the first pad was captured; the second capture is then
        // skipped.
        if (guard && !m_employee->isEmpty()) {
            auto capturing = m_employee->toPngBytes();
            const std::optional<QByteArray> png = co_await capturing;
            report.signatureDataStaff = png ? QString::fromLatin1(png->toBase64()) : QString();
        }
        if (!guard)
            co_return;
        // The date is taken just before sending, after both signatures are captured.
        report.signatureDate = Clock::now();
        auto sending = m_container.read(planoTimeServiceProvider)->setConfirmationReport(report);
        co_await sending;
        sent = true;
    } catch (...) {
        // Every failure, whatever its type, ends in the same message below.
        sent = false;
    }
    if (!guard)
        co_return;
    if (sent) {
        // m_sending is cleared before closing because mayLeave refuses while it is set.
        // close(true) reports a saved proof.
        m_sending = false;
        close(true);
        co_return;
    }
    setSending(false);
    AppSnackbar::show(this, tr("Error creating the proof of activity."));
}

void PlanoTimeConfirmPage::setSending(bool sending) {
    m_sending = sending;
    m_send->setBusy(sending);
    // Disabling the content blocks edits to the fields and pads during the send.
    m_content->setEnabled(!sending);
}

QCoro::Task<bool> PlanoTimeConfirmPage::mayLeave() {
    // Nothing has been entered while loading, so leaving needs no question.
    if (m_loading)
        co_return true;
    // A send that ends after the page left could not tell the opener to reload.
    if (m_sending)
        co_return false;
    ConfirmOptions options;
    options.title = tr("Proof of Activity");
    auto asking =
        AppDialog::confirm(this, tr("Do you really want to cancel the creation of the activity report?"), options);
    const bool leave = co_await asking;
    co_return leave;
}

void PlanoTimeConfirmPage::retranslate() {
    m_scaffold->titleBar()->setTitle(tr("Proof of Activity"));
    const QString back = tr("Back");
    m_back->setAccessibleName(back);
    m_back->setToolTip(back);
    DebugName::set(m_back, debugLabel("IconButton", back));
    m_sections.at(0)->setTitle(tr("Services"));
    m_sections.at(1)->setTitle(tr("Additional Information"));
    m_sections.at(2)->setTitle(tr("Signature of client"));
    m_sections.at(3)->setTitle(tr("Technician’s signature"));
    m_client->setText(clientAndLocationNameLine(m_entry));
    m_heading->setText(tr("Confirmed services"));
    const QString signer = tr("Name (signer)");
    m_signer->setDecoration(appFieldDecoration(signer));
    m_signer->setAccessibleName(signer);
    m_notes->setLabel(tr("Special notes"));
    m_notes->setAccessibleName(tr("Special notes"));
    m_customerLabel->setText(tr("Customer signature"));
    m_employeeLabel->setText(tr("Employee signature"));
    m_customerPad->setAccessibleName(tr("Customer signature"));
    m_employeePad->setAccessibleName(tr("Employee signature"));
    for (QToolButton *clear : {m_clearCustomer, m_clearEmployee}) {
        clear->setText(tr("Delete"));
        clear->setAccessibleName(tr("Delete"));
    }
    m_clearCustomer->setToolTip(tr("Delete the customer signature"));
    m_clearEmployee->setToolTip(tr("Delete the employee signature"));
    m_send->setLabel(tr("Send proof of activity"));
    m_cancel->setLabel(tr("Cancel"));
    DebugName::set(m_send, debugLabel("AppPrimaryButton", m_send->label()));
    DebugName::set(m_cancel, debugLabel("AppSecondaryButton", m_cancel->text()));
    // Before loading finishes there are no rows to redo; load builds them.
    if (!m_loading)
        showItems();
}

void PlanoTimeConfirmPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    // Above 1400 pixels the form is capped at half the width. At 1600 it is at most 800 wide,
    // while at exactly 1400 it is unlimited.
    m_content->setMaximumWidth(width() > planoConfirmWideWidth ? width() / 2 : QWIDGETSIZE_MAX);
}
