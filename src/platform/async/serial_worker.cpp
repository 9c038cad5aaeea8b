#include "platform/async/serial_worker.h"

SerialWorker::SerialWorker(const QString &name) : m_context(std::make_unique<QObject>()) {
    m_thread.setObjectName(name);
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SerialWorker::~SerialWorker() {
    // Queued after every job, so the thread stops only once they have all run.
    QMetaObject::invokeMethod(
        m_context.get(), [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
}
