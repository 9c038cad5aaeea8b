/*
 * Lists the documents attached to one check instruction of a job and downloads a document's bytes
 * through the shared ApiClient. The list goes through a free coroutine that holds its own copy of
 * the client pointer. That coroutine sends the request, raises through throwUnlessOk on a refusal,
 * and parses the answer's data element. The download is handed straight to downloadBytes.
 */
#include "infrastructure/services/file_storage_service.h"

#include "infrastructure/network/requests/request_get_file.h"
#include "infrastructure/network/requests/request_get_file_list.h"
#include "models/stored_file_list.h"

namespace {

QCoro::Task<QList<StoredFile>> readFiles(std::shared_ptr<ApiClient> api, RequestGetFileList request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    throwUnlessOk(response);
    const DataElement data = response.dataElement();
    // An answer without a data element gives an empty list, not an error.
    co_return data ? StoredFileList::fromXml(data.node()).files : QList<StoredFile>();
}

} // namespace

QCoro::Task<QList<StoredFile>> FileStorageService::getFiles(QString instructionGuid, qint64 jobId) const {
    // The job id travels as decimal text, for example 4711 becomes "4711".
    return readFiles(m_api, RequestGetFileList(QString::number(jobId), std::move(instructionGuid)));
}

QCoro::Task<QByteArray> FileStorageService::getCheckInstructionFileBytes(qint64 jobId,
                                                                         QString instructionGuid,
                                                                         StoredFile file) const {
    return m_api->downloadBytes(
        RequestGetFile(QString::number(jobId), std::move(instructionGuid), std::move(file.guid)));
}
