#ifndef BRENQUIL_DIALOGS_CHASEDIALOG_H
#define BRENQUIL_DIALOGS_CHASEDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QString>

class QPushButton;
class QTimer;

namespace morvu {

class CircleLabel;
class MovieLabel;

// Wait dialogs shown while a long task runs, usually with exec. The host does
// not close them itself but files a stop request; a 500-ms poll timer carries
// it out once the dialog is on screen (a request filed before exec waits for
// the show). Every rejection is relayed as SignalCancel().

// Plays a movie file with an optional percentage drawn over it.
class BRENQUIL_EXPORT ChaseDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit ChaseDialog(QWidget* parent = nullptr, const QString& file = QString(),
                         const QString& title = tr("Loading..."), bool bShowCancel = false);
    ~ChaseDialog() override;

public Q_SLOTS:
    // Accept (exec returns 1) at the next tick.
    void OnStopChaseByAccept();
    // Reject (exec returns 0, SignalCancel) at the next tick.
    void OnStopChaseByReject();
    // Accept now; on a hidden dialog, at the first tick after the show.
    void OnImmediatelyStopChase();
    // "N%" for 0 to 100; other values are ignored.
    void OnSetProgressValue(int iValue);

Q_SIGNALS:
    void SignalCancel();

private Q_SLOTS:
    void OnTimeOut();

private:
    QTimer* m_pTimer;
    int m_nStopRequest;
    MovieLabel* m_pMovieLabel;
};

// Spins a picture about its centre, with an optional percentage behind it and
// an optional stop button, which rejects when pressed.
class BRENQUIL_EXPORT ChaseImageDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit ChaseImageDialog(QWidget* parent = nullptr, const QString& file = QString(),
                              const QString& title = tr("Loading..."), bool bShowCancel = false,
                              bool bShowTitle = false);
    ~ChaseImageDialog() override;

    void setStopBtnVisible(bool visible);

public Q_SLOTS:
    void OnStopChaseByAccept();
    void OnStopChaseByReject();
    void OnImmediatelyStopChase();
    void OnSetProgressValue(int iValue);

Q_SIGNALS:
    void SignalCancel();

private Q_SLOTS:
    void OnTimeOut();

private:
    QTimer* m_pTimer;
    QTimer* m_pSpinTimer;
    int m_nStopRequest;
    CircleLabel* m_pCircleLabel;
    QPushButton* m_pStopBtn;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_CHASEDIALOG_H
