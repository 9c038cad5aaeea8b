#pragma once

// The chosen check or work instruction of a work part, with the documents the server keeps for
// it: its type as a heading, its second name and description, then the documents ("Attachments",
// one row per document; Enter or a tap opens one with the system's viewer). Shows nothing
// without an instruction. An answer about the documents of an instruction that is no longer the
// chosen one is dropped.
//
//     auto *instruction = new CheckInstructionView(container);
//     instruction->setInstruction(job.id, selectedInstruction);

#include "models/check_instruction.h"
#include "models/stored_file.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AppListRow;
class AppText;
class QVBoxLayout;

class CheckInstructionView : public QWidget {
    Q_OBJECT
public:
    explicit CheckInstructionView(ProviderContainer &container, QWidget *parent = nullptr);

    // Shows the instruction of the job and loads its documents; none shows nothing.
    void setInstruction(qint64 jobId, std::optional<CheckInstruction> instruction);

    const std::optional<CheckInstruction> &instruction() const { return m_instruction; }
    const QList<StoredFile> &files() const { return m_files; }
    bool isLoading() const { return m_loading; }
    bool hasFailed() const { return m_failed; }
    // The GUID of the document being opened; empty when none is.
    QString openingFileGuid() const { return m_openingGuid; }
    QList<AppListRow *> fileRows() const { return m_fileRows; }

    // Downloads a document and hands it to the system's viewer.
    QCoro::Task<> openFile(StoredFile file);

private:
    QCoro::Task<> loadFiles(qint64 jobId, QString instructionGuid);
    void showInstruction();
    void showFiles();

    ProviderContainer &m_container;
    qint64 m_jobId = 0;
    std::optional<CheckInstruction> m_instruction;
    QList<StoredFile> m_files;
    bool m_loading = false;
    bool m_failed = false;
    QString m_openingGuid;

    QWidget *m_content;
    AppText *m_heading;
    AppText *m_name2;
    AppText *m_description;
    QVBoxLayout *m_documents;
    QList<AppListRow *> m_fileRows;
};
