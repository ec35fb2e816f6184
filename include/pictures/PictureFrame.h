#ifndef BRENQUIL_PICTURES_PICTUREFRAME_H
#define BRENQUIL_PICTURES_PICTUREFRAME_H

// Picture cards: PictureFrame shows a thumbnail with a check box in its corner,
// a title and rows of "key value" texts; PicFrameList is the paged picture list
// built of such cards. A card's check box is its selection, and the list
// reports it per picture with SignalPicFrameSelected.
#include "brenquil_global.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include <QMap>
#include <QString>
#include <QStringList>

class Ui_PictureFrame;

namespace morvu {

class BRENQUIL_EXPORT PictureFrame : public PicBaseLabel
{
    Q_OBJECT

public:
    explicit PictureFrame(QWidget* parent = nullptr);
    ~PictureFrame() override;

    // Fixes the thumbnail to 110 x 95 and shows the picture there; a path to
    // no file keeps the default picture.
    void PutPicture(uint uLsh, QString strPath) override;
    void SetPicTitle(const QString& strTitle) override;
    // One row per key that has a value, "key value"; extra values are ignored.
    // A second call sets the first row again and puts its other rows into the
    // cells of the earlier ones.
    void AddRowTexts(const QStringList& keys, const QStringList& values) override;
    // The thumbnail runs the animation.
    void SetAnimationState(int n) override;

    // Selection and check-box operations stay those of PicBaseLabel: the
    // list's SetChckBoxState and SetCheckBoxVisible do not reach the check box.

Q_SIGNALS:
    void SignalFrameSelected(bool bSelected);

protected Q_SLOTS:
    void OnCheckBoxStateChanged(int iState);
    // Selects the card; nothing connects it, a host may.
    void OnPicLabelClicked();

private:
    Ui_PictureFrame* ui;
};

class BRENQUIL_EXPORT PicFrameList : public PicLabelList
{
    Q_OBJECT

public:
    // Pages by the tile size, which SetPictureSize changes; cards keep the
    // size given here.
    PicFrameList(uint uFrameWidth, uint uFrameHeight, QWidget* parent);
    ~PicFrameList() override;

    bool ShowPage(uint uPageNO);
    // Titles and rows are kept per serial number, also for pictures not yet
    // added or already deleted; a shown card takes them at once.
    void SetPicTitle(uint uLsh, const QString& strTitle);
    void AddRowTexts(uint uLsh, const QStringList& keys, const QStringList& values);

Q_SIGNALS:
    void SignalPicFrameSelected(uint uPicLsh, bool bSelected);

public Q_SLOTS:
    void OnShowPage(uint uiPageNO);

protected Q_SLOTS:
    void OnPicFrameSelected(bool bSelected);

protected:
    // No click or rubber-band selection: cards select through their check boxes.
    void mousePressEvent(QMouseEvent* event) override;
    void BuildPage(const tagPicGroupInfo& page) override;

    uint m_uFrameWidth = 0;
    uint m_uFrameHeight = 0;
    QMap<uint, QString> m_mapTitles;
    QMap<uint, QStringList> m_mapRowKeys;
    QMap<uint, QStringList> m_mapRowValues;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PICTUREFRAME_H
