/*
 * Extends Qt's slider: a press on the groove jumps the handle there, and the release reports a
 * changed value. A ranked slider built on it snaps to evenly spread, named positions once
 * SetTickStrings has given it two or more strings; press, release and value changes all lead to
 * OnUpdateRank, which emits the rank signals. A separate frame couples a slider with a number
 * edit, where each control updates the other and the slider's range also limits the edit.
 */
#include "controls/Slider.h"
#include "controls/ToolTip.h"
#include "core/InputValidator.h"

#include "ui_UiSliderLineEditClass.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QTextOption>

#include <algorithm>

namespace morvu {

// ---- Slider ----

Slider::Slider(QWidget* parent) : Slider(Qt::Vertical, parent) {}

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    // Queued, so the tip shows the value once the event that changed it is done.
    connect(this, &QSlider::valueChanged, this, &Slider::OnShowToolTip, Qt::QueuedConnection);
}

Slider::~Slider() = default;

void Slider::SetToolTipVisible(bool visible)
{
    m_bToolTipVisible = visible;
}

int Slider::GetPick(const QPoint& pt) const
{
    return orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

// Takes the position of the handle's leading edge, not of its centre, so the travel is the groove
// length less the handle length. With a groove from 0 to 99 and a 10 px handle, end is 90:
// position 45 gives the middle of the range and 90 or more gives the maximum. upsideDown turns
// this round for sliders with the maximum at the start, as vertical ones have by default.
int Slider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    int start, end;
    if (orientation() == Qt::Horizontal) {
        start = groove.left();
        end = groove.right() - handle.width() + 1;
    } else {
        start = groove.top();
        end = groove.bottom() - handle.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - start, end - start, opt.upsideDown);
}

void Slider::mousePressEvent(QMouseEvent* e)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const int pageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, &opt, this);
    // A press is refused when the range is empty, when another button is held too, or when the
    // style doesn't use this button to set the position.
    if (minimum() == maximum() || e->button() != e->buttons() || !(e->button() & pageButtons)) {
        m_bPressHandled = false;
        e->ignore();
        return;
    }
    m_bPressHandled = true;
    // Taken before the jump below, so that the jump counts as a change at the release.
    m_nPressValue = value();
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_Slider, &opt, e->pos(), this);
    // A press on the handle goes to Qt, which starts the normal drag.
    if (hit != QStyle::SC_SliderGroove) {
        QSlider::mousePressEvent(e);
        return;
    }
    // Jump so that the handle's centre comes under the press.
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // For an 11 px handle at x = 40 the centre is 45. A press at 70 gives an offset of 25 and a
    // new leading edge of 65, which puts the centre at 70.
    const QPoint offset = e->pos() - handle.center();
    // Qt isn't told of this press, so no drag begins and isSliderDown() stays false. A RankSlider
    // therefore snaps at once instead of waiting for the release.
    setSliderPosition(PixelPosToRangeValue(GetPick(handle.topLeft() + offset)));
}

void Slider::mouseReleaseEvent(QMouseEvent* e)
{
    // Comes first because it ends a drag and emits sliderReleased, on which a RankSlider snaps.
    // The value compared below is then the final one.
    QSlider::mouseReleaseEvent(e);
    // Only the release of a press the slider took can report a change: the
    // press value is stale after an ignored one (a right click on an untouched
    // slider would report the value).
    if (m_bPressHandled && value() != m_nPressValue)
        emit SignalValueChangedReleased(value());
    m_bPressHandled = false;
}

void Slider::enterEvent(QEvent* e)
{
    OnShowToolTip(value());
    QSlider::enterEvent(e);
}

void Slider::OnShowToolTip(int iValue)
{
    if (m_bToolTipVisible && underMouse())
        ToolTip::ShowText(QCursor::pos(), QString::number(iValue), this);
}

// ---- RankSlider ----

RankSlider::RankSlider(QWidget* parent) : Slider(parent)
{
    InitRankSlider();
}

RankSlider::RankSlider(Qt::Orientation orientation, QWidget* parent) : Slider(orientation, parent)
{
    InitRankSlider();
}

RankSlider::~RankSlider() = default;

void RankSlider::InitRankSlider()
{
    connect(this, &QSlider::sliderPressed, this, &RankSlider::OnUpdateRank);
    connect(this, &QSlider::sliderReleased, this, &RankSlider::OnUpdateRank);
    connect(this, &QSlider::valueChanged, this, &RankSlider::OnRankValueChanged);
}

void RankSlider::SetTickStrings(const QStringList& strings)
{
    // Shorter lists are refused and the old strings stay: RankValue divides by the count less one.
    if (strings.size() < 2)
        return;
    setTickPosition(QSlider::TicksBelow);
    m_strTickStrings = strings;
    OnSetRankValue(0);
}

