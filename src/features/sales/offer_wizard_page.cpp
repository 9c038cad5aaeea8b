/*
 * A page that creates a framework offer for one contact. It loads the offer templates and the
 * contact's persons, lets the user pick a template and an optional contact person and edit the
 * title and prices, then sends an OfferRequest. A stacked widget switches between a spinner, a
 * failure message and the scrolling form. Loading, picking and sending run as detached coroutines
 * that check whether the page still exists after each suspension. m_positions and m_rows are kept
 * index-aligned.
 */
#include "features/sales/offer_wizard_page.h"

#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "features/records/failure_text.h"
#include "features/sales/offer_picker_field.h"
#include "features/sales/offer_position_row.h"
#include "features/sales/price_entry.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "models/offer_request.h"
#include "models/uuid.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "platform/xml/xml_builder.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Above this width the form keeps to the left three fifths.
constexpr int kOfferWizardWideFrom = 1400;
// The same share is passed to the bottom bar. At 2000 px wide the form is capped at 1200 px; at
// 1400 px or less it has no limit.
constexpr qreal kOfferWizardWideShare = 0.6;

// What a request carries apart from its GUID: two sends with the same signature are the same offer.
QString offerWizardSignature(OfferRequest request) {
    // The GUID is cleared first, so two requests that differ only in their GUID produce the same
    // signature. Taking the request by value leaves the caller's copy intact.
    request.guid.clear();
    XmlBuilder builder;
    request.buildInto(builder);
    return builder.toString();
}

} // namespace

OfferWizardPage::OfferWizardPage(ProviderContainer &container, Contact contact, QWidget *parent)
    : Page(parent), m_container(container), m_contact(std::move(contact)), m_state(new QStackedWidget),
      m_spinner(new AppLoading), m_failure(new AppMessage), m_scroll(new QScrollArea), m_form(new QWidget),
      m_templateHeading(new AppText(QString(), AppTextVariant::title)), m_templatePicker(new OfferPickerField),
      m_basicHeading(new AppText(QString(), AppTextVariant::title)), m_title(new AppFormTextField),
      m_salesContact(new AppFormTextField), m_personPicker(new OfferPickerField), m_clearPerson(new QToolButton),
      m_positionsHeading(new AppText(QString(), AppTextVariant::title)), m_noPositions(new AppMessage),
      m_rowsLayout(new QVBoxLayout), m_ok(new AppPrimaryButton(QStringLiteral("OK"))),
      m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("OfferWizardPage"));
    m_templatePicker->setObjectName(QStringLiteral("offerTemplatePicker"));
    m_title->setObjectName(QStringLiteral("offerTitle"));
    m_salesContact->setObjectName(QStringLiteral("offerSalesContact"));
    m_personPicker->setObjectName(QStringLiteral("offerPersonPicker"));
    m_salesContact->setReadOnly(true);
    m_salesContact->setFocusPolicy(Qt::NoFocus);
    m_salesContact->setText(m_contact.contactName.trimmed().isEmpty() ? m_contact.fullName()
                                                                      : m_contact.contactName);
    m_clearPerson->setIcon(MaterialIcons::close.icon(BrantelColors::iconGrey));
    m_clearPerson->setAutoRaise(true);
    m_clearPerson->setFocusPolicy(Qt::StrongFocus);
    m_clearPerson->hide();

    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(16, 16, 16, 16);
    form->setSpacing(12);
    form->addWidget(m_templateHeading);
    form->addWidget(m_templatePicker);
    form->addSpacing(8);
    form->addWidget(m_basicHeading);
    form->addWidget(m_title);
    form->addWidget(m_salesContact);
    auto *person = new QHBoxLayout;
    person->setSpacing(6);
    person->addWidget(m_personPicker, 1);
    person->addWidget(m_clearPerson);
    form->addLayout(person);
    form->addSpacing(8);
    form->addWidget(m_positionsHeading);
    m_rowsLayout->setSpacing(0);
    form->addLayout(m_rowsLayout);
    form->addWidget(m_noPositions);
    placeInSalesPageScroll(m_scroll, m_form, 0);
    m_state->addWidget(m_spinner);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_scroll);

    m_scaffold = buildSalesPageFrame(this, m_state).scaffold;
    // OK and Cancel sit in a bottom bar that stays hidden until loading succeeds, so nothing can
    // be submitted from the spinner or the failure view.
    m_bottomBar = new AppBottomActionBar({m_ok, m_cancel}, kOfferWizardWideShare);
    m_scaffold->setBottomBar(m_bottomBar);
    m_bottomBar->hide();

    // Each lambda starts its coroutine and returns at once. The coroutines themselves guard
    // against the page going away.
    connect(m_templatePicker, &QAbstractButton::clicked, this,
            [this] { startDetached(chooseTemplate(), QStringLiteral("OfferWizardPage")); });
    connect(m_personPicker, &QAbstractButton::clicked, this,
            [this] { startDetached(choosePerson(), QStringLiteral("OfferWizardPage")); });
    connect(m_clearPerson, &QToolButton::clicked, this, [this] { selectPerson(std::nullopt); });
    connect(m_ok, &QPushButton::clicked, this, [this] { startDetached(submit(), QStringLiteral("OfferWizardPage")); });
    // Cancel is ignored while a send runs, so the button cannot leave the page in the middle of a
    // send.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_submitting)
            dismiss();
    });
    setFocusProxy(m_templatePicker);
    retranslateWith(this, [this] { retranslate(); });
    m_state->setCurrentWidget(m_spinner);
    startDetached(load(), QStringLiteral("OfferWizardPage"));
}

