/*
 * A page for one activity. It shows a read view or an edit form in the stack m_modes, and a
 * loading view while it reloads. The constructor builds the frame, title bar and shortcuts,
 * watches the offered categories, shows the opener's copy and, for a stored activity, reloads it.
 * apply rebuilds both views from an activity. showMode chooses the visible view and adds or
 * removes the Save/Cancel bar. Edits live in members set by the pickers; save builds an Activity
 * from them, stores it, invalidates the dependent providers and closes. Each coroutine checks an
 * ObjectGuard after an await, because the page may be gone by then.
 */
#include "features/activities/activity_detail_page.h"

#include "data/activity_providers.h"
#include "data/calendar_providers.h"
#include "features/activities/activity_picker_field.h"
#include "features/activities/activity_read_view.h"
#include "features/activities/activity_type_header.h"
#include "features/login/auth_controller.h"
#include "features/records/activity_texts_display.h"
#include "features/records/failure_text.h"
#include "infrastructure/utils/activity_texts.h"
#include "infrastructure/utils/rich_text_codec.h"
#include "l10n/l10n.h"
#include "models/clock.h"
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
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/field_decoration.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_editor.h"
#include "ui_kit/rich_text/rich_text_input.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Beyond this width the content keeps to the left three fifths.
constexpr int activityPageWideWidth = 1400;
// The margin around both the read and edit content.
constexpr int activityPageMargin = 12;

// Content follows the scroll area's width and never scrolls sideways, so wide content has to fit
// that width.
QScrollArea *activityPageScroll(QWidget *content) {
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

// Two widgets of equal stretch in one row, used for a date field beside its time field.
QWidget *activityPagePair(QWidget *left, QWidget *right) {
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return pair;
}

} // namespace

// An empty guid marks a new activity, which opens straight in edit mode.
ActivityDetailPage::ActivityDetailPage(ProviderContainer &container, Activity activity, QWidget *parent)
    : Page(parent), m_container(container), m_activity(std::move(activity)), m_isNew(m_activity.guid.isEmpty()),
      m_editing(m_isNew), m_modes(new QStackedWidget), m_loadingView(new AppLoading) {
    setObjectName(QStringLiteral("ActivityDetailPage"));
    DebugName::set(this, QStringLiteral("ActivityDetailPage"));
    m_frame = new QWidget;
    auto *frameRow = new QHBoxLayout(m_frame);
    frameRow->setContentsMargins(0, 0, 0, 0);
    frameRow->addWidget(m_modes, 1);
    // The zero stretch takes the leftover width once resizeEvent caps the stack's width.
    frameRow->addStretch(0);
    // The loading view enters the stack first; both activity views are added by apply.
    m_modes->addWidget(m_loadingView);
    m_scaffold = new AppScaffold(QString(), m_frame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);

    QToolButton *back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    connect(back, &QToolButton::clicked, this, &Page::dismiss);
    m_editButton = m_scaffold->titleBar()->addActionButton(MaterialIcons::edit, QString());
    connect(m_editButton, &QToolButton::clicked, this, &ActivityDetailPage::startEditing);
    auto *editKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    // Ctrl+E obeys the same conditions as the Edit button: not editing, not loading, and editable.
    connect(editKey, &QShortcut::activated, this, [this] {
        if (m_editButton->isVisible())
            startEditing();
    });
    auto *saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, this, [this] {
        // Ctrl+S does nothing outside edit mode or while a save is running.
        if (m_editing && !m_saving)
            startDetached(save(), QStringLiteral("ActivityDetailPage.save"));
    });

    retranslateWith(this, [this, back] {
        m_scaffold->titleBar()->setTitle(activityTypeName(m_activity.activityType));
        back->setAccessibleName(tr("Back"));
        back->setToolTip(tr("Back"));
        m_editButton->setAccessibleName(tr("Edit"));
        m_editButton->setToolTip(tr("Edit"));
        DebugName::set(m_editButton, debugLabel("IconButton", tr("Edit")));
    });

    // Only categories for this activity's type are offered. While the categories are loading, or
    // when they failed, the list is empty and the category row is hidden.
    m_container.watch(this, activityCategoriesProvider, [this](const AsyncValue<ActivityCategoryList> &categories) {
        const ActivityCategoryList *list = categories.valueOrNull();
        m_offeredCategories = list ? list->forActivity(m_activity.activityType.key) : QList<ActivityCategory>();
        updateCategoryRow();
    });

    // The opener's copy is shown until the reload replaces it.
    apply(m_activity);
    if (!m_isNew)
        startDetached(reload(), QStringLiteral("ActivityDetailPage.reload"));
    showMode();
    // A new activity is there to be written: the first input takes the keys at once.
    if (m_isNew)
        QTimer::singleShot(0, this, [this] { focusFirstInput(); });
}