QString RankSlider::GetCurTickString() const
{
    // QStringList::value gives an empty string when there is no such rank.
    return m_strTickStrings.value(m_nCurrentRank);
}

void RankSlider::SetTextPosition(TextPosition position)
{
    m_eTextPosition = position;
}

QColor RankSlider::GetTextColor() const
{
    return m_colorText;
}

void RankSlider::SetTextColor(const QColor& color)
{
    m_colorText = color;
}

// 64-bit throughout: (max - min) * rank overflows int for wide ranges.
int RankSlider::RankValue(int rank) const
{
    const qint64 n = m_strTickStrings.size();
    const qint64 span = qint64(maximum()) - qint64(minimum());
    // The division drops the fraction: four ranks over 0 to 100 lie at 0, 33, 66 and 100.
    return int(span * rank / (n - 1) + minimum());
}

// Walks up to the first rank above the value and compares it with the one before. With ranks at 0,
// 33, 66 and 100, a value of 50 is 16 from 66 and 17 from 33, so 66 wins, while 49 gives 33. A tie
// goes to the later rank. Without ranks the result is -1.
int RankSlider::NearestRankValue(int value) const
{
    const int n = m_strTickStrings.size();
    if (n == 0)
        return -1;
    qint64 previous = -1;
    qint64 current = previous;
    for (int i = 0; i < n; ++i) {
        current = RankValue(i);
        if (value < current || i == n - 1)
            break;
        previous = current;
    }
    const qint64 toCurrent = current > value ? current - value : value - current;
    const qint64 toPrevious = previous > value ? previous - value : value - previous;
    return int(toPrevious < toCurrent ? previous : current);
}

// Finds exact rank values only, so callers snap the value first. Where a narrow range gives
// several ranks the same value, the lowest of them is returned.
int RankSlider::RankOf(int value) const
{
    for (int i = 0; i < m_strTickStrings.size(); ++i) {
        if (RankValue(i) == value)
            return i;
    }
    return -1;
}

void RankSlider::EmitRank()
{
    // Both overloads are sent, the index first and then its string. The rank must be within the
    // list, which both callers check beforehand.
    emit SignalRankChanged(m_nCurrentRank);
    emit SignalRankChanged(m_strTickStrings.at(m_nCurrentRank));
}

void RankSlider::OnUpdateRank()
{
    // Without ranks there is nothing to snap to.
    if (m_strTickStrings.isEmpty())
        return;
    const int v = NearestRankValue(value());
    {
        // Blocked, or the snap would come back here through valueChanged. The slider still
        // repaints, as that doesn't depend on the signal.
        const QSignalBlocker blocker(this);
        setValue(v);
    }
    const int r = RankOf(v);
    if (r != m_nCurrentRank && r >= 0 && r < m_strTickStrings.size()) {
        // Stored before the signals, so that a listener asking GetCurTickString gets the new rank.
        m_nCurrentRank = r;
        EmitRank();
    }
}

void RankSlider::OnRankValueChanged(int iRankValue)
{
    Q_UNUSED(iRankValue)
    // While dragging only the press and the release snap.
    if (!isSliderDown())
        OnUpdateRank();
}

// The argument is a rank index, not a slider value. The current rank and indexes outside the list
// are ignored.
void RankSlider::OnSetRankValue(int iRankValue)
{
    if (iRankValue == m_nCurrentRank || iRankValue < 0 || iRankValue >= m_strTickStrings.size())
        return;
    {
        const QSignalBlocker blocker(this);
        setValue(RankValue(iRankValue));
    }
    m_nCurrentRank = iRankValue;
    EmitRank();
}

void RankSlider::OnShowToolTip(int iValue)
{
    if (!m_bToolTipVisible || !underMouse())
        return;
    // During a drag the handle may stand between ranks; the tip then names the rank a release
    // would snap to.
    const int r = RankOf(NearestRankValue(iValue));
    if (r >= 0 && r < m_strTickStrings.size())
        ToolTip::ShowText(QCursor::pos(), m_strTickStrings.at(r), this, QRect());
}

