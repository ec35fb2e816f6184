#ifndef BRENQUIL_CONTROLS_SELFDRAWNBUTTON_H
#define BRENQUIL_CONTROLS_SELFDRAWNBUTTON_H

#include "brenquil_global.h"
#include "controls/PushButton.h"

#include <QList>
#include <QStringList>

namespace morvu {

// A row of text segments (the page numbers of a pager, say), one of them
// current. Each segment is drawn by the style as a push button of its own, so a
// style sheet's hover and focus look marks the current one. The button sizes
// itself: its fixed width is the segment widths plus 6 pixels per segment.
// Pagers build on it: the interface below must not change.
class BRENQUIL_EXPORT SelfDrawnButton : public PushButton
{
    Q_OBJECT
public:
    // Any other value marks nothing (the int base keeps such values defined).
    enum DrawType : int {
        CurrentOnly = 0, // only the current segment is marked
        UpToCurrent = 1, // every segment up to the current one is marked
    };

    SelfDrawnButton(int count, QWidget* parent, DrawType type);
    explicit SelfDrawnButton(QWidget* parent = nullptr);
    ~SelfDrawnButton() override;

    // Stores the texts and measures the shown segments; sets the fixed width.
    void SetTextList(const QStringList& texts);
    // Changes the number of shown segments and makes the first one current,
    // without SignalCurChanged. A strip grows by the count first, then the texts.
    void SetCurShowCount(int count);
    // Stores the count only: nothing is measured or repainted.
    void SetButtonCount(int count);
    // Not range-checked.
    void SetCurIndex(int index);
    int GetCurIndex() const;
    // Empty when the current index is outside the text list.
    QString GetCurSelText() const;
    // Empty when index is outside the text list.
    QString GetButtonText(int index) const;
    void SetDrawType(DrawType type);

Q_SIGNALS:
    void SignalCurChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void initStyleOption(QStyleOptionButton* option) const;

private:
    int laidOutCount() const;
    QRect segmentRect(int index) const;
    void applyFixedWidth();

    DrawType m_drawType = CurrentOnly;
    int m_nCurIndex = 0;
    int m_nShowCount = 1;
    QStringList m_textList;
    QList<int> m_widthList;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_SELFDRAWNBUTTON_H
