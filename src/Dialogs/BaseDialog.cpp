/*
 * Implements a frameless dialog frame: a title bar on top, a replaceable centre widget and a
 * bottom bar with confirm and cancel buttons. Title bar clicks are first passed on as the dialog's
 * own signals and then, where the default reaction is switched on, minimise, maximise or close the
 * dialog. Confirm and cancel are instead decided at click time by two flags. The visibility flags
 * of the title and bottom bar feed the fixed-size arithmetic, so visibility has to be set before
 * SetFixedSize. The centre widget is made on demand or supplied by the host, and either one
 * replaces the placeholder label for good.
 */
#include "Dialogs/BaseDialog.h"
#include "brenquil_logging_p.h"

#include "controls/Widget.h"
#include "core/ShareTools.h"
#include "ui_BaseDialog.h"
#include "windows/BaseTitle.h"
#include "windows/FramelessResizer_p.h"

#include <QDebug>
#include <QStatusBar>

namespace morvu {

namespace {
// Changes both states together, so a caller that wants a button visible but disabled must disable
// it after this call.
void showAndEnable(QWidget* w, bool on)
{
    w->setVisible(on);
    w->setEnabled(on);
}
} // namespace

BaseDialog::BaseDialog(bool app, bool option, bool min, bool max, bool close, bool confirm, bool cancel,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui_BaseDialog),
      m_pTitle(nullptr),
      m_bMinConnected(false),
      m_bMaxConnected(false),
      m_bCloseConnected(false),
      m_bConfirmBehavior(true),
      m_bCancelBehavior(true),
      m_bTitleVisible(true),
      m_bBottomVisible(true),
      m_bOwnCenterWidget(false),
      m_pResizeHandler(nullptr),
      m_pSizeGrip(nullptr),
      m_bCanResize(false)
{
    ui->setupUi(this);
    m_pTitle = new BaseTitle(app, option, min, max, close, this);
    ui->titleLayout->addWidget(m_pTitle);
    showAndEnable(ui->btnConfirm, confirm);
    showAndEnable(ui->btnCancel, cancel);
    initUI();
}

BaseDialog::BaseDialog(QWidget* parent) : BaseDialog(true, true, true, true, true, true, true, parent) {}

BaseDialog::~BaseDialog()
{
    // Deleting a layout item leaves its widget alive, so these loops only detach the centre widget
    // and the bottom buttons from their layouts.
    while (QLayoutItem* item = ui->BorderLayout->takeAt(0))
        delete item;
    while (QLayoutItem* item = ui->layoutMyBtns->takeAt(0))
        delete item;
    delete m_pTitle;
    // A centre widget that the host installed is not deleted here; while it is still a child of
    // the dialog, the QWidget destructor takes it along.
    if (m_bOwnCenterWidget)
        delete m_pCenterWidget.data();
    // The loops above reach the layouts through ui, so it goes last. It only holds pointers; the
    // widgets themselves are children of the dialog.
    delete ui;
}

// Connects or disconnects one default reaction and returns the new state, which the caller must
// store and pass back as connected next time. Without that check, switching the maximise reaction
// on twice would connect restoreWindow twice, and one click would maximise the window and restore
// it again. The slot has to be a member function pointer, because disconnect finds the connection
// by comparing it.
template <typename Slot>
bool BaseDialog::setReaction(bool enable, bool connected, void (BaseTitle::*signal)(), Slot slot)
{
    if (!enable) {
        disconnect(m_pTitle, signal, this, slot);
        return false;
    }
    if (connected)
        return true;
    return bool(connect(m_pTitle, signal, this, slot));
}

void BaseDialog::initUI()
{
    // Slots run in the order they were connected, so these forwards stand before the reactions
    // below: a host slot directly connected to signalCloseButtonClicked runs before the dialog
    // closes.
    connect(m_pTitle, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_pTitle, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_pTitle, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);

    connect(ui->btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmButtonClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelButtonClicked);

    m_bMinConnected = setReaction(true, false, &BaseTitle::signalMinButtonClicked, &QWidget::showMinimized);
    m_bMaxConnected = setReaction(true, false, &BaseTitle::signalMaxButtonClicked, &BaseDialog::restoreWindow);
    m_bCloseConnected = setReaction(true, false, &BaseTitle::signalCloseButtonClicked, &QWidget::close);

    m_pResizeHandler = new FramelessResizer(this);
    m_pResizeHandler->setMovingEnabled(false);
    m_pResizeHandler->setResizeEnabled(true);

    // The status bar is here for its size grip alone. It belongs to no layout and stays hidden
    // until setResizeAtrrib(true).
    m_pSizeGrip = new QStatusBar(this);
    m_pSizeGrip->setObjectName(QStringLiteral("ToolMainWindow__Statusbar"));
    m_pSizeGrip->setFixedSize(16, 16);
    m_pSizeGrip->raise();
    m_pSizeGrip->hide();
}

QWidget* BaseDialog::getSetupUiWidget()
{
    if (m_pCenterWidget && m_bOwnCenterWidget)
        return m_pCenterWidget;
    // A centre widget the host installed stays a child of the dialog, out of sight.
    if (m_pCenterWidget)
        m_pCenterWidget->hide();
    auto* widget = new Widget(this);
    // Pointer and flag are set first so that setCenterWidget recognises the widget as current but
    // not yet owned and takes its first branch, which sets the flag. Otherwise it would take the
    // replacing branch, delete the earlier centre widget and leave the new one unowned.
    m_pCenterWidget = widget;
    m_bOwnCenterWidget = false;
    setCenterWidget(widget);
    return widget;
}

// Installs w, or empties the centre when w is null. A different widget replaces the current one,
// which is deleted whoever made it, so w must not be a descendant of the old centre widget.
// Passing the host's current widget a second time sets the ownership flag.
void BaseDialog::setCenterWidget(QWidget* w)
{
    if (w && w == m_pCenterWidget) {
        if (m_bOwnCenterWidget)
            return; // already installed and owned
        ShareTools::clearLayout(ui->BorderLayout);
        ui->BorderLayout->addWidget(w);
        m_bOwnCenterWidget = true;
        delete ui->m_labelNULL;
        ui->m_labelNULL = nullptr;
        return;
    }
    m_bOwnCenterWidget = false;
    while (QLayoutItem* item = ui->BorderLayout->takeAt(0))
        delete item;
    delete m_pCenterWidget.data();
    m_pCenterWidget = nullptr;
    // The placeholder goes even when w is null. Its pointer must be cleared, since both
    // setDefaultText forms test it and do nothing from then on.
    delete ui->m_labelNULL;
    ui->m_labelNULL = nullptr;
    if (w) {
        ui->BorderLayout->addWidget(w);
        m_pCenterWidget = w;
    }
}

QPushButton* BaseDialog::getConfirmButtom() const
{
    return ui->btnConfirm;
}
QPushButton* BaseDialog::getCancelButtom() const
{
    return ui->btnCancel;
}
QWidget* BaseDialog::getBottomWidget() const
{
    return ui->m_BaseDialogBottom;
}
QHBoxLayout* BaseDialog::getBottomLayout() const
{
    return ui->horizontalLayout;
}
BaseTitle* BaseDialog::baseTitle() const
{
    return m_pTitle;
}

void BaseDialog::setConfirmButtonVisible(bool visible)
{
    showAndEnable(ui->btnConfirm, visible);
}
void BaseDialog::setCancelButtonVisible(bool visible)
{
    showAndEnable(ui->btnCancel, visible);
}
void BaseDialog::setConfirmButtonEnable(bool enable)
{
    ui->btnConfirm->setEnabled(enable);
}
void BaseDialog::setCancelButtonEnable(bool enable)
{
    ui->btnCancel->setEnabled(enable);
}
void BaseDialog::setCloseButtonVisible(bool visible)
{
    m_pTitle->setCloseButtonShow(visible);
}

// Only stores the choice; onConfirmButtonClicked reads it at the next click, so no connection
// changes.
void BaseDialog::setConfirmButtonBehavior(bool enable)
{
    m_bConfirmBehavior = enable;
}
void BaseDialog::setCancelButtonBehavior(bool enable)
{
    m_bCancelBehavior = enable;
}

void BaseDialog::setMinBtnBehavior(bool enable)
{
    m_bMinConnected = setReaction(enable, m_bMinConnected, &BaseTitle::signalMinButtonClicked, &QWidget::showMinimized);
}

void BaseDialog::setMaxBtnBehavior(bool enable)
{
    m_bMaxConnected =
        setReaction(enable, m_bMaxConnected, &BaseTitle::signalMaxButtonClicked, &BaseDialog::restoreWindow);
}

void BaseDialog::setCloseBtnBehavior(bool enable)
{
    m_bCloseConnected = setReaction(enable, m_bCloseConnected, &BaseTitle::signalCloseButtonClicked, &QWidget::close);
}

bool BaseDialog::isEnabledMinConnection() const
{
    return m_bMinConnected;
}
bool BaseDialog::isEnabledMaxConnection() const
{
    return m_bMaxConnected;
}
bool BaseDialog::isEnabledCloseConnection() const
{
    return m_bCloseConnected;
}
bool BaseDialog::isEnabledConfirmConnection() const
{
    return m_bConfirmBehavior;
}
bool BaseDialog::isEnabledCancelConnection() const
{
    return m_bCancelBehavior;
}

void BaseDialog::addTitleButton(QAbstractButton* button)
{
    m_pTitle->addCustomButton(button);
}

void BaseDialog::addBottomBarButton(QAbstractButton* button)
{
    if (!button) {
        qCDebug(lcDialogs) << "BaseDialog::addBottomBarButton: null button ignored";
        return;
    }
    ui->layoutMyBtns->addWidget(button);
}

QMargins BaseDialog::toplevelContentsMargins() const
{
    return ui->verticalLayout_3->contentsMargins();
}

// Fixes the dialog and then gives the middle what the visible bars leave. For 400 x 300 with a
// title of 30 and a bottom bar of 40, mainBorder becomes 400 x 230, and with margins of 10 the
// centre widget becomes 380 x 210. Heights and margins are read once, so a bar, margin or centre
// widget changed later needs another call.
void BaseDialog::SetFixedSize(int w, int h)
{
    setFixedSize(w, h);
    const int bars =
        (m_bTitleVisible ? m_pTitle->height() : 0) + (m_bBottomVisible ? ui->m_BaseDialogBottom->height() : 0);
    ui->mainBorder->setFixedSize(w, h - bars);
    if (m_pCenterWidget) {
        const QMargins m = ui->BorderLayout->contentsMargins();
        m_pCenterWidget->setFixedSize(w - m.left() - m.right(), h - bars - m.top() - m.bottom());
    }
}

void BaseDialog::SetFixedSize(const QSize& size)
{
    SetFixedSize(size.width(), size.height());
}

void BaseDialog::setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm,
                                             bool enableCancel)
{
    setMinBtnBehavior(enableMin);
    setMaxBtnBehavior(enableMax);
    setCloseBtnBehavior(enableClose);
    m_bConfirmBehavior = enableConfirm;
    m_bCancelBehavior = enableCancel;
}

