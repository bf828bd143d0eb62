/*
 * Runs a database job on a worker thread while the calling thread waits, then hands back 0 for
 * success or -1 for failure. Exec starts the thread and blocks in a CWaiting, either a polled flag
 * or a modal dialog; run calls the job's ProcessDB, which forwards to the implementation object
 * the job owns, and then ends the wait through Done. File names go to the implementation before
 * Exec, and its error message is read after Exec, since the worker uses the same object in
 * between.
 */
#include <Kovrel/DBOperation/DBZoreOperation.h>

#include <QCoreApplication>

#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

CWaiting::~CWaiting() = default;

// ---- CWaitingNoDlg ----------------------------------------------------------------------------

CWaitingNoDlg::CWaitingNoDlg() = default;
CWaitingNoDlg::~CWaitingNoDlg() = default;

void CWaitingNoDlg::Wait() {
    while (m_waiting.load()) QuorixGUIToolkit::qWait(10);
}

void CWaitingNoDlg::Done() {
    m_waiting.store(false);
}

// ---- CWaitingWithDlg --------------------------------------------------------------------------

CWaitingWithDlg::CWaitingWithDlg()
    : QuorixGUIToolkit::CChaseDialog(
          nullptr, QStringLiteral(":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif"),
          QCoreApplication::translate("Kovrel::CDBZoreOperation", "Processing"), false) {
    // Emitted on the worker thread, so it reaches the dialog queued, on the GUI thread.
    connect(this, &CWaitingWithDlg::SignalStopThread, this,
            &QuorixGUIToolkit::CChaseDialog::OnImmediatelyStopChase, Qt::AutoConnection);
}

CWaitingWithDlg::~CWaitingWithDlg() = default;

// A job may finish before exec() starts its loop: the queued stop then waits in the event queue
// and closes the dialog once the loop runs.
void CWaitingWithDlg::Wait() {
    exec();
}

void CWaitingWithDlg::Done() {
    emit SignalStopThread();
}

// ---- CDBZoreOperation -------------------------------------------------------------------------

CDBZoreOperation::CDBZoreOperation(bool withDialog) {
    if (withDialog) {
        m_waiting = new CWaitingWithDlg();
    } else {
        m_waiting = new CWaitingNoDlg();
    }
}

// The join comes before the delete because run() still calls Done on m_waiting; for a thread that
// never started, wait() returns at once.
CDBZoreOperation::~CDBZoreOperation() {
    QThread::wait();
    delete m_waiting;
}

int CDBZoreOperation::Exec() {
    QThread::start(QThread::InheritPriority);
    m_waiting->Wait();
    // Done is the worker's last step; joining makes sure the thread has left run() before the
    // job can be deleted.
    QThread::wait();
    // Read after the join, so m_result and m_error need no lock. The error is set again here so
    // that the calling thread finds what the worker recorded on its own.
    if (m_result == -1) Fundra::Error::SetLastError(m_error);
    return m_result;
}

// The result and error are stored before Done, which releases the waiting thread.
void CDBZoreOperation::run() {
    m_result = ProcessDB();
    if (m_result == -1) m_error = Fundra::Error::GetLastError();
    m_waiting->Done();
}

// ---- Implementation interfaces ----------------------------------------------------------------

CZoreDBCheckImpl::~CZoreDBCheckImpl() = default;
CZoreDBExportImpl::~CZoreDBExportImpl() = default;
CZoreDBImportImpl::~CZoreDBImportImpl() = default;

// ---- Jobs -------------------------------------------------------------------------------------

CDBCheckOperation::CDBCheckOperation(CZoreDBCheckImpl* impl)
    : CDBZoreOperation(false), m_impl(impl) {}

CDBCheckOperation::~CDBCheckOperation() {
    delete m_impl;
}

// Without an implementation the job fails with -1; otherwise true from CheckDB becomes 0 and false
// becomes -1.
int CDBCheckOperation::ProcessDB() {
    if (m_impl == nullptr) return -1;
    return m_impl->CheckDB() ? 0 : -1;
}

CDBExportOperation::CDBExportOperation(CZoreDBExportImpl* impl)
    : CDBZoreOperation(true), m_impl(impl) {}

CDBExportOperation::~CDBExportOperation() {
    delete m_impl;
}

void CDBExportOperation::SetExportedFile(const QString& file) {
    if (m_impl != nullptr) m_impl->SetExportedFile(file);
}

QString CDBExportOperation::GetLastErrorMsg() const {
    return m_impl != nullptr ? m_impl->GetLastErrorMsg() : QString();
}

int CDBExportOperation::ProcessDB() {
    if (m_impl == nullptr) return -1;
    return m_impl->ExportDB() ? 0 : -1;
}

CDBImportOperation::CDBImportOperation(CZoreDBImportImpl* impl)
    : CDBZoreOperation(true), m_impl(impl) {}

CDBImportOperation::~CDBImportOperation() {
    delete m_impl;
}

void CDBImportOperation::SetImportedFile(const QString& file) {
    if (m_impl != nullptr) m_impl->SetImportedFile(file);
}

QString CDBImportOperation::GetLastErrorMsg() const {
    return m_impl != nullptr ? m_impl->GetLastErrorMsg() : QString();
}

int CDBImportOperation::ProcessDB() {
    if (m_impl == nullptr) return -1;
    return m_impl->ImportDB() ? 0 : -1;
}

}  // namespace Kovrel
