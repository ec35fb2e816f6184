/*
 * A tool button opens a pop-up above itself with a volume slider and a sound button. Value and
 * sound state live in the pop-up; the button reads and sets them there and passes its signals on.
 * A click on the sound button changes no state: it only emits SignalSoundOpened with the opposite
 * state, and the switch happens when OpenSound or CloseSound is called.
 */
#include "controls/VolumeButton.h"
#include "controls/Slider.h"
#include "controls/ToolButton.h"
#include "controls/VolumeWidget_p.h"
#include "core/CommonFunctions.h"

#include "ui_VolumeWidgetUi.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace morvu {

// ---- VolumeWidget ----

VolumeWidget::VolumeWidget(QWidget* parent) : QFrame(parent, Qt::Popup), ui(new Ui::VolumeWidgetUi)
{
    ui->setupUi(this);
    // Lets the pop-up take over its parent's font and palette, which a separate window otherwise
    // would not.
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    connect(ui->m_pVolumeSlider, &QSlider::valueChanged, this, &VolumeWidget::SignalVolumeValueChanged);
    connect(ui->m_pVolumnBtn, &QAbstractButton::clicked, this, &VolumeWidget::SignalSoundBtnClicked);
}

VolumeWidget::~VolumeWidget()
{
    // Frees only the struct of pointers; the widgets belong to this frame as its children.
    delete ui;
}

bool VolumeWidget::IsSoundOpened() const
{
    return m_bSoundOpened;
}

void VolumeWidget::SetSoundOpened(bool opened)
{
    // Also ends the loop when a listener answers SignalSoundOpened with OpenSound: the second call
    // finds the state already set and emits nothing.
    if (m_bSoundOpened == opened)
        return;
    m_bSoundOpened = opened;
    Refresh();
    emit SignalSoundOpened(opened);
}

QIcon VolumeWidget::GetOpenIcon() const
{
    return m_iconOpen;
}

void VolumeWidget::SetOpenIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    Refresh();
}

QIcon VolumeWidget::GetCloseIcon() const
{
    return m_iconClose;
}

void VolumeWidget::SetCloseIcon(const QIcon& icon)
{
    m_iconClose = icon;
    Refresh();
}

Slider* VolumeWidget::VolumeSlider() const
{
    return ui->m_pVolumeSlider;
}

QToolButton* VolumeWidget::SoundButton() const
{
    return ui->m_pVolumnBtn;
}

void VolumeWidget::Refresh()
{
    ui->m_pVolumnBtn->setIcon(m_bSoundOpened ? m_iconOpen : m_iconClose);
    ui->m_pVolumeSlider->setEnabled(m_bSoundOpened);
}

void VolumeWidget::OnVolumeValueChanged(int iValue)
{
    // A value set here moves the slider without coming back as SignalVolumeValueChanged;
    // SetVolumeValue has no such block.
    const QSignalBlocker blocker(ui->m_pVolumeSlider);
    ui->m_pVolumeSlider->setValue(iValue);
}

void VolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    // The slider clamps its value to the new range and signals the change: 80 becomes 50 under 0
    // to 50.
    ui->m_pVolumeSlider->setRange(iMin, iMax);
}

void VolumeWidget::mousePressEvent(QMouseEvent* e)
{
    // A press on the volume button closes the pop-up; replayed, it would
    // reach the button and open it again. Other presses are replayed as usual.
    const QWidget* button = parentWidget();
    const bool onButton = button && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(e->globalPos());
    // Set anew on each press, so an earlier press on the button has no lasting effect, and before
    // the base handler, which may close the pop-up.
    setAttribute(Qt::WA_NoMouseReplay, onButton);
    QWidget::mousePressEvent(e);
}

void VolumeWidget::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    setMask(RoundedRect(rect(), 2));
}

// The press that opened the pop-up left the volume button down, and its
// release went to the pop-up: without this the button would stay sunken.
void VolumeWidget::hideEvent(QHideEvent* e)
{
    QFrame::hideEvent(e);
    if (auto* button = qobject_cast<QAbstractButton*>(parentWidget()))
        button->setDown(false);
}

// ---- VolumeButton ----

VolumeButton::VolumeButton(QWidget* parent) : QToolButton(parent), m_pVolumeWidget(new VolumeWidget(this))
{
    RefreshIcon(m_pVolumeWidget->IsSoundOpened());
    connect(m_pVolumeWidget, &VolumeWidget::SignalVolumeValueChanged, this, &VolumeButton::SignalVolumeValueChanged);
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundBtnClicked, this, &VolumeButton::OnSoundBtnClicked);
    // Connected before the outward signal, so the icon is already updated when listeners are told.
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::OnSoundOpenedChanged);
    connect(m_pVolumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::SignalSoundOpened);
}

VolumeButton::~VolumeButton() = default;

void VolumeButton::SetVolumeValue(int value)
{
    m_pVolumeWidget->VolumeSlider()->setValue(value);
}

int VolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget->VolumeSlider()->value();
}

void VolumeButton::OpenSound()
{
    m_pVolumeWidget->SetSoundOpened(true);
}

void VolumeButton::CloseSound()
{
    m_pVolumeWidget->SetSoundOpened(false);
}

bool VolumeButton::IsSoundOpened() const
{
    return m_pVolumeWidget->IsSoundOpened();
}

void VolumeButton::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    RefreshIcon(IsSoundOpened());
}

QIcon VolumeButton::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

void VolumeButton::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    RefreshIcon(IsSoundOpened());
}

QIcon VolumeButton::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void VolumeButton::RefreshIcon(bool opened)
{
    QIcon icon = opened ? m_iconOpen : m_iconClose;
    // Without an own icon the button borrows the pop-up's, which Refresh has already switched when
    // SignalSoundOpened arrives.
    if (icon.isNull())
        icon = m_pVolumeWidget->SoundButton()->icon();
    setIcon(icon);
}

void VolumeButton::PopupVolumeWidget()
{
    // Centred, with its bottom on the button's top: for a button 40 wide, (40 - 27) / 2 = 6 and y
    // = -128.
    const QPoint local((width() - m_pVolumeWidget->width()) / 2, -m_pVolumeWidget->height());
    const QRect wanted(mapToGlobal(local), m_pVolumeWidget->size());
    m_pVolumeWidget->move(GetAvailableGeometry(wanted, this).topLeft());
    m_pVolumeWidget->show();
}

void VolumeButton::mousePressEvent(QMouseEvent* e)
{
    QToolButton::mousePressEvent(e);
    PopupVolumeWidget();
}

void VolumeButton::hideEvent(QHideEvent* e)
{
    // The pop-up is a window of its own and would not disappear with the button.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(e);
}

void VolumeButton::OnSoundOpenedChanged(bool bOpened)
{
    RefreshIcon(bOpened);
}

void VolumeButton::OnSoundBtnClicked()
{
    emit SignalSoundOpened(!IsSoundOpened());
}

} // namespace morvu