// The frameless window draws no native caption, so the text goes to the title bar, and to the
// window title for the window system's use.
void BaseDialog::setTitle(const QString& title)
{
    m_pTitle->setTitle(title);
    setWindowTitle(title);
}

void BaseDialog::setDefaultText(const QString& text, int fontSize, bool blod)
{
    if (!ui->m_labelNULL)
        return;
    // The plain form may have switched the label to plain text.
    ui->m_labelNULL->setTextFormat(Qt::AutoText);
    const QString tmpl =
        blod ? QStringLiteral(
            "<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; font-weight:600;\">%1</span></p></body></html>")
             : QStringLiteral(
                 "<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt;\">%1</span></p></body></html>");
    // One arg call: markers inside the text stay as they are.
    ui->m_labelNULL->setText(tmpl.arg(text, QString::number(fontSize)));
}

// Shows the text literally, tags included. Like the rich form, it works only until a centre widget
// has replaced the placeholder.
void BaseDialog::setDefaultText(const QString& text)
{
    if (!ui->m_labelNULL)
        return;
    ui->m_labelNULL->setTextFormat(Qt::PlainText);
    ui->m_labelNULL->setText(text);
}

void BaseDialog::setConfirmButtonText(const QString& text)
{
    ui->btnConfirm->setText(text);
}
void BaseDialog::setCancelButtonText(const QString& text)
{
    ui->btnCancel->setText(text);
}
void BaseDialog::setBottomBarHeight(int height)
{
    ui->m_BaseDialogBottom->setFixedHeight(height);
}

