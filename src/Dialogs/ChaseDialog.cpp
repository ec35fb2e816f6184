/*
 * Provides two waiting dialogs on top of BaseDialog, one playing a movie and one repainting an
 * image label on a timer, both able to show a percentage. Other code ends them by filing a stop
 * request, which a 500 ms timer carries out once the dialog is on screen; a newer request replaces
 * one still waiting. Rejections are reported as SignalCancel. The timers need a running event
 * loop, so long work on the GUI thread holds up both the animation and the stopping.
 */
#include "Dialogs/ChaseDialog.h"

#include "Dialogs/ChaseLabels_p.h"

#include <QGridLayout>
#include <QImage>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace morvu {

namespace {
const int pollMs = 500;
const int spinMs = 7;

enum StopRequest : int { StopReject = 0, StopAccept = 1, StopNone = 2 };

// Outside 0 to 100 it returns false and leaves *text alone, so the callers keep the percentage
// already shown: 100 gives "100%", 101 changes nothing.
bool progressText(int value, QString* text)
{
    if (value < 0 || value > 100)
        return false;
    *text = QString::number(value) + QLatin1Char('%');
    return true;
}

// The poll tick of both dialogs. A request is carried out only on screen: one
// filed before exec would otherwise end the hidden dialog and be gone when
// exec starts waiting for it.
void carryOut(QDialog* dlg, int* request)
{
    if (!dlg->isVisible())
        return;
    // The request is taken and cleared before acting, because reject() and accept() run host
    // slots; a request filed by one of them would be lost if the clearing came afterwards.
    const int pending = *request;
    *request = StopNone;
    if (pending == StopReject)
        dlg->reject();
    else if (pending == StopAccept)
        dlg->accept();
}

// Accepts a visible dialog without waiting for the tick. A hidden one gets a filed request
// instead, which carryOut honours after the dialog appears. Clearing at the end also drops a
// reject filed earlier, which would otherwise close the dialog when it is next shown.
void stopNow(QDialog* dlg, int* request)
{
    if (!dlg->isVisible()) {
        *request = StopAccept;
        return;
    }
    *request = StopAccept;
    dlg->accept();
    *request = StopNone;
}
} // namespace

// ------------------------------------------------------------ ChaseDialog

ChaseDialog::ChaseDialog(QWidget* parent, const QString& file, const QString& title, bool bShowCancel)
    : BaseDialog(false, false, false, false, true, true, true, parent),
      m_pTimer(nullptr),
      m_nStopRequest(StopNone),
      m_pMovieLabel(new MovieLabel)
{
    setTitle(title);
    auto* grid = new QGridLayout(getSetupUiWidget());
    if (!bShowCancel)
        setBottomVisible(false);
    setConfirmButtonVisible(false);
    setConfirmButtonEnable(false);
    setCancelButtonVisible(bShowCancel);
    setCancelButtonEnable(bShowCancel);

    auto* movie = new QMovie(file, QByteArray(), this);
    m_pMovieLabel->setMovie(movie);
    movie->start();
    m_pMovieLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pMovieLabel, 0, 0);

    // The cancel button and the title bar's close button end in close(), which QDialog turns into
    // reject() while visible, so this one connection covers them as well as Esc and a filed
    // reject.
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    QWidget::setFixedSize(280, 190);
    // Replaces the whole set of flags. Qt hides a visible widget when its flags change, so this
    // belongs before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ChaseDialog::OnTimeOut);
    m_pTimer->start(pollMs);
}

ChaseDialog::~ChaseDialog()
{
    m_pTimer->stop();
}

// Takes effect at the next tick, up to 500 ms later, and overrides a reject still waiting.
void ChaseDialog::OnStopChaseByAccept()
{
    m_nStopRequest = StopAccept;
}

void ChaseDialog::OnStopChaseByReject()
{
    m_nStopRequest = StopReject;
}

void ChaseDialog::OnImmediatelyStopChase()
{
    stopNow(this, &m_nStopRequest);
}

void ChaseDialog::OnSetProgressValue(int iValue)
{
    QString text;
    if (progressText(iValue, &text))
        m_pMovieLabel->setOverlayText(text);
}

void ChaseDialog::OnTimeOut()
{
    carryOut(this, &m_nStopRequest);
}

// ------------------------------------------------------------ ChaseImageDialog

ChaseImageDialog::ChaseImageDialog(QWidget* parent, const QString& file, const QString& title, bool bShowCancel,
                                   bool bShowTitle)
    : BaseDialog(false, false, false, false, true, true, true, parent),
      m_pTimer(nullptr),
      m_pSpinTimer(nullptr),
      m_nStopRequest(StopNone),
      m_pCircleLabel(new CircleLabel(this)),
      m_pStopBtn(nullptr)
{
    setTitle(title);
    auto* grid = new QGridLayout(getSetupUiWidget());
    if (!bShowCancel)
        setBottomVisible(false);
    setConfirmButtonVisible(false);
    setConfirmButtonEnable(false);
    setCancelButtonVisible(bShowCancel);
    setCancelButtonEnable(bShowCancel);

    // Title visibility and margin have to be settled before SetFixedSize, which computes with
    // both. With title and bottom bar hidden, the centre widget gets the full 115 x 115.
    setTitleVisible(bShowTitle);
    setCenterMargin(0);
    BaseDialog::SetFixedSize(115, 115);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_pCircleLabel->setFixedSize(70, 70);
    m_pCircleLabel->setImage(QImage(file));
    m_pCircleLabel->setAlignment(Qt::AlignCenter);

    m_pStopBtn = new QPushButton(this);
    m_pStopBtn->setFixedSize(32, 32);
    m_pStopBtn->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/Pelmora/Image/Pelmor/common_close_sm.png);}"));
    m_pStopBtn->hide();

    grid->addWidget(m_pStopBtn, 0, 1);
    grid->addWidget(m_pCircleLabel, 1, 0, 1, 2);

    // Reacts to the press, not the release, but only files a request, so the dialog stays up until
    // the next tick.
    connect(m_pStopBtn, &QPushButton::pressed, this, &ChaseImageDialog::OnStopChaseByReject);
    connect(this, &QDialog::rejected, this, &ChaseImageDialog::SignalCancel);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ChaseImageDialog::OnTimeOut);
    m_pTimer->start(pollMs);
    m_pSpinTimer = new QTimer(this);
    // repaint() draws at once, whereas update() calls may be merged. qOverload picks the form
    // without arguments, which the timer's signal needs.
    connect(m_pSpinTimer, &QTimer::timeout, m_pCircleLabel, qOverload<>(&QWidget::repaint));
    m_pSpinTimer->start(spinMs);
}

ChaseImageDialog::~ChaseImageDialog()
{
    m_pSpinTimer->stop();
    m_pTimer->stop();
}

// The button starts hidden whatever bShowCancel says, so a host that wants it must ask for it
// here.
void ChaseImageDialog::setStopBtnVisible(bool visible)
{
    m_pStopBtn->setVisible(visible);
}

void ChaseImageDialog::OnStopChaseByAccept()
{
    m_nStopRequest = StopAccept;
}

void ChaseImageDialog::OnStopChaseByReject()
{
    m_nStopRequest = StopReject;
}

void ChaseImageDialog::OnImmediatelyStopChase()
{
    stopNow(this, &m_nStopRequest);
}

void ChaseImageDialog::OnSetProgressValue(int iValue)
{
    QString text;
    if (progressText(iValue, &text))
        m_pCircleLabel->setText(text);
}

void ChaseImageDialog::OnTimeOut()
{
    carryOut(this, &m_nStopRequest);
}

} // namespace morvu
