#ifndef BRENQUIL_PICTURES_PICLABEL_H
#define BRENQUIL_PICTURES_PICLABEL_H

// Picture tiles: PicBaseLabel is the interface every tile of the picture lists
// shares, PicLabel the thumbnail tile, EditablePicLabel a tile the user draws
// red lines on. Tiles leave mouse presses, moves and releases unaccepted, so
// the list around them sees them too.
#include "brenquil_global.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QStringList>

namespace morvu {

class BRENQUIL_EXPORT PicBaseLabel : public QFrame
{
    Q_OBJECT

public:
    explicit PicBaseLabel(QWidget* parent = nullptr);

    // The lists treat every tile through these; their order is part of the
    // interface, so derived tiles may rely on it.
    virtual void PutPicture(uint uLsh, QString strPath);
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected();
    virtual void SetCheckBoxVisible(bool bVisible);
    virtual bool GetCheckBoxVisible();
    virtual void SetChckBoxState(bool bChecked);
    virtual bool GetChckBoxState();
    virtual void SetTips(const QString& strTips);
    virtual uint GetPicLsh();
    virtual QString GetPicPath();
    // Runs the import animation with a running counter n; 0 ends it.
    virtual void SetAnimationState(int n);
    virtual void SetPicTitle(const QString& strTitle);
    virtual void AddRowTexts(const QStringList& keys, const QStringList& values);

    virtual ~PicBaseLabel();

protected:
    uint m_uLsh = 0;
    QString m_strPath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimation = false;
    QPixmap m_pixAnimation;
    bool m_bCheckBoxVisible = false;
};

class BRENQUIL_EXPORT PicLabel : public PicBaseLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel READ GetSelColor WRITE SetSelColor)

public:
    // A tile with margins 2, 2, 2, 2, showing the default picture
    // "ChannelCapture/example_pic.png" beside the application.
    explicit PicLabel(QWidget* parent = nullptr);
    PicLabel(int left, int top, int right, int bottom, QWidget* parent);

    // Stores the number; when the file exists (written with slashes or
    // backslashes), stores the path and loads the picture from it. A file that
    // cannot be read, or claims more than 16384 x 16384 pixels, leaves the
    // picture null.
    void PutPicture(uint uLsh, QString strPath) override;
    // Sets the picture; a picture that is not null resizes the tile to it.
    void PutPicture(const QPixmap& pixmap);
    void PutPicture(uint uLsh, const QPixmap& pixmap);
    QPixmap GetPixmap();

    // The caption, drawn below the picture; it also becomes the tool tip.
    void SetText(const QString& strText);
    void SetBackgroundPixmap(const QPixmap& pixmap);
    QColor GetSelColor() const;
    // Takes effect at the next repaint.
    void SetSelColor(const QColor& color);

    void SetSelected(bool bSelected) override;
    void SetCheckBoxVisible(bool bVisible) override;
    void SetChckBoxState(bool bChecked) override;
    bool GetChckBoxState() override;
    // Sets the widget's tool tip only.
    void SetTips(const QString& strTips) override;

Q_SIGNALS:
    void SignalDoubleClicked(uint uLsh);
    void SignalPicLabelClicked();
    void SignalLeaveEvent();
    void SignalPicCheckStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QPixmap m_pixPicture;
    QPixmap m_pixBackground;
    QColor m_colorSel = QColor(255, 255, 0, 255);
    int m_nLeft = 2;
    int m_nTop = 2;
    int m_nRight = 2;
    int m_nBottom = 2;
    QString m_strText;
    QCheckBox m_checkBox;

private:
    void init();
};

class BRENQUIL_EXPORT EditablePicLabel : public PicLabel
{
    Q_OBJECT

public:
    explicit EditablePicLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool m_bDrawing = false;
    QPoint m_ptPrevious;
    QPoint m_ptCurrent;
    QPolygon m_polygon;
    QList<QPolygon> m_listPolygons;

private:
    // The event position, moved to the tip of a pixmap cursor.
    QPoint drawPoint(const QPoint& pos) const;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PICLABEL_H