// SetFixedSize reads the flag and not isVisible(), because a child widget reports itself invisible
// until the dialog has been shown.
void BaseDialog::setBottomVisible(bool value)
{
    ui->m_BaseDialogBottom->setVisible(value);
    m_bBottomVisible = value;
}

void BaseDialog::setTitleVisible(bool value)
{
    m_pTitle->setVisible(value);
    m_bTitleVisible = value;
}

// Accepts or emits, not both: with the default behaviour on, a host learns of the click through
// QDialog's accepted() signal.
void BaseDialog::onConfirmButtonClicked()
{
    if (m_bConfirmBehavior)
        accept();
    else
        Q_EMIT signalConfirmButtonClicked();
}

// Unlike confirm, the signal is emitted in both cases. With the default on it comes after close(),
// so on a visible dialog rejected() has already been sent.
void BaseDialog::onCancelButtonClicked()
{
    if (m_bCancelBehavior)
        close();
    Q_EMIT signalCancelButtonClicked();
}

void BaseDialog::setCenterMargin(int margin)
{
    ui->BorderLayout->setContentsMargins(margin, margin, margin, margin);
}

void BaseDialog::setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    ui->BorderLayout->setContentsMargins(leftMargin, topMargin, rightMargin, bottomMargin);
}

void BaseDialog::setWindowAtrrib(bool move, bool resize)
{
    m_pResizeHandler->setMovingEnabled(move);
    m_pResizeHandler->setResizeEnabled(resize);
}

// Governs the corner grip only; resizing at the edges stays with setWindowAtrrib.
void BaseDialog::setResizeAtrrib(bool canResize)
{
    m_bCanResize = canResize;
    placeGrip();
}

// Toggles on Qt's own window state. A window maximised through WidgetSizeFactory still has
// isMaximized() false and would be maximised here.
void BaseDialog::restoreWindow()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BaseDialog::placeGrip()
{
    if (m_bCanResize) {
        // The grip is 16 pixels wide and high, so an offset of 18 leaves a gap of 2: in a 400 x
        // 300 dialog it sits at (382, 282). Raising it keeps sibling widgets from covering it.
        m_pSizeGrip->move(width() - 18, height() - 18);
        m_pSizeGrip->raise();
        m_pSizeGrip->show();
    } else {
        m_pSizeGrip->lower();
        m_pSizeGrip->hide();
    }
}

// No layout manages the grip, so each resize has to move it back into the corner.
void BaseDialog::resizeEvent(QResizeEvent* event)
{
    placeGrip();
    QDialog::resizeEvent(event);
}

} // namespace morvu
