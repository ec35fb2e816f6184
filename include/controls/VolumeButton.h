#ifndef BRENQUIL_CONTROLS_VOLUMEBUTTON_H
#define BRENQUIL_CONTROLS_VOLUMEBUTTON_H

#include "brenquil_global.h"

#include <QIcon>
#include <QToolButton>

namespace morvu {

class VolumeWidget;

// A player's sound button. A press pops up a volume slider (0 to 65535) with a
// sound on/off button above it. The sound state changes only when the host
// calls OpenSound or CloseSound: the on/off button only asks, through
// SignalSoundOpened with the opposite state, and SignalSoundOpened is emitted
// again once the state has changed. The volume moves only while the sound is on.
class BRENQUIL_EXPORT VolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)
public:
    explicit VolumeButton(QWidget* parent = nullptr);
    ~VolumeButton() override;

    // Emits SignalVolumeValueChanged when the value changes.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;

    // A null icon leaves the pop-up's own sound button icon on the button.
    void SetOpenSoundIcon(const QIcon& icon);
    QIcon GetOpenSoundIcon() const;
    void SetCloseSoundIcon(const QIcon& icon);
    QIcon GetCloseSoundIcon() const;

    // Centred above the button, kept on the available screen area.
    void PopupVolumeWidget();

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private Q_SLOTS:
    void OnSoundOpenedChanged(bool bOpened);
    void OnSoundBtnClicked();

private:
    void RefreshIcon(bool opened);

    VolumeWidget* m_pVolumeWidget;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_VOLUMEBUTTON_H
