/*
 * Provides two custom title bars and the label that one of them paints its title with. WindowTitle
 * lays out an icon, a title and window buttons, acts on the window it sits in and reports the
 * click by signal; the minimise and maximise reactions can be switched off while their signals
 * stay. Host buttons sit in a nested layout and are tracked in m_customButtons, apart from the
 * fixed ones in m_titleButtons. The maximise button's object name carries the maximised state,
 * refreshed by a toggle and by a mouse press. TitleLabel centres its content on its parent, and
 * TitleWidget sets it beside an optional icon.
 */
#include "windows/WindowTitle.h"

#include "Layout/HBoxLayout.h"
#include "brenquil_logging_p.h"
#include "controls/Label.h"
#include "controls/ToolButton.h"
#include "core/CommonFunctions.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>

namespace morvu {

namespace {
ToolButton* makeButton(QWidget* parent, const char* name, Qt::FocusPolicy focus)
{
    auto* b = new ToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(focus);
    b->setFixedSize(24, 24);
    return b;
}

QWidget* ancestorWindow(QWidget* w)
{
    return w ? w->window() : nullptr;
}

// These names double as state: mousePressEvent compares the button's name with kRestoreName, and a
// style sheet that selects on them has to use the same spelling.
const QString kMaximizeName = QStringLiteral("m_btnMaximize");
const QString kRestoreName = QStringLiteral("m_btnResore");
} // namespace

WindowTitle::WindowTitle(QWidget* parent) : FancyTitle(parent)
{
    SetOpenDoubleClickEnable(false);
    setFixedHeight(35);

    m_labelTitle = new Label(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_btnIcon = makeButton(this, "m_btnIcon", Qt::NoFocus);
    m_btnMinimize = makeButton(this, "m_btnMinimize", Qt::ClickFocus);
    m_btnMaximize = makeButton(this, "m_btnMaximize", Qt::ClickFocus);
    m_btnClose = makeButton(this, "m_btnClose", Qt::ClickFocus);
    // The shortcut clicks the button, so Alt+F4 takes the same path as the mouse and ends in
    // closeWindow.
    m_btnClose->setShortcut(QKeySequence(Qt::ALT + Qt::Key_F4));
    m_btnSystemMenu = makeButton(this, "m_btnSystemMenu", Qt::ClickFocus);

    auto* mainRow = new HBoxLayout(this);
    mainRow->setContentsMargins(16, 0, 4, 0);
    mainRow->setSpacing(10);
    mainRow->addWidget(m_btnIcon);
    auto* titleItem = new WidgetItem(m_labelTitle, Qt::AlignLeft);
    mainRow->addItem(titleItem);
    // setStretch works on a position and not on an item, hence the lookup of the item just added.
    mainRow->setStretch(LayoutFunction::IndexOfItem(mainRow, titleItem), 0);
    mainRow->addItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* right = new QWidget(this);
    auto* rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(6);
    rightRow->addStretch();
    // Created without a parent because addLayout hands it to rightRow. Its place there puts host
    // buttons to the left of the fixed buttons.
    m_customLayout = new HBoxLayout(nullptr);
    rightRow->addLayout(m_customLayout);
    rightRow->addWidget(m_btnSystemMenu);
    rightRow->addItem(new QSpacerItem(25, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rightRow->addWidget(m_btnMinimize);
    rightRow->addWidget(m_btnMaximize);
    rightRow->addWidget(m_btnClose);
    mainRow->addWidget(right);

    // isOwnButton and windowTitleButton both work from this map, so a fixed button left out of it
    // could be added or removed as if it were a host button.
    m_titleButtons.insert(IconBtn, m_btnIcon);
    m_titleButtons.insert(SystemMenuBtn, m_btnSystemMenu);
    m_titleButtons.insert(MinimizeBtn, m_btnMinimize);
    m_titleButtons.insert(MaximizeBtn, m_btnMaximize);
    m_titleButtons.insert(CloseBtn, m_btnClose);

    connect(m_btnClose, &QAbstractButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_btnMinimize, &QAbstractButton::clicked, this, &WindowTitle::minimizeWindow);
    // Queued, so the window changes state from the event loop, after the button has finished
    // handling its own mouse release.
    connect(m_btnMaximize, &QAbstractButton::clicked, this, &WindowTitle::maxOrRestoreWindow, Qt::QueuedConnection);
    connect(m_btnSystemMenu, &QAbstractButton::clicked, this, &WindowTitle::displaySystemMenu);

    // A property that was never set reads as false through toBool, so without these defaults the
    // minimise and maximise buttons would only emit their signals.
    setProperty("minBtnBehavior", true);
    setProperty("maxBtnBehavior", true);
    setProperty("closeBtnBehavior", true);
}

// The fixed buttons are children of the bar and go with it, so only the map is emptied. Host
// buttons still in the list are deleted here.
WindowTitle::~WindowTitle()
{
    m_titleButtons.clear();
    clearCustomButtons();
}

// window() returns the widget itself when it has no parent window, so a bar that stands alone sets
// the icon on itself.
void WindowTitle::setAppIcon(const QIcon& icon)
{
    m_btnIcon->setIcon(icon);
    if (QWidget* w = ancestorWindow(this))
        w->setWindowIcon(icon);
}

void WindowTitle::setAppTitle(const QString& title)
{
    // The qualified call runs QLabel's own setText, whatever Label declares under that name.
    m_labelTitle->QLabel::setText(title);
    if (QWidget* w = ancestorWindow(this))
        w->setWindowTitle(title);
}

bool WindowTitle::isOwnButton(const QAbstractButton* button) const
{
    for (QAbstractButton* own : m_titleButtons)
        if (own == button)
            return true;
    return false;
}

// Null, a fixed button and a button already in the list are all turned away. The duplicate check
// keeps one widget from getting two layout items.
void WindowTitle::addCustomButton(const QAbstractButton* button)
{
    if (!button)
        return;
    if (isOwnButton(button)) {
        qCDebug(lcWindows) << "WindowTitle::addCustomButton: refusing one of the title bar's own buttons";
        return;
    }
    auto* b = const_cast<QAbstractButton*>(button);
    for (const QPointer<QAbstractButton>& p : qAsConst(m_customButtons))
        if (p == b)
            return;
    m_customButtons.append(b);
    m_customLayout->addWidget(b);
}

void WindowTitle::removeCustomButton(const QAbstractButton* button)
{
    if (!button)
        return;
    if (isOwnButton(button)) {
        qCDebug(lcWindows) << "WindowTitle::removeCustomButton: refusing one of the title bar's own buttons";
        return;
    }
    auto* b = const_cast<QAbstractButton*>(button);
    // Leaves the list at once, so customButtons() stops reporting the button although its deletion
    // waits for the event loop.
    m_customButtons.removeAll(b);
    delete LayoutFunction::TakeItem(m_customLayout, b);
    // Deferred: the host may remove a button from its own clicked().
    b->hide();
    b->deleteLater();
}

void WindowTitle::clearCustomButtons()
{
    // Deleting a layout item does not delete the widget it stands for; the buttons themselves go
    // in the loop below.
    while (QLayoutItem* item = m_customLayout->takeAt(0))
        delete item;
    // The list is emptied before the first delete, so code that runs during a button's destruction
    // sees no half-deleted entries. The copy holds QPointers: a button that dies along with an
    // earlier one reads as null, and deleting null does nothing.
    const auto buttons = m_customButtons;
    m_customButtons.clear();
    for (const QPointer<QAbstractButton>& b : buttons)
        delete b.data();
}

// A host may delete its button directly. The QPointer is then null and is skipped, so callers get
// live buttons only.
QList<QAbstractButton*> WindowTitle::customButtons() const
{
    QList<QAbstractButton*> list;
    for (const QPointer<QAbstractButton>& b : m_customButtons)
        if (b)
            list.append(b.data());
    return list;
}

const HBoxLayout* WindowTitle::customLayout() const
{
    return m_customLayout;
}

QAbstractButton* WindowTitle::windowTitleButton(WindowTitleButton button) const
{
    return m_titleButtons.value(int(button), nullptr);
}

void WindowTitle::setMinBtnBehavior(bool on)
{
    setProperty("minBtnBehavior", on);
}

void WindowTitle::setMaxBtnBehavior(bool on)
{
    setProperty("maxBtnBehavior", on);
}

void WindowTitle::setCloseBtnBehavior(bool on)
{
    setProperty("closeBtnBehavior", on);
}

bool WindowTitle::minBtnBehavior() const
{
    return property("minBtnBehavior").toBool();
}

bool WindowTitle::maxBtnBehavior() const
{
    return property("maxBtnBehavior").toBool();
}

bool WindowTitle::closeBtnBehavior() const
{
    return property("closeBtnBehavior").toBool();
}

// With the behaviour off, only the signal goes out. With it on, the window is minimised first, and
// when no independent window is found the method returns without a signal.
void WindowTitle::minimizeWindow()
{
    if (minBtnBehavior()) {
        QWidget* w = GetIndependentWindow(this, nullptr);
        if (!w)
            return;
        w->showMinimized();
    }
    emit signalMinBtnClicked();
}

// Qt does not re-evaluate style sheet rules when an object name changes, so the button is
// unpolished and polished again. The early return spares that work when the name already fits.
void WindowTitle::setMaximizeName(const QString& name)
{
    if (m_btnMaximize->objectName() == name)
        return;
    m_btnMaximize->setObjectName(name);
    style()->unpolish(m_btnMaximize);
    style()->polish(m_btnMaximize);
    m_btnMaximize->update();
}

void WindowTitle::syncMaximizeName(QWidget* window)
{
    setMaximizeName(IsMaximized(window) ? kRestoreName : kMaximizeName);
}

// The new name follows from the action just requested and is not read back from the window. With
// the behaviour off, neither window nor name changes and the signal alone is sent.
void WindowTitle::maxOrRestoreWindow()
{
    if (maxBtnBehavior()) {
        QWidget* w = GetIndependentWindow(this, nullptr);
        if (!w)
            return;
        if (IsMaximized(w)) {
            ShowNormal(w, QSize(-1, -1));
            setMaximizeName(kMaximizeName);
        } else {
            ShowMaximized(w);
            setMaximizeName(kRestoreName);
        }
        style()->polish(m_btnMaximize);
        m_btnMaximize->update();
    }
    emit signalMaxBtnClicked();
}

// Closes nothing itself; what happens next is up to the receivers of the signal.
void WindowTitle::closeWindow()
{
    emit signalCloseApp();
}

void WindowTitle::displaySystemMenu()
{
    emit signalSystemMenu();
}

// The window may have been maximised or restored by other means, so the name is synchronised
// before it is tested. While it says restore, the press is ignored, which keeps it from FancyTitle
// and lets Qt offer it to the parent widget.
void WindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* w = GetIndependentWindow(this, nullptr))
        syncMaximizeName(w);
    if (m_btnMaximize->objectName() == kRestoreName) {
        event->ignore();
        return;
    }
    FancyTitle::mousePressEvent(event);
}

// Shares the maximise button's path, so signalMaxBtnClicked is emitted here too, before the size
// report.
void WindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetIndependentWindow(this, nullptr))
        return;
    maxOrRestoreWindow();
    emit SignalWndSizeStatusChanged();
}