// Focus goes to the subject when the type has one, otherwise to the plain text, otherwise to the
// rich editor.
void ActivityDetailPage::focusFirstInput() {
    if (m_subject)
        m_subject->setFocus(Qt::OtherFocusReason);
    else if (m_plainText)
        m_plainText->editor()->setFocus(Qt::OtherFocusReason);
    else if (m_richEditor)
        m_richEditor->setFocus(Qt::OtherFocusReason);
}

ActivityDetailPage::~ActivityDetailPage() {
    // The editor shows the controller's document: it goes first.
    delete m_editView;
}

QPushButton *ActivityDetailPage::delegateButton() const { return m_delegate; }

bool ActivityDetailPage::mayEdit() const {
    // New activities may always be edited; stored ones only by their owner.
    return m_isNew || isOwnedByCurrentUser(m_activity, m_container.read(authControllerProvider).user);
}

void ActivityDetailPage::apply(const Activity &activity) {
    // Both views are rebuilt. m_richEditor is cleared because it belonged to the deleted edit
    // view.
    delete m_readView;
    delete m_editView;
    m_richEditor = nullptr;
    m_start = activity.date1Value();
    // The edit state starts again from the given activity, so a cancel throws away picked dates,
    // owner and category.
    m_end = activity.date2Value();
    m_owner = activity.owner;
    m_category = activity.activityCategory;
    if (activityHasRichText(activity)) {
        m_richController = std::make_unique<RichTextEditingController>();
        m_richController->fromRuns(mimeToRuns(activity.text));
        m_richController->setAlign(mimeToAlign(activity.text));
        // Cleared so that loading the body cannot be undone in the editor.
        m_richController->document()->clearUndoRedoStacks();
        // Compared with what the editor made of the body, so that a body the editor normalises
        // (a CR) still counts as untouched and is stored as it came.
        m_loadedRuns = m_richController->runs();
        m_loadedAlign = m_richController->align();
    } else {
        m_richController.reset();
    }
    // A fresh read view is added to the stack; showMode decides whether it is shown.
    auto *read = activityPageScroll(new ActivityReadView(activity));
    read->widget()->layout()->setContentsMargins(activityPageMargin, activityPageMargin, activityPageMargin,
                                                 activityPageMargin);
    m_readView = read;
    m_modes->addWidget(read);
    buildEditView();
}

