/*
 * Shows a popup panel of buttons from which a screen layout is picked, in standard, wide and
 * custom groups. Each button is tied to a split type number by a map, and a click sends that
 * number out as a signal. Window counts, custom names and the set of stored custom layouts come
 * from the layout manager, which may be null. Construction sets icons and positions but no button
 * texts, so UpdateBtnText has to run before the buttons show counts and names.
 */
#include "layouts/SelectCutNum.h"

#include "brenquil_logging_p.h"
#include "core/CommonFunctions.h"
#include "layouts/WidgetLayoutMgr.h"

#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace morvu {

const int SelectCutNum::m_iBtnWidth = 40;
const int SelectCutNum::m_iBtnHeight = 32;
const int SelectCutNum::m_iBtnIconWidth = 21;
const int SelectCutNum::m_iBtnIconHeight = 19;
const int SelectCutNum::m_iCustomBtnHeight = 37;

namespace {

// A type without a picture of its own gets the user-defined one.
const char* iconFile(int type)
{
    switch (type) {
    case 1:
        return "Cut_1_1.png";
    case 2:
        return "Cut_2_4.png";
    case 3:
        return "Cut_3_6.png";
    case 4:
        return "Cut_3_9.png";
    case 5:
        return "Cut_4_8.png";
    case 7:
        return "Cut_4_13.png";
    case 8:
        return "Cut_4_16.png";
    case 15:
        return "Cut_5_25.png";
    case 16:
        return "Cut_7_32.png";
    case 18:
        return "Cut_6_36.png";
    case 17:
        return "Cut_8_64.png";
    case 100:
        return "Cut_3_4_4.png";
    case 101:
        return "Cut_3_4_6.png";
    case 102:
        return "Cut_3_4_9.png";
    case 103:
        return "Cut_3_4_12.png";
    case 104:
        return "Cut_6_8_7.png";
    case 105:
        return "Cut_6_8_16.png";
    case 106:
        return "Cut_6_8_24.png";
    case 107:
        return "Cut_6_8_36.png";
    case 108:
        return "Cut_6_8_48.png";
    default:
        return "UserDefined.png";
    }
}

// Paired by index with the constructor's button arrays, so both must keep the same order,
// including 18 before 17.
const int kStandardTypes[] = {1, 2, 3, 4, 5, 7, 8, 15, 16, 18, 17};
const int kWideTypes[] = {100, 101, 102, 103, 104, 105, 106, 107, 108};
// The grid shows the buttons in this order, not in field order.
const int kGridRows[4][6] = {{1, 2, 3, 5, 4, 7},
                             {8, 15, 16, 18, 17, 0},
                             {100, 101, 104, 102, 103, 105},
                             {106, 107, 108, 0, 0, 0}};

// The host's image beside the process, or a null icon when it is missing.
QIcon iconFromFile(const QString& name)
{
    // The names passed in carry no directory, so they are looked up in the process's working
    // directory.
    return QFileInfo::exists(name) ? QIcon(name) : QIcon();
}

} // namespace

