#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>

#include "Fundra/Error.h"
#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/ChaseDialog.h"

namespace Kovrel {

// The waiting side of a database job: Wait blocks the calling thread (keeping its events going)
// until the worker calls Done.
class KOVREL_EXPORT CWaiting {
public:
    virtual ~CWaiting();
    virtual void Wait() = 0;
    virtual void Done() = 0;
};

// Polls the caller's event loop every 10 ms until Done. Serves one wait.
class KOVREL_EXPORT CWaitingNoDlg : public QObject, public CWaiting {
    Q_OBJECT

public:
    CWaitingNoDlg();
    ~CWaitingNoDlg() override;
    void Wait() override;
    void Done() override;

private:
    std::atomic<bool> m_waiting{true};
};

// A modal "Processing" busy dialog that Done closes from the worker thread.
class KOVREL_EXPORT CWaitingWithDlg : public QuorixGUIToolkit::CChaseDialog, public CWaiting {
    Q_OBJECT

public:
    CWaitingWithDlg();
    ~CWaitingWithDlg() override;
    void Wait() override;
    void Done() override;

signals:
    void SignalStopThread();
};

// Runs ProcessDB on a thread of its own while the calling thread waits, then hands back the
// result (0 success, -1 failure) and, on failure, the worker's last error as the caller's.
class KOVREL_EXPORT CDBZoreOperation : private QThread {
    Q_OBJECT

public:
    explicit CDBZoreOperation(bool withDialog);
    ~CDBZoreOperation() override;

    int Exec();

protected:
    // Runs on the job's thread.
    virtual int ProcessDB() = 0;

private:
    void run() override;

    CWaiting* m_waiting = nullptr;
    int m_result = 0;
    Fundra::Error::ErrorCode m_error;
};

// What the caller writes: the work of each job.
class KOVREL_EXPORT CZoreDBCheckImpl {
public:
    virtual ~CZoreDBCheckImpl();
    virtual bool CheckDB() = 0;
};

class KOVREL_EXPORT CZoreDBExportImpl {
public:
    virtual ~CZoreDBExportImpl();
    virtual void SetExportedFile(const QString& file) = 0;
    virtual bool ExportDB() = 0;
    virtual QString GetLastErrorMsg() = 0;
};

class KOVREL_EXPORT CZoreDBImportImpl {
public:
    virtual ~CZoreDBImportImpl();
    virtual void SetImportedFile(const QString& file) = 0;
    virtual bool ImportDB() = 0;
    virtual QString GetLastErrorMsg() = 0;
};

// The jobs own their implementation object; a null one makes the job fail. They add no
// meta-object of their own: QObject is a private base of theirs.
class KOVREL_EXPORT CDBCheckOperation : public CDBZoreOperation {
public:
    explicit CDBCheckOperation(CZoreDBCheckImpl* impl);
    ~CDBCheckOperation() override;

protected:
    int ProcessDB() override;

private:
    CZoreDBCheckImpl* m_impl;
};

class KOVREL_EXPORT CDBExportOperation : public CDBZoreOperation {
public:
    explicit CDBExportOperation(CZoreDBExportImpl* impl);
    ~CDBExportOperation() override;

    void SetExportedFile(const QString& file);
    QString GetLastErrorMsg() const;

protected:
    int ProcessDB() override;

private:
    CZoreDBExportImpl* m_impl;
};

class KOVREL_EXPORT CDBImportOperation : public CDBZoreOperation {
public:
    explicit CDBImportOperation(CZoreDBImportImpl* impl);
    ~CDBImportOperation() override;

    void SetImportedFile(const QString& file);
    QString GetLastErrorMsg() const;

protected:
    int ProcessDB() override;

private:
    CZoreDBImportImpl* m_impl;
};

}  // namespace Kovrel
