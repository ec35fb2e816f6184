#ifndef BRENQUIL_CONTROLS_VOLUMEWIDGET_P_H
#define BRENQUIL_CONTROLS_VOLUMEWIDGET_P_H

#include "brenquil_internal_p.h"

#include <QFrame>
#include <QIcon>

class QToolButton;

namespace Ui {
class VolumeWidgetUi;
}

namespace morvu {

class Slider;

// The volume button's pop-up: a vertical volume slider over the sound on/off
// button. It holds the sound state; the slider is enabled only while it is on.
class BRENQUIL_AUTOTEST_EXPORT VolumeWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenIcon WRITE SetOpenIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseIcon WRITE SetCloseIcon)
public:
    explicit VolumeWidget(QWidget* parent);
    ~VolumeWidget() override;

    bool IsSoundOpened() const;
    // Emits SignalSoundOpened when the state changes.
    void SetSoundOpened(bool opened);

    QIcon GetOpenIcon() const;
    void SetOpenIcon(const QIcon& icon);
    QIcon GetCloseIcon() const;
    void SetCloseIcon(const QIcon& icon);

    Slider* VolumeSlider() const;
    QToolButton* SoundButton() const;

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void SignalSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private Q_SLOTS:
    void OnVolumeValueChanged(int iValue);
    void OnVolumeRangeChanged(int iMin, int iMax);

private:
    void Refresh();

    Ui::VolumeWidgetUi* ui;
    bool m_bSoundOpened = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_VOLUMEWIDGET_P_H