void OfferWizardPage::retranslate() {
    m_scaffold->titleBar()->setTitle(tr("Offer assistant for framework offers"));
    m_templateHeading->setText(tr("Offer Template"));
    m_templatePicker->setLabel(tr("Please select an offer template"));
    m_basicHeading->setText(tr("Basic Data"));
    m_title->setDecoration(appFieldDecoration(tr("Offer Title")));
    m_salesContact->setDecoration(appFieldDecoration(tr("Sales contact")));
    m_personPicker->setLabel(tr("Contact person"));
    const QString clear = tr("Remove contact person");
    m_clearPerson->setAccessibleName(clear);
    m_clearPerson->setToolTip(clear);
    DebugName::set(m_clearPerson, debugLabel("IconButton", clear));
    m_noPositions->setText(tr("No entries found"));
    m_cancel->setLabel(tr("Cancel"));
    updatePositionsHeading();
}

// The two fetches run one after the other. Templates and persons are stored only after both
// succeed, so a failure in either leaves both lists empty and stores a message instead.
QCoro::Task<> OfferWizardPage::load() {
    // The guard is checked after each co_await because the page may be deleted while a request is
    // pending. Touching members after that would use freed memory.
    const ObjectGuard guard(this);
    const std::shared_ptr<OfferTemplateService> templates = m_container.read(offerTemplateServiceProvider);
    const std::shared_ptr<ContactService> contacts = m_container.read(contactServiceProvider);
    const QString parent = m_contact.guid;
    try {
        OfferTemplateList list = co_await templates->getOfferTemplateList();
        if (!guard)
            co_return;
        ContactListOptions options;
        options.parentContactGuid = parent;
        options.onlyPersons = 1;
        const ContactList persons = co_await contacts->getContactList(options);
        if (!guard)
            co_return;
        // stable_sort keeps the server's order among templates with equal titles. QString's
        // operator< compares code units, so "Zeta" sorts before "alpha".
        std::stable_sort(list.templates.begin(), list.templates.end(),
                         [](const OfferTemplate &a, const OfferTemplate &b) { return a.title < b.title; });
        m_templates = list.templates;
        for (const Contact &person : persons.contacts) {
            if (!person.isOrganization())
                m_persons.append(person);
        }
    } catch (...) {
        if (!guard)
            co_return;
        m_loadError = failureText(std::current_exception());
    }
    m_loading = false;
    showLoaded();
}

void OfferWizardPage::showLoaded() {
    // A load error replaces the whole form, and the bottom bar stays hidden.
    if (!m_loadError.isEmpty()) {
        m_failure->setText(m_loadError);
        m_state->setCurrentWidget(m_failure);
        return;
    }
    m_state->setCurrentWidget(m_scroll);
    m_bottomBar->show();
    // The first template after load's sort is preselected. Without templates the rows are still
    // rebuilt, so the heading reads "Positions (0)" and "No entries found" shows.
    if (!m_templates.isEmpty())
        selectTemplate(0);
    else
        rebuildRows();
    selectPerson(std::nullopt);
    if (isVisible())
        m_templatePicker->setFocus(Qt::OtherFocusReason);
}

void OfferWizardPage::selectTemplate(int index) {
    if (index < 0 || index >= m_templates.size())
        return;
    m_selectedTemplate = index;
    const OfferTemplate &chosen = m_templates.at(index);
    m_templatePicker->setValue(chosen.title);
    // Choosing a template overwrites the title field and replaces all positions, dropping any
    // prices typed for the previous template.
    m_title->setText(chosen.title);
    m_positions = chosen.jobPositions;
    rebuildRows();
}