void ActivityDetailPage::buildEditView() {
    const Activity &activity = m_activity;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(activityPageMargin, activityPageMargin, activityPageMargin, activityPageMargin);
    column->setSpacing(12);

    auto *details = new QWidget;
    auto *detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(12);
    detailColumn->addWidget(new ActivityTypeHeader(activity));

    // The whole row is hidden by updateCategoryRow while no category is offered.
    m_categoryRow = new QWidget;
    auto *categoryLayout = new QHBoxLayout(m_categoryRow);
    categoryLayout->setContentsMargins(0, 0, 0, 0);
    categoryLayout->setSpacing(4);
    m_categoryField = new ActivityPickerField(QString(), MaterialIcons::arrow_drop_down);
    m_categoryClear = new QToolButton;
    m_categoryClear->setIcon(MaterialIcons::clear.icon(BrantelColors::iconGrey));
    categoryLayout->addWidget(m_categoryField, 1);
    categoryLayout->addWidget(m_categoryClear);
    detailColumn->addWidget(m_categoryRow);
    connect(m_categoryField, &QAbstractButton::clicked, this,
            [this] { startDetached(pickCategory(), QStringLiteral("ActivityDetailPage.category")); });
    // The clear button sets noActivityCategory, which updateFields shows as "—".
    connect(m_categoryClear, &QToolButton::clicked, this, [this] { setCategory(noActivityCategory); });

    // Reset before the check, so that focus, retranslation and the tab order skip a subject field
    // the type lacks.
    m_subject = nullptr;
    if (activity.hasSubject()) {
        m_subject = new AppFormTextField;
        m_subject->setObjectName(QStringLiteral("activitySubjectInput"));
        m_subject->setText(activity.subject);
        detailColumn->addWidget(m_subject);
    }

    auto *ownerRow = new QWidget;
    auto *ownerLayout = new QHBoxLayout(ownerRow);
    ownerLayout->setContentsMargins(0, 0, 0, 0);
    ownerLayout->setSpacing(12);
    m_responsible = new AppFormTextField;
    // Read-only and out of the focus chain; only the Delegate picker changes the owner.
    m_responsible->setReadOnly(true);
    m_responsible->setFocusPolicy(Qt::NoFocus);
    m_delegate = new AppPrimaryButton;
    m_delegate->setFixedSize(130, 46);
    ownerLayout->addWidget(m_responsible, 1);
    ownerLayout->addWidget(m_delegate, 0, Qt::AlignBottom);
    detailColumn->addWidget(ownerRow);
    connect(m_delegate, &QPushButton::clicked, this,
            [this] { startDetached(pickOwner(), QStringLiteral("ActivityDetailPage.delegate")); });

    // Cleared so that updateFields and the tab order skip date fields the type does not have.
    m_startDate = m_startTime = m_endDate = m_endTime = nullptr;
    if (activity.hasDate1()) {
        m_startDate = new ActivityPickerField(QString(), MaterialIcons::calendar_today);
        m_startTime = new ActivityPickerField(QString(), MaterialIcons::access_time);
        detailColumn->addWidget(activityPagePair(m_startDate, m_startTime));
        // true picks the start, false the end.
        connect(m_startDate, &QAbstractButton::clicked, this, [this] { startDetached(pickDate(true), QStringLiteral("ActivityDetailPage.date")); });
        connect(m_startTime, &QAbstractButton::clicked, this, [this] { startDetached(pickTime(true), QStringLiteral("ActivityDetailPage.time")); });
    }
    if (activity.hasDate2()) {
        m_endDate = new ActivityPickerField(QString(), MaterialIcons::calendar_today);
        m_endTime = new ActivityPickerField(QString(), MaterialIcons::access_time);
        detailColumn->addWidget(activityPagePair(m_endDate, m_endTime));
        connect(m_endDate, &QAbstractButton::clicked, this, [this] { startDetached(pickDate(false), QStringLiteral("ActivityDetailPage.date")); });
        connect(m_endTime, &QAbstractButton::clicked, this, [this] { startDetached(pickTime(false), QStringLiteral("ActivityDetailPage.time")); });
    }
    auto *activityBox = new AppContainerWithTitle(QString(), details);
    column->addWidget(activityBox);

    QWidget *textBody = nullptr;
    m_plainText = nullptr;
    // A rich body gets the rich editor on the shared controller; any other body gets a plain field
    // of 6 to 30 lines.
    if (m_richController) {
        m_richEditor = new RichTextEditor(m_richController.get());
        textBody = m_richEditor;
    } else {
        m_plainText = new AppMultiLineField;
        m_plainText->setLineRange(6, 30);
        m_plainText->setText(activityDisplayText(activity));
        textBody = m_plainText;
    }
    // The rich editor expands and takes the column's stretch; the plain field keeps its content
    // height, with a stretch added below it.
    auto *textBox = new AppContainerWithTitle(QString(), textBody, 12,
                                              m_richEditor ? AppContainerWithTitle::Sizing::expand
                                                           : AppContainerWithTitle::Sizing::content);
    column->addWidget(textBox, m_richEditor ? 1 : 0);
    if (!m_richEditor)
        column->addStretch(1);

    auto *scroll = activityPageScroll(content);
    m_editView = scroll;
    m_modes->addWidget(scroll);
    // The fields are filled at once from m_start, m_end, m_owner and m_category.
    updateFields();
    updateCategoryRow();

    retranslateWith(content, [this, activityBox, textBox] {
        activityBox->setTitle(tr("Activity"));
        textBox->setTitle(tr("Text"));
        m_categoryField->setLabel(tr("Category"));
        m_categoryClear->setAccessibleName(tr("Remove category"));
        m_categoryClear->setToolTip(tr("Remove category"));
        if (m_subject)
            m_subject->setDecoration(appFieldDecoration(tr("Subject")));
        m_responsible->setDecoration(appFieldDecoration(tr("Responsible")));
        m_delegate->setLabel(tr("Delegate"));
        if (m_startDate) {
            m_startDate->setLabel(tr("Start date"));
            m_startTime->setLabel(tr("Start time"));
        }
        if (m_endDate) {
            m_endDate->setLabel(tr("End date"));
            m_endTime->setLabel(tr("End time"));
        }
        if (m_plainText)
            m_plainText->setLabel(QString());
        m_responsible->setText(activityMemberName(m_owner));
    });
}