// ---------------------------------------------------------------------------

TitleLabel::TitleLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

TitleLabel::~TitleLabel() = default;

// The title is kept apart from QLabel's own text, which knows nothing of the change; the repaint
// has to be asked for.
void TitleLabel::SetTitleText(const QString& title)
{
    m_strTitle = title;
    setToolTip(title);
    update();
}

QString TitleLabel::GetTitleText() const
{
    return m_strTitle;
}

// A pixmap takes precedence over the title. With neither, the method returns before drawing even
// the frame.
void TitleLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap(Qt::ReturnByValue);
    const bool hasPixmap = !pm.isNull();
    int contentWidth = 0;
    if (hasPixmap)
        contentWidth = pm.width();
    else if (m_strTitle.isEmpty())
        return;
    else
        contentWidth = fontMetrics().horizontalAdvance(m_strTitle);

    QPainter painter(this);
    drawFrame(&painter);
    QRect cr = contentsRect().adjusted(margin(), margin(), -margin(), -margin());

    // The reading direction comes from the title and not from the widget, so a right-to-left title
    // mirrors left and right alignment and is drawn with the matching direction forced.
    const bool rtl = m_strTitle.isRightToLeft();
    Qt::Alignment flags = QStyle::visualAlignment(rtl ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    const int force = rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;

    if ((flags & Qt::AlignHCenter) && contentWidth < cr.width() && parentWidget()) {
        // The parent's centre in label coordinates. In a parent 400 wide the centre is 199; a
        // label at x = 100 and 200 wide gets c = 99, and content 60 wide has h = 30, so it spans
        // 69 to 129.
        const int c = mapFromParent(parentWidget()->rect().center()).x();
        const int h = contentWidth / 2;
        // Centred content that would stick out on one side is aligned to that side instead. A
        // label 150 wide at x = 0 in the same parent has c = 199 beyond its right edge, so its
        // content goes right.
        if (c > cr.right() || c + h > cr.right()) {
            flags = (flags & ~Qt::AlignHCenter) | Qt::AlignRight;
        } else if (c - h < cr.left()) {
            flags = (flags & ~Qt::AlignHCenter) | Qt::AlignLeft;
        } else {
            // The text spans c - h .. c + h, whatever the margin and frame.
            cr.setRight(c + h);
            cr.setLeft(c - h);
        }
    }

    if (hasPixmap)
        style()->drawItemPixmap(&painter, cr, int(flags), pm);
    else
        style()->drawItemText(&painter, cr, int(flags) | force, palette(), isEnabled(), m_strTitle, foregroundRole());
}

