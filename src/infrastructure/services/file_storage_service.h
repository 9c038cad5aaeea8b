#pragma once

// The documents attached to a job's check instructions.

#include "infrastructure/network/api_client.h"
#include "models/stored_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class FileStorageService {
public:
    explicit FileStorageService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // The documents of one instruction of one job; a refusal raises PlanoCloudException.
    QCoro::Task<QList<StoredFile>> getFiles(QString instructionGuid, qint64 jobId) const;
    // A document's content; an answer that is not the file raises DownloadException.
    QCoro::Task<QByteArray> getCheckInstructionFileBytes(qint64 jobId, QString instructionGuid,
                                                         StoredFile file) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