void ActivityDetailPage::updateFields() {
    // Does nothing before an edit view exists.
    if (!m_editView)
        return;
    m_responsible->setText(activityMemberName(m_owner));
    // A category with id 0 and no name is shown as "—".
    m_categoryField->setText(m_category.id == 0 && m_category.name.isEmpty() ? QStringLiteral("—") : m_category.name);
    m_categoryClear->setVisible(!(m_category == noActivityCategory));
    if (m_startDate) {
        m_startDate->setText(activityDateText(m_start));
        m_startTime->setText(activityTimeText(m_start));
    }
    if (m_endDate) {
        m_endDate->setText(activityDateText(m_end));
        m_endTime->setText(activityTimeText(m_end));
    }
}

void ActivityDetailPage::updateCategoryRow() {
    if (m_categoryRow)
        m_categoryRow->setVisible(!m_offeredCategories.isEmpty());
}

void ActivityDetailPage::showMode() {
    // Edit is offered only in the read view, after loading, and when mayEdit allows it.
    m_editButton->setVisible(!m_editing && !m_loading && mayEdit());
    if (m_loading)
        m_modes->setCurrentWidget(m_loadingView);
    else
        m_modes->setCurrentWidget(m_editing ? m_editView.data() : m_readView.data());
    if (!m_editing || m_loading) {
        // The read view and the loading view have no bottom bar; the pointers are cleared so the
        // next edit mode builds a new one.
        m_scaffold->setBottomBar(nullptr);
        m_bottomBar = nullptr;
        m_save = nullptr;
        m_cancel = nullptr;
        return;
    }
    // The bar is built once on entering edit mode and kept while editing continues.
    if (m_bottomBar)
        return;
    m_save = new AppPrimaryButton;
    m_cancel = new AppSecondaryButton;
    connect(m_save, &QPushButton::clicked, this, [this] { startDetached(save(), QStringLiteral("ActivityDetailPage.save")); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { startDetached(cancel(), QStringLiteral("ActivityDetailPage.cancel")); });
    m_bottomBar = new AppBottomActionBar({m_save, m_cancel}, 0.6);
    m_scaffold->setBottomBar(m_bottomBar);
    retranslateWith(m_bottomBar, [this] {
        m_save->setLabel(tr("Save"));
        m_cancel->setLabel(tr("Cancel"));
    });
    // Category, subject, delegate, pickers, toolbar, text, Save, Cancel.
    QList<QWidget *> order{m_categoryField, m_subject, m_delegate, m_startDate, m_startTime, m_endDate, m_endTime};
    if (m_richEditor) {
        for (QToolButton *button : m_richEditor->toolButtons())
            order.append(button);
        order.append(m_richEditor->input());
    } else if (m_plainText) {
        order.append(m_plainText->editor());
    }
    order << m_save << m_cancel;
    // Missing fields are dropped before chaining. Example: no subject, no dates and a plain text
    // give Category, Delegate, text, Save, Cancel.
    order.removeAll(nullptr);
    // Each widget's tab successor is set to the next one in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void ActivityDetailPage::setSaving(bool saving) {
    m_saving = saving;
    // The whole form and Cancel are disabled while a save is running, and Save shows as busy.
    if (m_editView)
        m_editView->setEnabled(!saving);
    if (m_save)
        m_save->setBusy(saving);
    if (m_cancel)
        m_cancel->setEnabled(!saving);
}

void ActivityDetailPage::startEditing() {
    // Ignored while already editing, while loading, or when the user may not edit.
    if (m_editing || m_loading || !mayEdit())
        return;
    m_editing = true;
    showMode();
    focusFirstInput();
}

void ActivityDetailPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    const int width = event->size().width();
    // Above 1400 pixels the content gets three fifths of the width: at 2000 it is capped at 1200,
    // and at 1400 it is not capped.
    m_modes->setMaximumWidth(width > activityPageWideWidth ? width * 3 / 5 : QWIDGETSIZE_MAX);
}

