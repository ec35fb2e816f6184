/*
 * Builds a group's header row and turns clicks and mouse movement on it into signals. The
 * constructor lays out the information button, the title, a stretch and the expand button;
 * AddButton() puts role buttons before the last of these. m_mapButtons is used both ways:
 * SetBtnEnabled() finds a button by role, and OnBtnClicked() finds the role of the clicked button.
 * A click on the expand button is just reported; its look changes when SetExpandState() is called.
 */
#include "TitleBar_p.h"

#include "controls/PushButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>

namespace morvu {

// uIndex goes back unchanged with role clicks and double clicks, so one receiver can tell several
// bars apart.
TitleBar::TitleBar(QString strTitle, uint uIndex, QWidget* parent)
    : QFrame(parent),
      m_uIndex(uIndex),
      m_pTitleLabel(new QLabel(this)),
      m_pLayout(new QHBoxLayout(this)),
      m_pExpandButton(nullptr),
      m_pExInfoButton(nullptr)
{
    m_pTitleLabel->setObjectName(QStringLiteral("label"));
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->setToolTip(strTitle);
    m_pTitleLabel->show();

    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    m_pExInfoButton = new PushButton(this);
    m_pExInfoButton->setMinimumSize(24, 24);
    m_pExInfoButton->setMaximumSize(24, 24);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->hide();
    m_pLayout->addWidget(m_pExInfoButton);
    connect(m_pExInfoButton, &PushButton::SignalMouseEnter, this, &TitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &PushButton::SignalMouseLeave, this, &TitleBar::SignalHideExInfo);

    m_pLayout->addWidget(m_pTitleLabel);
    // Takes up the spare width, which keeps the title at the left and the buttons at the right.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandButton = new PushButton(this);
    m_pExpandButton->setFixedSize(22, 22);
    // The bar starts in the expanded state, and the tip names what a click would do. Tip and
    // object name have to match the bExpand branch of SetExpandState().
    m_pExpandButton->setToolTip(tr("Shrink"));
    m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
    m_pLayout->addWidget(m_pExpandButton);
    connect(m_pExpandButton, &QPushButton::clicked, this, &TitleBar::SignalExpandBtnClicked);

    setObjectName(QStringLiteral("CTitleBar"));
}

TitleBar::~TitleBar() = default;

// Role buttons stand in the order of the calls. The layout starts with four items, so the first
// button goes to index 3 and the next to index 4. An empty text, tip or icon is left unset.
void TitleBar::AddButton(int iRole, const QString& strText, const QString& strToolTip, const QIcon& icon)
{
    auto* button = new PushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!strText.isEmpty())
        button->setText(strText);
    if (!strToolTip.isEmpty())
        button->setToolTip(strToolTip);
    // Before the expand/fold button, which is always the last item.
    m_pLayout->insertWidget(m_pLayout->count() - 1, button);
    m_mapButtons.insert(iRole, button);
    connect(button, &QPushButton::clicked, this, &TitleBar::OnBtnClicked);
}

void TitleBar::SetBtnEnabled(int iRole, bool bEnabled)
{
    if (PushButton* button = m_mapButtons.value(iRole, nullptr))
        button->setEnabled(bEnabled);
}

void TitleBar::SetExpandState(bool bExpand)
{
    if (bExpand) {
        m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
        m_pExpandButton->setToolTip(tr("Shrink"));
    } else {
        m_pExpandButton->setObjectName(QStringLiteral("m_pFoldButton"));
        m_pExpandButton->setToolTip(tr("Expand"));
    }
    // A style sheet's object-name selectors are matched at polish time only,
    // so a button already polished keeps its old look without this. One not
    // yet polished gets the new name when it is first shown.
    if (!m_pExpandButton->testAttribute(Qt::WA_WState_Polished))
        return;
    QStyle* style = m_pExpandButton->style();
    style->unpolish(m_pExpandButton);
    style->polish(m_pExpandButton);
    m_pExpandButton->update();
}

// The base handler is not called, so the event stays accepted and does not go on to the parent
// widget.
void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit SignalDbClicked(m_uIndex);
}

void TitleBar::enterEvent(QEvent* event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void TitleBar::leaveEvent(QEvent* event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}

void TitleBar::OnBtnClicked()
{
    // sender() is set only while a signal is being delivered, so this slot gives no usable role
    // when called directly.
    auto* button = qobject_cast<PushButton*>(sender());
    // Searches the map by value; a button without an entry yields role 0.
    emit SignalBtnClicked(m_mapButtons.key(button, 0), m_uIndex);
}

} // namespace morvu