// ---------------------------------------------------------------------------

TitleWidget::TitleWidget(QWidget* parent) : FancyTitle(parent)
{
    pIconLabel = new QLabel(this);
    pIconLabel->setObjectName(QStringLiteral("pIconLabel"));
    pIconLabel->hide();
    pTitleLabel = new TitleLabel(this);
    pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The title takes the spare width, which keeps widgets added later at the right end.
    sp.setHorizontalStretch(1);
    sp.setVerticalStretch(0);
    sp.setHeightForWidth(pTitleLabel->sizePolicy().hasHeightForWidth());
    pTitleLabel->setSizePolicy(sp);
    m_layout = new HBoxLayout(this);
    m_layout->addWidget(pIconLabel);
    m_layout->addWidget(pTitleLabel);
}

TitleWidget::~TitleWidget() = default;

void TitleWidget::SetTitle(const QString& title)
{
    pTitleLabel->SetTitleText(title);
}

QString TitleWidget::GetTitle() const
{
    return pTitleLabel->GetTitleText();
}

// The pixmap hides the title but does not replace it: GetTitle still returns the text, and a null
// pixmap brings it back on screen.
void TitleWidget::SetTitlePixmap(const QPixmap& pixmap)
{
    pTitleLabel->setPixmap(pixmap);
}

// paintEvent uses one alignment for both kinds of content, so this moves a text title as well.
void TitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment)
{
    pTitleLabel->setAlignment(alignment);
}

void TitleWidget::SetTitleIcon(const QPixmap& icon)
{
    pIconLabel->setVisible(!icon.isNull());
    pIconLabel->setPixmap(icon);
}

void TitleWidget::AddWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
}

void TitleWidget::AddLayout(QLayout* layout)
{
    m_layout->addLayout(layout);
}

void TitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void TitleWidget::SetLayoutSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

} // namespace morvu
