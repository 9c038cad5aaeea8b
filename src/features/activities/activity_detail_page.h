#pragma once

// One activity, read and, for its owner or a new one, edited and stored. Opened with the activity
// a list, a calendar or a contact holds:
//
//     co_await pushFrom<bool>(this, new ActivityDetailPage(container, activity));
//
// An activity without a GUID is new and opens in edit mode; an existing one opens in read mode
// and is reloaded from the server (on failure the opener's copy stays). The result is true after
// a save, false when a new activity is cancelled, none when the page is left otherwise.

#include "features/activities/activity_page_rules.h"
#include "models/activity.h"
#include "models/activity_category.h"
#include "navigation/page.h"
#include "platform/text/format_run.h"
#include "platform/providers/providers.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class ActivityPickerField;
class AppFormTextField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RichTextEditingController;
class RichTextEditor;

class ActivityDetailPage : public Page {
    Q_OBJECT
public:
    ActivityDetailPage(ProviderContainer &container, Activity activity, QWidget *parent = nullptr);
    ~ActivityDetailPage() override;

    // While editing, asks whether to drop the changes.
    QCoro::Task<bool> mayLeave() override;

    const Activity &activity() const { return m_activity; }
    bool isEditing() const { return m_editing; }
    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }

    // Edit mode (the pencil, Ctrl+E) when the user may edit.
    void startEditing();
    // Stores the input (Save, Ctrl+S) and closes with true; on failure says why and keeps it all.
    QCoro::Task<> save();
    // Asks, then returns to the stored values (existing) or closes with false (new).
    QCoro::Task<> cancel();

    // The edit view's parts, null in read mode before the first edit.
    QToolButton *editButton() const { return m_editButton; }
    AppFormTextField *subjectInput() const { return m_subject; }
    AppMultiLineField *plainTextInput() const { return m_plainText; }
    RichTextEditor *richEditor() const { return m_richEditor; }
    RichTextEditingController *richController() const { return m_richController.get(); }
    QPushButton *delegateButton() const;
    ActivityPickerField *categoryField() const { return m_categoryField; }
    ActivityPickerField *startDateField() const { return m_startDate; }
    ActivityPickerField *startTimeField() const { return m_startTime; }
    AppPrimaryButton *saveButton() const { return m_save; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    AppScaffold *scaffold() const { return m_scaffold; }

    ActivityMember owner() const { return m_owner; }
    ActivityCategory category() const { return m_category; }
    std::optional<QDateTime> start() const { return m_start; }
    std::optional<QDateTime> end() const { return m_end; }
    void setStart(std::optional<QDateTime> start);
    void setEnd(std::optional<QDateTime> end);
    void setCategory(const ActivityCategory &category);
    QList<ActivityCategory> offeredCategories() const { return m_offeredCategories; }

    // The member and category sheets.
    QCoro::Task<> pickOwner();
    QCoro::Task<> pickCategory();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply(const Activity &activity);
    void buildEditView();
    void showMode();
    void updateFields();
    void updateCategoryRow();
    void setSaving(bool saving);
    void focusFirstInput();
    bool mayEdit() const;
    QString textToStore() const;
    QCoro::Task<> reload();
    QCoro::Task<bool> confirmLeave();
    QCoro::Task<> pickDate(bool start);
    QCoro::Task<> pickTime(bool start);

    ProviderContainer &m_container;
    Activity m_activity;
    const bool m_isNew;
    std::optional<NewActivityIdentity> m_identity;
    bool m_editing;
    bool m_loading = false;
    bool m_saving = false;
    bool m_membersLoading = false;

    std::optional<QDateTime> m_start;
    std::optional<QDateTime> m_end;
    ActivityMember m_owner;
    ActivityCategory m_category;
    QList<ActivityCategory> m_offeredCategories;

    std::unique_ptr<RichTextEditingController> m_richController;
    QList<FormatRun> m_loadedRuns;
    RunAlign m_loadedAlign = RunAlign::left;

    AppScaffold *m_scaffold;
    QToolButton *m_editButton;
    QWidget *m_frame;
    QStackedWidget *m_modes;
    QWidget *m_loadingView;
    QPointer<QWidget> m_readView;
    QPointer<QWidget> m_editView;
    AppFormTextField *m_subject = nullptr;
    AppMultiLineField *m_plainText = nullptr;
    AppFormTextField *m_responsible = nullptr;
    AppPrimaryButton *m_delegate = nullptr;
    QWidget *m_categoryRow = nullptr;
    ActivityPickerField *m_categoryField = nullptr;
    QToolButton *m_categoryClear = nullptr;
    ActivityPickerField *m_startDate = nullptr;
    ActivityPickerField *m_startTime = nullptr;
    ActivityPickerField *m_endDate = nullptr;
    ActivityPickerField *m_endTime = nullptr;
    RichTextEditor *m_richEditor = nullptr;
    AppPrimaryButton *m_save = nullptr;
    AppSecondaryButton *m_cancel = nullptr;
    QWidget *m_bottomBar = nullptr;
};
