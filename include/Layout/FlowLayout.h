#ifndef BRENQUIL_LAYOUT_FLOWLAYOUT_H
#define BRENQUIL_LAYOUT_FLOWLAYOUT_H

#include "brenquil_global.h"

#include <QLayout>
#include <QList>
#include <QStyle>

namespace morvu {

// Places its items left to right in lines and wraps when the next item would
// pass the right edge. Its height depends on its width.
class BRENQUIL_EXPORT FlowLayout : public QLayout
{
    Q_OBJECT
public:
    // A negative spacing comes from the parent (its style, or a parent layout's
    // spacing).
    FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    int horizontalSpacing() const;
    int verticalSpacing() const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void invalidate() override;

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem*> m_itemList;
    int m_hSpace;
    int m_vSpace;
    // Last heightForWidth answer; dropped whenever the layout is invalidated.
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = -1;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUT_FLOWLAYOUT_H
