#ifndef BRENQUIL_CONTROLS_SLIDER_H
#define BRENQUIL_CONTROLS_SLIDER_H

#include "brenquil_global.h"

#include <QColor>
#include <QFrame>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QStringList>

namespace Ui {
class UiSliderLineEditClass;
}

namespace morvu {

class IntValidator;

// A slider that jumps to a clicked groove position instead of paging, reports
// the value when the mouse is released, and can show its value in a tool tip
// while the mouse is over it.
class BRENQUIL_EXPORT Slider : public QSlider
{
    Q_OBJECT
public:
    // Vertical.
    explicit Slider(QWidget* parent = nullptr);
    Slider(Qt::Orientation orientation, QWidget* parent);
    ~Slider() override;

    void SetToolTipVisible(bool visible);

Q_SIGNALS:
    // After a release that leaves the value other than at the press.
    void SignalValueChangedReleased(int iValue);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;

    int GetPick(const QPoint& pt) const;
    int PixelPosToRangeValue(int pos) const;

protected Q_SLOTS:
    virtual void OnShowToolTip(int iValue);

protected:
    bool m_bToolTipVisible = false;
    int m_nPressValue = -1;
    bool m_bPressHandled = false;
};

// A slider with a fixed set of ranks, one per tick string: the handle snaps
// to the nearest rank, which is reported as an index and as its string. The
// strings can be drawn below (horizontal) or right of (vertical) the groove;
// they are drawn only with three strings or more.
class BRENQUIL_EXPORT RankSlider : public Slider
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText READ GetTextColor WRITE SetTextColor)
public:
    // TextBelow draws the strings (right of a vertical slider); other values
    // draw none.
    enum TextPosition { TextNone = 0, TextBelow = 2 };
    Q_ENUM(TextPosition)

    explicit RankSlider(QWidget* parent = nullptr);
    RankSlider(Qt::Orientation orientation, QWidget* parent);
    ~RankSlider() override;

    // Fewer than two strings are ignored.
    void SetTickStrings(const QStringList& strings);
    QString GetCurTickString() const;
    void SetTextPosition(TextPosition position);
    QColor GetTextColor() const;
    void SetTextColor(const QColor& color);

Q_SIGNALS:
    // Emitted after SignalRankChanged(int) for the same change.
    void SignalRankChanged(QString strTick);
    void SignalRankChanged(int iRankValue);

public Q_SLOTS:
    void OnSetRankValue(int iRankValue);

protected:
    void paintEvent(QPaintEvent* e) override;

private Q_SLOTS:
    void OnUpdateRank();
    void OnRankValueChanged(int iRankValue);
    void OnShowToolTip(int iValue) override;

private:
    void InitRankSlider();
    int RankValue(int rank) const;
    int NearestRankValue(int value) const;
    int RankOf(int value) const;
    void EmitRank();

    QStringList m_strTickStrings;
    TextPosition m_eTextPosition = TextNone;
    int m_nCurrentRank = 0;
    QColor m_colorText = QColor(71, 71, 71, 255);
};

// A horizontal slider and a narrow line edit kept in step. A typed value is
// clamped into the slider's range.
class BRENQUIL_EXPORT SliderLineEdit : public QFrame
{
    Q_OBJECT
public:
    explicit SliderLineEdit(QWidget* parent = nullptr);
    ~SliderLineEdit() override;

    void SetMinimum(int minimum);
    int Minimum() const;
    void SetMaximum(int maximum);
    int Maximum() const;
    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    int GetValue() const;
    // false makes the text read-only; it stays visible.
    void SetEditEnable(bool enable);

public Q_SLOTS:
    void OnSliderValueChanged(int iValue);
    void OnTextEditChanged(QString text);

private:
    void SyncValidatorRange();

    Ui::UiSliderLineEditClass* ui;
    IntValidator* m_pValidator;
};

// A spin box of its own type, for style sheets to select as morvu--SpinBox.
class BRENQUIL_EXPORT SpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);
    ~SpinBox() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_SLIDER_H