void OfferWizardPage::selectPerson(std::optional<int> index) {
    if (index && (*index < 0 || *index >= m_persons.size()))
        return;
    m_selectedPerson = index;
    m_personPicker->setValue(index ? m_persons.at(*index).fullName() : QString());
    // Focus is read before hiding, because hiding the focused clear button would move focus
    // elsewhere. It is handed to the picker instead.
    const bool hadFocus = m_clearPerson->hasFocus();
    m_clearPerson->setVisible(index.has_value());
    if (hadFocus && !index)
        m_personPicker->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> OfferWizardPage::chooseTemplate() {
    // Does nothing without templates or while a send runs.
    if (m_templates.isEmpty() || m_submitting)
        co_return;
    AppActionGroup actions;
    // The actions may run after the page is gone, so they hold a QPointer and check it. Picking
    // the current template again is skipped, so its edited title and prices survive.
    QPointer<OfferWizardPage> self(this);
    for (int i = 0; i < m_templates.size(); ++i) {
        actions.append({m_templates.at(i).title, MaterialIcons::description, [self, i] {
                            if (self && self->m_selectedTemplate != i)
                                self->selectTemplate(i);
                        }});
    }
    co_await AppActionSheet::show(this, actions, tr("Offer Template"));
}

QCoro::Task<> OfferWizardPage::choosePerson() {
    if (m_persons.isEmpty() || m_submitting)
        co_return;
    AppActionGroup actions;
    QPointer<OfferWizardPage> self(this);
    for (int i = 0; i < m_persons.size(); ++i) {
        actions.append({m_persons.at(i).fullName(), MaterialIcons::person, [self, i] {
                            if (self)
                                self->selectPerson(i);
                        }});
    }
    co_await AppActionSheet::show(this, actions, tr("Contact person"));
}

void OfferWizardPage::rebuildRows() {
    // Deleting the old rows also removes their connections, so their lambdas never run again.
    for (OfferPositionRow *row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    for (const JobPosition &position : std::as_const(m_positions)) {
        auto *row = new OfferPositionRow(position);
        // Each lambda captures the row, not its index, and looks the index up on every call,
        // because removing a row shifts the indices of the rows after it.
        connect(row, &OfferPositionRow::priceEdited, this, [this, row](const QString &text) { editPrice(row, text); });
        connect(row, &OfferPositionRow::removeRequested, this, [this, row] {
            const qsizetype index = m_rows.indexOf(row);
            if (index >= 0)
                removePosition(int(index));
        });
        m_rowsLayout->addWidget(row);
        m_rows.append(row);
    }
    // Prices are formatted only after all rows exist, because reformatPrices pairs m_rows and
    // m_positions by index.
    reformatPrices();
    updatePositionsHeading();
    updateTabOrder();
}

void OfferWizardPage::reformatPrices() {
    // Only fields whose text differs: setting a text lays the field out again, and an offer
    // may hold hundreds of positions.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        AppFormTextField *field = m_rows.at(i)->priceField();
        const QString formatted = displayedPrice(m_positions.at(i).value1);
        if (field->text() != formatted)
            field->setText(formatted);
    }
}

void OfferWizardPage::editPrice(OfferPositionRow *row, const QString &text) {
    const qsizetype index = m_rows.indexOf(row);
    if (index < 0)
        return;
    // Only the stored value changes; the field keeps the text as typed until the next reformat,
    // for example after a row is removed.
    m_positions[index] = m_positions.at(index).copyWithValue1(normalisedPrice(text));
}

void OfferWizardPage::removePosition(int index) {
    if (index < 0 || index >= m_rows.size() || m_submitting)
        return;
    // The row and its position are removed at the same index, which keeps the two lists aligned.
    OfferPositionRow *row = m_rows.takeAt(index);
    m_positions.removeAt(index);
    // deleteLater defers the deletion to the event loop, because this call can come from the row's
    // own button click, which is still on the stack.
    row->hide();
    row->deleteLater();
    reformatPrices();
    // Focus then goes to the row that took the removed row's place, else to the row before it,
    // else to Cancel. Removing the last of three rows focuses the second row's price.
    updatePositionsHeading();
    // The tab order stays as it was: the hidden row is skipped and leaves the chain when deleted.
    if (index < m_rows.size())
        m_rows.at(index)->priceField()->setFocus(Qt::TabFocusReason);
    else if (index > 0)
        m_rows.at(index - 1)->priceField()->setFocus(Qt::TabFocusReason);
    else
        m_cancel->setFocus(Qt::TabFocusReason);
}

void OfferWizardPage::updatePositionsHeading() {
    m_positionsHeading->setText(tr("Positions") + QStringLiteral(" (%1)").arg(m_positions.size()));
    m_noPositions->setVisible(m_positions.isEmpty());
    // OK is enabled once a template is chosen, and also while it shows busy during a send.
    m_ok->setEnabled(m_selectedTemplate.has_value() || m_ok->isBusy());
}

void OfferWizardPage::updateTabOrder() {
    // Links each widget to the next, so Tab walks the fields, then each row's price and delete
    // button, then OK and Cancel. Hidden widgets such as the clear button are skipped by Qt.
    QList<QWidget *> chain{m_templatePicker, m_title, m_personPicker, m_clearPerson};
    for (OfferPositionRow *row : std::as_const(m_rows)) {
        chain.append(row->priceField());
        chain.append(row->deleteButton());
    }
    chain.append(m_ok);
    chain.append(m_cancel);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void OfferWizardPage::setSubmitting(bool submitting) {
    m_submitting = submitting;
    // Disabling the form blocks edits and pickers during a send. OK is not disabled; it shows
    // busy, and submit returns early instead.
    m_form->setEnabled(!submitting);
    m_cancel->setEnabled(!submitting);
    m_ok->setBusy(submitting);
}

QCoro::Task<bool> OfferWizardPage::mayLeave() {
    // Leaving is refused during a send. Otherwise the user must confirm, even when nothing was
    // changed.
    if (m_submitting)
        co_return false;
    ConfirmOptions options;
    options.title = tr("Cancel creation");
    co_return co_await AppDialog::confirm(
        this, tr("Do you really want to cancel the creation? Any changes you made will be lost."), options);
}

QCoro::Task<> OfferWizardPage::submit() {
    if (m_submitting || m_loading || !m_selectedTemplate)
        co_return;
    QWidget *focused = QApplication::focusWidget();
    // Focus is remembered only when it lies inside this page. It is held in a QPointer because
    // that widget may be deleted by the time a send fails.
    const QPointer<QWidget> restoreFocus = isAncestorOf(focused) ? focused : nullptr;
    setSubmitting(true);
    const QString title = m_title->text().trimmed();
    // A blank title falls back to the chosen template's title. The person GUID is empty when no
    // person is chosen.
    OfferRequest request{.clientGuid = m_contact.guid,
                         .clientPersonGuid = m_selectedPerson ? m_persons.at(*m_selectedPerson).guid : QString(),
                         .title = title.isEmpty() ? m_templates.at(*m_selectedTemplate).title : title,
                         .jobPositions = m_positions};
    const QString signature = offerWizardSignature(request);
    // A new GUID is made only for the first send or for changed content. An unchanged resend after
    // a failure carries the same GUID as before.
    if (m_requestGuid.isEmpty() || signature != m_lastSent)
        m_requestGuid = generateUuidV4();
    m_lastSent = signature;
    request.guid = m_requestGuid;

    const ObjectGuard guard(this);
    // The container, the contact GUID and the service are held in locals before suspending, so the
    // invalidation after co_await does not touch the page.
    ProviderContainer &container = m_container;
    const QString contactGuid = m_contact.guid;
    const std::shared_ptr<OfferTemplateService> service = container.read(offerTemplateServiceProvider);
    std::exception_ptr failure;
    try {
        co_await service->setOfferRequest(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // The offer lists go stale whether or not this page is still there.
        container.invalidate(contactOffersProvider(contactGuid));
        container.invalidate(salesOffersProvider);
    }
    if (!guard)
        co_return;
    if (failure) {
        setSubmitting(false);
        if (restoreFocus)
            restoreFocus->setFocus(Qt::OtherFocusReason);
        AppSnackbar::show(this, tr("Save failed.") + QStringLiteral(": ") + failureText(failure),
                          AppSnackbar::longDuration);
        co_return;
    }
    // On success the page waits for the info dialog to close before closing itself. The guard is
    // checked again because the dialog suspends too.
    co_await AppDialog::info(this, tr("Info"),
                             tr("The framework offer has been created and forwarded to the central system for "
                                "further processing"));
    if (guard)
        close(true);
}

void OfferWizardPage::keyPressEvent(QKeyEvent *event) {
    // Fields leave Enter to the page; only Ctrl+Enter submits.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        if (!m_loading && m_loadError.isEmpty())
            startDetached(submit(), QStringLiteral("OfferWizardPage"));
        // Ctrl+Enter is consumed even while loading or after a load error, so Page never receives
        // it.
        return;
    }
    Page::keyPressEvent(event);
}

void OfferWizardPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    const int width = event->size().width();
    // Above 1400 px the form is capped at 60 percent of the width; at or below it the cap is
    // lifted again.
    m_form->setMaximumWidth(width > kOfferWizardWideFrom ? int(width * kOfferWizardWideShare) : QWIDGETSIZE_MAX);
}