SelectCutNum::SelectCutNum(WidgetLayoutMgr* manager, QWidget* parent)
    : QFrame(parent),
      m_pLayoutMgr(manager),
      m_iMaxWndNum(64),
      m_bLimitCustom(true)
{
    m_pStanderdLabel = new QLabel(this);
    m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    m_pStanderdLabel->setText(tr("Standard Screen Layout:"));
    // Pointers to the members let one loop create the buttons and store them in their fields.
    QToolButton** standard[] = {&m_pBtn1, &m_pBtn2,  &m_pBtn3,  &m_pBtn4,  &m_pBtn5, &m_pBtn7,
                                &m_pBtn8, &m_pBtn15, &m_pBtn16, &m_pBtn18, &m_pBtn17};
    for (QToolButton** button : standard)
        *button = new QToolButton(this);
    m_pWideLabel = new QLabel(this);
    m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    m_pWideLabel->setText(tr("Wide Screen Layout:"));
    QToolButton** wide[] = {&m_pBtn100, &m_pBtn101, &m_pBtn102, &m_pBtn103, &m_pBtn104,
                            &m_pBtn105, &m_pBtn106, &m_pBtn107, &m_pBtn108};
    for (QToolButton** button : wide)
        *button = new QToolButton(this);
    m_pCustomLabel = new QLabel(this);
    m_pCustomLabel->setObjectName(QStringLiteral("m_pCustomLabel"));
    m_pCustomLabel->setText(tr("Custom Screen Layout") + QLatin1Char(':'));
    m_pBtnEdit = new QToolButton(this);
    QToolButton** custom[] = {&m_pBtn201, &m_pBtn202, &m_pBtn203, &m_pBtn204, &m_pBtn205};
    for (QToolButton** button : custom)
        *button = new QToolButton(this);

    m_pGridLayout = new QGridLayout(this);

    // The maps must be filled before SetBtnIcon and LayoutBtn, which work from them. A further
    // type needs an entry in the button array, the type array and kGridRows, and a higher loop
    // bound.
    for (int i = 0; i < 11; ++i) {
        m_mapBtnType.insert(*standard[i], kStandardTypes[i]);
        m_listBtns.append(*standard[i]);
    }
    for (int i = 0; i < 9; ++i) {
        m_mapBtnType.insert(*wide[i], kWideTypes[i]);
        m_listBtns.append(*wide[i]);
    }
    // This map runs from type to button, the reverse of m_mapBtnType, because the custom code
    // starts from the types the manager has stored.
    for (int i = 0; i < 5; ++i)
        m_mapCustomBtns.insert(201 + i, *custom[i]);

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    SetBtnIcon();
    LayoutBtn();

    for (QToolButton* button : qAsConst(m_listBtns))
        connect(button, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    for (QToolButton* button : qAsConst(m_mapCustomBtns))
        connect(button, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    // The edit button is in neither map, so its click goes out as a signal of its own instead of
    // passing through OnBtnClicked.
    connect(m_pBtnEdit, &QToolButton::clicked, this, &SelectCutNum::SignalClickedEditCustomBtn);
}

SelectCutNum::~SelectCutNum() = default;

int SelectCutNum::WndCount(int type) const
{
    // Without a manager the count is 0, which keeps a button visible under any limit of 0 or more.
    return m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(static_cast<struSplitTypeData::SplitType>(type)) : 0;
}

void SelectCutNum::SetBtnIcon()
{
    for (QLabel* label : {m_pStanderdLabel, m_pWideLabel})
        label->setFixedHeight(30);
    for (QToolButton* button : qAsConst(m_listBtns)) {
        button->setIcon(iconFromFile(QString::fromLatin1(iconFile(m_mapBtnType.value(button)))));
        button->setIconSize(QSize(m_iBtnIconWidth, m_iBtnIconHeight));
        button->setFixedSize(m_iBtnWidth, m_iBtnHeight);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    SetCustomLayoutBtnIcon();
}

void SelectCutNum::SetCustomLayoutBtnIcon()
{
    m_pCustomLabel->setFixedHeight(30);
    m_pBtnEdit->setIcon(iconFromFile(QStringLiteral("UserEdit.png")));
    // The edit button joins the list only to share size and style; the loop leaves its icon alone.
    QList<QToolButton*> buttons = m_mapCustomBtns.values();
    buttons.prepend(m_pBtnEdit);
    for (QToolButton* button : qAsConst(buttons)) {
        if (button != m_pBtnEdit)
            button->setIcon(iconFromFile(QStringLiteral("UserDefined.png")));
        button->setIconSize(QSize(m_iBtnIconWidth, m_iBtnIconHeight));
        button->setFixedSize(m_iBtnWidth, m_iCustomBtnHeight);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void SelectCutNum::UpdateBtnText()
{
    SetBtnText();
}

void SelectCutNum::SetBtnText()
{
    for (QToolButton* button : qAsConst(m_listBtns))
        button->setText(QString::number(WndCount(m_mapBtnType.value(button))));
    SetCustomLayoutBtnText();
}

void SelectCutNum::SetCustomLayoutBtnText()
{
    m_pBtnEdit->setText(tr("Edit"));
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it) {
        const QString name =
            m_pLayoutMgr ? m_pLayoutMgr->GetLayoutNameByType(static_cast<struSplitTypeData::SplitType>(it.key()))
                         : QString();
        // A user's name is plain text: a lone "&" would become a shortcut.
        QString text = name;
        // "A&B" is set as "A&&B" and shown as "A&B".
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        it.value()->setText(text);
    }
}

// Rows 0 to 2 hold the standard label and buttons, 3 to 5 the wide ones, and 6 and 7 the custom
// label and buttons.
void SelectCutNum::LayoutBtn()
{
    m_pGridLayout->addWidget(m_pStanderdLabel, 0, 0, 1, 6);
    m_pGridLayout->addWidget(m_pWideLabel, 3, 0, 1, 6);
    const int gridRows[4] = {1, 2, 4, 5};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            // 0 marks an empty cell.
            const int type = kGridRows[r][c];
            if (type == 0)
                continue;
            // The reverse lookup is unambiguous because each type belongs to one button.
            m_pGridLayout->addWidget(m_mapBtnType.key(type), gridRows[r], c);
        }
    }
    LayoutCustomLayoutBtn();
    m_pGridLayout->setContentsMargins(3, 3, 3, 3);
    m_pGridLayout->setHorizontalSpacing(0);
    m_pGridLayout->setVerticalSpacing(0);
}

// Runs again whenever the stored layouts or the limit change. Visible custom buttons are packed
// from column 1 in the manager's order: with 203 and 201 stored, 203 goes to column 1 and 201 to
// column 2, while the other three are hidden.
void SelectCutNum::LayoutCustomLayoutBtn()
{
    QVector<struSplitTypeData::SplitType> stored;
    if (m_pLayoutMgr)
        m_pLayoutMgr->GetCustomLayoutType(stored);
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it) {
        const auto type = static_cast<struSplitTypeData::SplitType>(it.key());
        bool hidden = !stored.contains(type);
        // With a limit of 64, a custom layout of 65 windows is hidden and one of 64 stays, unless
        // custom layouts are exempt from the limit.
        if (!hidden && m_bLimitCustom && WndCount(type) > m_iMaxWndNum)
            hidden = true;
        it.value()->setHidden(hidden);
    }
    m_pGridLayout->addWidget(m_pCustomLabel, 6, 0, 1, 6);
    m_pGridLayout->addWidget(m_pBtnEdit, 7, 0);
    int column = 1;
    for (struSplitTypeData::SplitType type : qAsConst(stored)) {
        QToolButton* button = m_mapCustomBtns.value(int(type));
        // No button means a type outside 201 to 205. isHidden reads the flag set in the loop
        // above; isVisible would be false for every button while the panel itself is closed.
        if (!button || button->isHidden())
            continue;
        // addWidget moves a button already in the grid out of its old cell.
        m_pGridLayout->addWidget(button, 7, column++);
    }
}

void SelectCutNum::SetMaxWndNum(int maximum, bool limitCustom)
{
    m_iMaxWndNum = maximum;
    m_bLimitCustom = limitCustom;
    // These buttons are only hidden and keep their grid cells, whereas the custom ones are placed
    // anew.
    for (QToolButton* button : qAsConst(m_listBtns))
        button->setHidden(WndCount(m_mapBtnType.value(button)) > maximum);
    LayoutCustomLayoutBtn();
}

void SelectCutNum::UpdatetCustomLayoutBtns()
{
    // The reload comes first, since the names and the placement below are both asked from the
    // manager.
    if (m_pLayoutMgr)
        m_pLayoutMgr->ReLoadCustomLayout(GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")));
    SetCustomLayoutBtnText();
    LayoutCustomLayoutBtn();
}

// Lists all 25 types, 20 built-in and 5 custom, whether or not a button is hidden or a custom
// layout is stored.
void SelectCutNum::GetSupportSplitType(QVector<struSplitTypeData::SplitType>& out)
{
    out.clear();
    for (QToolButton* button : qAsConst(m_listBtns))
        out.append(static_cast<struSplitTypeData::SplitType>(m_mapBtnType.value(button)));
    for (int type = 201; type <= 205; ++type)
        out.append(static_cast<struSplitTypeData::SplitType>(type));
}

bool SelectCutNum::IsMouseIn()
{
    // The panel is a top-level popup, so its geometry is in screen coordinates like the cursor
    // position.
    return geometry().contains(QCursor::pos());
}

void SelectCutNum::OnBtnClicked()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    // No button has type 0, so 0 can stand for "not found" and lead on to the custom map.
    int type = m_mapBtnType.value(button, 0);
    if (type == 0)
        type = m_mapCustomBtns.key(button, 0);
    if (type == 0)
        return;
    emit SignalClickedBtn(type);
}

bool SelectCutNum::event(QEvent* event)
{
    // An open popup also receives presses made outside it. Those inside that no button took, such
    // as on a label, are swallowed here and leave the panel open; one outside closes it.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse || geometry().contains(mouse->globalPos()))
            return true;
        // The press that closes the panel must not reach what lies under it.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
        return true;
    }
    return QFrame::event(event);
}

void SelectCutNum::showEvent(QShowEvent* event)
{
    // Showing refreshes nothing: texts and visibility stay as the last update call left them.
    Q_UNUSED(event)
}

} // namespace morvu