void ActivityDetailPage::setStart(std::optional<QDateTime> start) {
    m_start = std::move(start);
    updateFields();
}

void ActivityDetailPage::setEnd(std::optional<QDateTime> end) {
    m_end = std::move(end);
    updateFields();
}

void ActivityDetailPage::setCategory(const ActivityCategory &category) {
    m_category = category;
    updateFields();
}

// An untouched rich body is returned exactly as loaded. A changed one has its runs and alignment
// replaced inside the original MIME. Without either editor the stored text is kept.
QString ActivityDetailPage::textToStore() const {
    if (m_richController) {
        const QList<FormatRun> runs = m_richController->runs();
        if (runsEqual(runs, m_loadedRuns) && m_richController->align() == m_loadedAlign)
            return m_activity.text;
        return mimeWithReplacedRuns(m_activity.text, runs, m_richController->align());
    }
    return m_plainText ? m_plainText->text() : m_activity.text;
}

QCoro::Task<> ActivityDetailPage::reload() {
    const ObjectGuard guard(this);
    // The loading view shows, and the edit controls stay hidden, until the reply comes.
    m_loading = true;
    showMode();
    std::optional<Activity> reloaded;
    try {
        const std::shared_ptr<ActivityService> service = m_container.read(activityServiceProvider);
        reloaded = co_await service->getActivity(m_activity.guid);
    } catch (...) {
        // The opener's copy stays; the client has reported what went wrong.
    }
    // The page may have been destroyed during the await.
    if (!guard)
        co_return;
    m_loading = false;
    // The views and title are rebuilt only when the reload succeeded.
    if (reloaded) {
        m_activity = *reloaded;
        apply(m_activity);
        m_scaffold->titleBar()->setTitle(activityTypeName(m_activity.activityType));
    }
    showMode();
}

QCoro::Task<> ActivityDetailPage::save() {
    // Only one save runs at a time, and only in edit mode.
    if (!m_editing || m_saving)
        co_return;
    const ObjectGuard guard(this);
    setSaving(true);
    const QDateTime now = Clock::now();
    // The identity is made once and kept, so a save repeated after a failure sends the same uuid
    // and creation time.
    if (m_isNew && !m_identity)
        m_identity = NewActivityIdentity{generateUuidV4(), activityServerTime(now)};
    // Types without a subject field keep the stored subject.
    const ActivityEdits edits{m_subject ? m_subject->text() : m_activity.subject, textToStore(), m_start, m_end,
                              m_owner, m_category};
    const Activity toStore = activityToSave(m_activity, m_isNew ? m_identity : std::nullopt, edits, now);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<ActivityService> service = m_container.read(activityServiceProvider);
        co_await service->setActivity(toStore);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    // On failure the form stays open and is enabled again, and the error text is shown for a long
    // time.
    if (failure) {
        setSaving(false);
        AppSnackbar::show(this, tr("Save failed.") + QStringLiteral(": ") + failureText(failure),
                          AppSnackbar::longDuration);
        co_return;
    }
    // These providers are invalidated so that they read again after the store.
    m_container.invalidate(appointmentsTasksProvider);
    m_container.invalidate(notesProvider);
    m_container.invalidate(announcementsProvider);
    m_container.invalidate(socialProvider);
    m_container.invalidate(monthAppointmentsProvider);
    m_container.invalidate(contactActivitiesProvider);
    // Editing is cleared before closing, so mayLeave would answer true without asking.
    m_editing = false;
    close(true);
}

QCoro::Task<bool> ActivityDetailPage::confirmLeave() {
    ConfirmOptions options;
    options.title = activityTypeName(m_activity.activityType);
    co_return co_await AppDialog::confirm(this, tr("Your changes will be lost."), options);
}

QCoro::Task<bool> ActivityDetailPage::mayLeave() {
    // Leaving asks for confirmation only in edit mode.
    if (!m_editing)
        co_return true;
    co_return co_await confirmLeave();
}