void RankSlider::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);

    // The strings go under the slider. Their places are only needed when
    // they are drawn.
    const int n = m_strTickStrings.size();
    // With only two strings no text is drawn.
    if (n >= 3 && m_eTextPosition == TextBelow) {
        painter.save();
        painter.setPen(m_colorText);
        const bool horizontal = orientation() == Qt::Horizontal;
        // The whole-number step can fall a few pixels short of the groove's end, so in a row the
        // last string is aligned to the groove's right edge instead.
        const int step = (horizontal ? groove.width() : groove.height()) / (n - 1);
        for (int i = 0; i < n; ++i) {
            const QString& text = m_strTickStrings.at(i);
            // Only the size of this rectangle is kept; its place is set below.
            QRect r = painter.boundingRect(opt.rect, Qt::AlignLeft, text);
            if (horizontal) {
                const int x = groove.left() + i * step;
                r.moveLeft(x);
                r.moveBottom(opt.rect.bottom() + 3);
                if (i == 0)
                    r.moveLeft(x + 2);
                else if (i == n - 1)
                    r.moveRight(groove.right() - 4);
                else
                    r.moveLeft(x - r.width() / 2);
            } else {
                // Vertical strings are placed from the bottom up, with rank 0 lowest.
                const int y = groove.bottom() - i * step;
                r.moveTop(y);
                r.moveRight(opt.rect.right());
                if (i == 0)
                    r.moveBottom(groove.bottom());
                else if (i != n - 1)
                    r.moveTop(y - r.height() / 2);
            }
            painter.drawText(QRectF(r), text, QTextOption());
        }
        painter.restore();
    }

    // Naming only the groove and the handle keeps the style from drawing its own tick marks.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        opt.activeSubControls = QStyle::SC_SliderHandle;
        opt.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

// ---- SliderLineEdit ----

SliderLineEdit::SliderLineEdit(QWidget* parent) : QFrame(parent), ui(new Ui::UiSliderLineEditClass)
{
    ui->setupUi(this);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &SliderLineEdit::OnSliderValueChanged);
    // textEdited reports the user's edits only, so the setText calls made here don't come back as
    // input.
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &SliderLineEdit::OnTextEditChanged);
    ui->lineEdit->setText(QString::number(ui->horizontalSlider->value()));
    m_pValidator = new IntValidator(ui->horizontalSlider->minimum(), ui->horizontalSlider->maximum(), this);
    ui->lineEdit->setValidator(m_pValidator);
}

SliderLineEdit::~SliderLineEdit()
{
    // Frees the form record only; the controls are children of this frame.
    delete ui;
}

// The slider may move the other end (a minimum past the maximum raises the
// maximum), so the validator takes the range the slider ended up with.
void SliderLineEdit::SyncValidatorRange()
{
    m_pValidator->setRange(ui->horizontalSlider->minimum(), ui->horizontalSlider->maximum());
}

// A current value below the new minimum is moved by the slider, and its valueChanged then
// refreshes the edit.
void SliderLineEdit::SetMinimum(int minimum)
{
    ui->horizontalSlider->setMinimum(minimum);
    SyncValidatorRange();
}

int SliderLineEdit::Minimum() const
{
    return ui->horizontalSlider->minimum();
}

void SliderLineEdit::SetMaximum(int maximum)
{
    ui->horizontalSlider->setMaximum(maximum);
    SyncValidatorRange();
}

int SliderLineEdit::Maximum() const
{
    return ui->horizontalSlider->maximum();
}

void SliderLineEdit::SetRange(int minimum, int maximum)
{
    ui->horizontalSlider->setRange(minimum, maximum);
    SyncValidatorRange();
}

void SliderLineEdit::SetValue(int value)
{
    // The slider clamps the value to its range. If that changes nothing, no signal comes and the
    // edit keeps its text.
    ui->horizontalSlider->setValue(value);
}

int SliderLineEdit::GetValue() const
{
    return ui->horizontalSlider->value();
}

void SliderLineEdit::SetEditEnable(bool enable)
{
    // Read-only rather than disabled: the slider can still be moved and the edit goes on showing
    // its value.
    ui->lineEdit->setReadOnly(!enable);
}

void SliderLineEdit::OnSliderValueChanged(int iValue)
{
    ui->lineEdit->setText(QString::number(iValue));
}

void SliderLineEdit::OnTextEditChanged(QString text)
{
    // Text that isn't a number, an empty one included, counts as 0.
    const int typed = text.toInt();
    const int v = std::min(std::max(typed, ui->horizontalSlider->minimum()), ui->horizontalSlider->maximum());
    {
        // Without the block valueChanged would rewrite the edit while the user types in it.
        const QSignalBlocker blocker(ui->horizontalSlider);
        ui->horizontalSlider->setValue(v);
    }
    // The text is replaced only when clamping changed the number: in a range of 0 to 100, 250
    // becomes 100, while an emptied edit sets the slider to 0 and stays empty.
    if (v != typed)
        ui->lineEdit->setText(QString::number(v));
}

// ---- SpinBox ----

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {}

SpinBox::~SpinBox() = default;

} // namespace morvu
