#ifndef BRENQUIL_CONTROLS_TOOLBOX_P_H
#define BRENQUIL_CONTROLS_TOOLBOX_P_H

#include "brenquil_internal_p.h"

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>

class QVBoxLayout;

namespace morvu {

class CustomToolBox;

// A page's title, painted by the style as a tool-box tab; selected while the
// page is expanded. Named "velk_CustomToolBox_toolboxbutton" for style sheets.
class BRENQUIL_AUTOTEST_EXPORT CToolBoxButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CToolBoxButton(QWidget* parent);
    ~CToolBoxButton() override;

    bool IsSelected() const;
    void SetSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bSelected = false;
};

class CustomToolBoxPrivate : public QObject
{
public:
    struct Page
    {
        CToolBoxButton* button = nullptr;
        // The caller's widget: weak, as it may be deleted elsewhere. The
        // address identifies it in destroyed(), when the pointer is already null.
        QPointer<QWidget> widget;
        const QObject* address = nullptr;
    };

    explicit CustomToolBoxPrivate(CustomToolBox* owner);

    bool IsValid(int index) const;
    int IndexOfButton(const QAbstractButton* button) const;
    void RebuildLayout();
    void RefreshBackgroundRoles();
    // Takes every page of that widget out; their buttons go later, since one
    // of them may be inside its own clicked().
    void RemoveByAddress(const QObject* address);

    CustomToolBox* m_pOwner;
    QList<Page> m_pages;
    QVBoxLayout* m_pLayout = nullptr;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TOOLBOX_P_H
