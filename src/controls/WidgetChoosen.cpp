/*
 * Shows a row of widgets through a window five wide, with a button on each side that scrolls it by
 * one position. A click calls the group's SetGroupIndex() with the index moved by one; the group
 * shows or hides its widgets and emits SignalUpdateGroupIndex, from which the outer widget enables
 * its buttons. Adding a widget or changing its visibility runs the same pass again with the index
 * unchanged.
 */
#include "controls/WidgetChoosen.h"
#include "controls/PushButton.h"
#include "controls/WidgetChoosen_p.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVariant>

namespace morvu {

namespace {
const char kIndexProperty[] = "__kestrin_widgetIndex__";
const char kOutsideProperty[] = "__control_by_outside__";
constexpr int kWindow = 5;
} // namespace

// ---- CWidgetGroup ----

CWidgetGroup::CWidgetGroup(QWidget* parent) : QWidget(parent), m_pLayout(new QHBoxLayout)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
    setLayout(m_pLayout);
}

CWidgetGroup::~CWidgetGroup()
{
    // The layout still exists here; the QWidget base destructor deletes it later.
    ClearWidgets();
}

void CWidgetGroup::AddWidget(QWidget* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.append(widget);
    // Read after the append, so the first widget gets 1, which matches the initial group index.
    widget->setProperty(kIndexProperty, m_widgets.size());
    m_pLayout->addWidget(widget);
    SetGroupIndex(m_nGroupIndex);
}

void CWidgetGroup::SetWidgetVisible(QWidget* widget, bool visible)
{
    if (!widget || !m_widgets.contains(widget))
        return;
    widget->setVisible(visible);
    // Must be set before SetGroupIndex(), which reads it through Counts(). That pass has the last
    // word: a widget asked to show stays hidden while it lies outside the window.
    widget->setProperty(kOutsideProperty, visible);
    SetGroupIndex(m_nGroupIndex);
}

// A widget the host controls counts by what the host asked for, not by
// isVisible(): scrolling hides it, and it must come back when scrolled in.
bool CWidgetGroup::Counts(const QWidget* widget) const
{
    // Without a call to SetWidgetVisible() the property is invalid, and the widget counts.
    const QVariant outside = widget->property(kOutsideProperty);
    return !outside.isValid() || outside.toBool();
}

void CWidgetGroup::SetGroupIndex(int index)
{
    int counting = 0;
    // A destroyed widget leaves a null entry, so the others keep their positions and a later
    // addition still gets a new number.
    for (const QPointer<QWidget>& w : qAsConst(m_widgets)) {
        if (w && Counts(w))
            ++counting;
    }
    m_nGroupIndex = index;

    int shown = 0;
    for (const QPointer<QWidget>& w : qAsConst(m_widgets)) {
        if (!w)
            continue;
        const QVariant position = w->property(kIndexProperty);
        if (!position.isValid())
            continue;
        // With seven counting widgets and index 3, positions 1 and 2 are hidden and 3 to 7 shown.
        // A widget the host has hidden takes none of the five places, so the window reaches one
        // position further.
        if (position.toInt() < index || shown >= kWindow) {
            w->hide();
        } else if (Counts(w)) {
            ++shown;
            w->show();
        } else {
            w->hide();
        }
    }
    // Seven counting widgets give 7 - 4 = 3 window positions, five give 1.
    emit SignalUpdateGroupIndex(counting - (kWindow - 1), index);
}

int CWidgetGroup::GetGroupIndex() const
{
    return m_nGroupIndex;
}

void CWidgetGroup::ClearWidgets()
{
    // The widgets are only taken out of the layout and the list, not deleted; their properties and
    // the group index stay as they are.
    for (const QPointer<QWidget>& w : qAsConst(m_widgets)) {
        if (w)
            m_pLayout->removeWidget(w);
    }
    m_widgets.clear();
}

// ---- WidgetChoosen ----

WidgetChoosen::WidgetChoosen(QWidget* parent) : QWidget(parent), m_pLayout(new QHBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);

    m_pPreviousButton = new PushButton(this);
    m_pPreviousButton->setIcon(QIcon(QStringLiteral(":/morvu/Timeslider/Images/Timeslider/MultiMoveLeft.png")));
    m_pPreviousButton->setFixedSize(15, 32);
    connect(m_pPreviousButton, &QAbstractButton::clicked, this, &WidgetChoosen::OnPreviousGroup);

    m_pNextButton = new PushButton(this);
    m_pNextButton->setIcon(QIcon(QStringLiteral(":/morvu/Timeslider/Images/Timeslider/MultiMoveRight.png")));
    m_pNextButton->setFixedSize(15, 32);
    connect(m_pNextButton, &QAbstractButton::clicked, this, &WidgetChoosen::OnNextGroup);

    auto* leftSpacer = new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* rightSpacer = new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred);

    m_pGroup = new CWidgetGroup(this);
    connect(m_pGroup, &CWidgetGroup::SignalUpdateGroupIndex, this, &WidgetChoosen::OnUpdateGroupIndex);

    m_pLayout->addWidget(m_pPreviousButton);
    m_pLayout->addItem(leftSpacer);
    m_pLayout->addWidget(m_pGroup);
    m_pLayout->addItem(rightSpacer);
    m_pLayout->addWidget(m_pNextButton);
}

WidgetChoosen::~WidgetChoosen() = default;

void WidgetChoosen::AddWidget(QWidget* widget)
{
    m_pGroup->AddWidget(widget);
}

void WidgetChoosen::SetWidgetVisible(QWidget* widget, bool visible)
{
    m_pGroup->SetWidgetVisible(widget, visible);
}

void WidgetChoosen::OnUpdateGroupIndex(int iGroupCnt, int iGroupIndex)
{
    // Six counting widgets at index 1 give a count of 2, so just the next button is enabled; a
    // click moves to index 2, equal to the count, and the two buttons swap states.
    if (iGroupIndex > 1) {
        if (iGroupIndex == iGroupCnt) {
            m_pPreviousButton->setEnabled(true);
            m_pNextButton->setEnabled(false);
        } else if (iGroupIndex < iGroupCnt) {
            m_pPreviousButton->setEnabled(true);
            m_pNextButton->setEnabled(true);
        }
        // Beyond the last position both keep their state.
    } else if (iGroupCnt < 2) {
        m_pPreviousButton->setEnabled(false);
        m_pNextButton->setEnabled(false);
    } else {
        m_pPreviousButton->setEnabled(false);
        m_pNextButton->setEnabled(true);
    }
}

void WidgetChoosen::OnNextGroup()
{
    m_pGroup->SetGroupIndex(m_pGroup->GetGroupIndex() + 1);
}

void WidgetChoosen::OnPreviousGroup()
{
    m_pGroup->SetGroupIndex(m_pGroup->GetGroupIndex() - 1);
}

} // namespace morvu