QCoro::Task<> ActivityDetailPage::cancel() {
    if (m_saving)
        co_return;
    const ObjectGuard guard(this);
    // Confirmation is asked even when nothing was changed.
    const bool confirmed = co_await confirmLeave();
    if (!guard || !confirmed)
        co_return;
    // A new activity has nothing to return to, so Cancel closes the page.
    if (m_isNew) {
        m_editing = false;
        close(false);
        co_return;
    }
    m_editing = false;
    // A stored activity is rebuilt from m_activity, which drops the edits and shows the read view
    // again.
    apply(m_activity);
    showMode();
}

QCoro::Task<> ActivityDetailPage::pickDate(bool start) {
    const ObjectGuard guard(this);
    const std::optional<QDateTime> current = start ? m_start : m_end;
    // With no value set, the picker starts at the current time.
    const QDateTime base = current.value_or(Clock::now());
    const int year = base.date().year();
    // The picker offers five years each side: for a base in year Y, from Y-5-01-01 to Y+5-01-01.
    const std::optional<QDate> day =
        co_await ::pickDate(this, base.date(), QDate(year - 5, 1, 1), QDate(year + 5, 1, 1));
    if (!guard || !day)
        co_return;
    // The picked day keeps the previous hour and minute; seconds are dropped.
    const QDateTime picked(*day, QTime(base.time().hour(), base.time().minute()));
    start ? setStart(picked) : setEnd(picked);
}

QCoro::Task<> ActivityDetailPage::pickTime(bool start) {
    const ObjectGuard guard(this);
    const std::optional<QDateTime> current = start ? m_start : m_end;
    const QDateTime base = current.value_or(Clock::now());
    const std::optional<QTime> time = co_await ::pickTime(this, QTime(base.time().hour(), base.time().minute()));
    if (!guard || !time)
        co_return;
    // When no value is set, the time is placed on today's date.
    const QDate day = current ? current->date() : Clock::today();
    const QDateTime picked(day, QTime(time->hour(), time->minute()));
    start ? setStart(picked) : setEnd(picked);
}

QCoro::Task<> ActivityDetailPage::pickOwner() {
    // A second press while members load or the sheet is open does nothing.
    if (m_membersLoading)
        co_return;
    const ObjectGuard guard(this);
    m_membersLoading = true;
    m_delegate->setEnabled(false);
    QList<ActivityMember> members;
    bool failed = false;
    try {
        const std::shared_ptr<ActivityService> service = m_container.read(activityServiceProvider);
        members = (co_await service->getActivityAvailableMembers()).members;
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    // On failure the button is enabled again and a notice shown; the owner stays as it was.
    if (failed) {
        m_membersLoading = false;
        if (m_delegate)
            m_delegate->setEnabled(true);
        AppSnackbar::show(this, tr("Members could not be loaded."));
        co_return;
    }
    AppActionGroup actions;
    QPointer<ActivityDetailPage> self(this);
    for (const ActivityMember &member : members) {
        // Each action holds a QPointer, so choosing a member after the page is gone changes
        // nothing.
        actions.append({activityMemberName(member), MaterialIcons::person, [self, member] {
                            if (self) {
                                self->m_owner = member;
                                self->updateFields();
                            }
                        }});
    }
    // The button stays off while the sheet is open, so that a second press opens no second one.
    if (!actions.isEmpty())
        co_await AppActionSheet::show(this, actions, tr("Delegate"));
    if (!guard)
        co_return;
    m_membersLoading = false;
    if (m_delegate)
        m_delegate->setEnabled(true);
}

QCoro::Task<> ActivityDetailPage::pickCategory() {
    const ObjectGuard guard(this);
    QPointer<ActivityDetailPage> self(this);
    AppActionGroup actions;
    // The first entry clears the category, as the clear button does.
    actions.append({QStringLiteral("—"), MaterialIcons::clear, [self] {
                        if (self)
                            self->setCategory(noActivityCategory);
                    }});
    // Every offered category gets an entry in its own colour.
    for (const ActivityCategory &category : std::as_const(m_offeredCategories)) {
        actions.append({category.name, MaterialIcons::label,
                        [self, category] {
                            if (self)
                                self->setCategory(category);
                        },
                        category.color()});
    }
    co_await AppActionSheet::show(this, actions, tr("Category"));
}
