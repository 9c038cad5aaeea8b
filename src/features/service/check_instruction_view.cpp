/*
 * Shows one check instruction and the documents the server stores for it, and lets the user open a
 * document. setInstruction resets the state, redraws through showInstruction and showFiles, and
 * starts loadFiles as a detached coroutine when the instruction has a GUID. loadFiles writes
 * m_files, m_failed and m_loading back only while the same job and instruction are still chosen.
 * openFile downloads one document at a time and marks it in m_openingGuid, and while it is set
 * showFiles disables every row. showFiles rebuilds all document rows from scratch on each change,
 * and a language change reruns both show methods.
 */
#include "features/service/check_instruction_view.h"

#include "data/service_providers.h"
#include "features/records/job_texts.h"
#include "infrastructure/files/open_bytes_file.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

CheckInstructionView::CheckInstructionView(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_content(new QWidget), m_heading(new AppText(QString(), AppTextVariant::title)),
      m_name2(new AppText), m_description(new AppText), m_documents(new QVBoxLayout) {
    setObjectName(QStringLiteral("CheckInstructionView"));
    DebugName::set(this, QStringLiteral("CheckInstructionView"));
    m_heading->setObjectName(QStringLiteral("instructionHeading"));
    // Zero margins and spacing keep the document rows flush with the heading and texts above them.
    m_documents->setContentsMargins(0, 0, 0, 0);
    m_documents->setSpacing(0);
    auto *items = new QVBoxLayout(m_content);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(6);
    items->addWidget(m_heading);
    items->addWidget(m_name2);
    items->addWidget(m_description);
    items->addLayout(m_documents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    layout->addStretch(1);
    // Stays hidden until showInstruction finds an instruction, so a view without one takes no
    // visible space.
    m_content->hide();
    // Both show methods put translated texts into widgets, so they are rerun on every language
    // change.
    retranslateWith(this, [this] {
        showInstruction();
        showFiles();
    });
}

void CheckInstructionView::setInstruction(qint64 jobId, std::optional<CheckInstruction> instruction) {
    m_jobId = jobId;
    m_instruction = std::move(instruction);
    // Files of the previous instruction are dropped before redrawing, so an old list never appears
    // under a new heading.
    m_files.clear();
    m_failed = false;
    // An instruction without a GUID has nothing to look up on the server, so it shows neither a
    // spinner nor documents.
    m_loading = m_instruction && !m_instruction->guid.isEmpty();
    showInstruction();
    showFiles();
    // The job id and GUID are passed by value so the coroutine can compare them with the members
    // once the listing returns.
    if (m_loading)
        startDetached(loadFiles(m_jobId, m_instruction->guid), QStringLiteral("service/checkInstructionFiles"));
}

QCoro::Task<> CheckInstructionView::loadFiles(qint64 jobId, QString instructionGuid) {
    // After the await, the guard tells whether the widget was destroyed meanwhile, and no member
    // is touched in that case.
    const ObjectGuard guard(this);
    QList<StoredFile> files;
    bool failed = false;
    try {
        const std::shared_ptr<FileStorageService> service = m_container.read(fileStorageServiceProvider);
        QCoro::Task<QList<StoredFile>> listing = service->getFiles(instructionGuid, jobId);
        files = co_await listing;
    } catch (...) {
        // An exception of any type counts as a failed listing.
        failed = true;
    }
    // Another instruction (or another job) may have been chosen meanwhile: its own answer counts.
    if (!guard || !m_instruction || m_instruction->guid != instructionGuid || m_jobId != jobId)
        co_return;
    // On failure the list is emptied, and m_failed makes showFiles show the failure text instead.
    m_files = failed ? QList<StoredFile>() : files;
    m_failed = failed;
    m_loading = false;
    showFiles();
}

QCoro::Task<> CheckInstructionView::openFile(StoredFile file) {
    // Only one download runs at a time: a tap while m_openingGuid is set returns at once.
    if (!m_instruction || !m_openingGuid.isEmpty())
        co_return;
    const ObjectGuard guard(this);
    // Setting the GUID before the await lets showFiles label that row "Loading file …" and disable
    // all rows until the download ends.
    m_openingGuid = file.guid;
    showFiles();
    QString problem;
    try {
        const std::shared_ptr<FileStorageService> service = m_container.read(fileStorageServiceProvider);
        QCoro::Task<QByteArray> download =
            service->getCheckInstructionFileBytes(m_jobId, m_instruction->guid, file);
        const QByteArray bytes = co_await download;
        // An empty answer is treated as a failed load, since there is nothing to hand to the
        // viewer.
        if (bytes.isEmpty()) {
            problem = tr("File could not be loaded.");
        } else {
            QCoro::Task<bool> opening = openBytesFile(file.name, bytes);
            if (!co_await opening)
                problem = tr("File could not be opened.");
        }
    } catch (...) {
        problem = tr("File could not be loaded.");
    }
    // If the view was destroyed during the download, it returns without clearing the mark or
    // showing a snackbar.
    if (!guard)
        co_return;
    // Clearing the mark and redrawing re-enables every row.
    m_openingGuid.clear();
    showFiles();
    if (!problem.isEmpty())
        AppSnackbar::show(this, problem);
}

void CheckInstructionView::showInstruction() {
    m_content->setVisible(m_instruction.has_value());
    if (!m_instruction)
        return;
    m_heading->setText(instructionTypeName(*m_instruction));
    // Trimming makes whitespace-only texts count as empty, so their labels are hidden.
    const QString name2 = m_instruction->name2.trimmed();
    const QString description = m_instruction->description.trimmed();
    m_name2->setText(name2);
    m_name2->setVisible(!name2.isEmpty());
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
}

void CheckInstructionView::showFiles() {
    // takeAt only detaches the item from the layout, so both the widget and the item are deleted
    // here. m_fileRows is cleared next so that it never holds a deleted row.
    while (QLayoutItem *item = m_documents->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_fileRows.clear();
    if (!m_instruction)
        return;
    // The states are checked in order, loading, then failure, then no files, and each one shows
    // nothing of the later ones.
    if (m_loading) {
        m_documents->addWidget(new AppLoading);
        return;
    }
    if (m_failed) {
        auto *failure = new AppText(tr("Documents could not be loaded."));
        failure->setObjectName(QStringLiteral("documentsFailure"));
        m_documents->addWidget(failure);
        return;
    }
    // Without documents no "Attachments" heading is shown either.
    if (m_files.isEmpty())
        return;
    auto *heading = new AppText(tr("Attachments"), AppTextVariant::title);
    heading->setObjectName(QStringLiteral("attachmentsHeading"));
    m_documents->addWidget(heading);
    for (const StoredFile &file : std::as_const(m_files)) {
        // Example: with no download running, no row shows the loading line and all rows are
        // enabled. While file "A" downloads, only A's row gets the line and every row is disabled.
        const bool opening = !m_openingGuid.isEmpty() && file.guid == m_openingGuid;
        auto *row = new AppListRow(
            {MaterialIcons::description, {}, file.name, opening ? QStringList{tr("Loading file …")} : QStringList{}});
        row->setEnabled(m_openingGuid.isEmpty());
        // The file is captured by value, so the tap handler does not depend on the loop variable
        // or on m_files.
        row->setOnTap([this, file] { startDetached(openFile(file), QStringLiteral("service/openCheckInstructionFile")); });
        m_fileRows << row;
        m_documents->addWidget(row);
    }
}
