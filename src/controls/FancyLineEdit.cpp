#include "controls/FancyLineEdit.h"
#include "controls/FancyLineEdit_p.h"

#include "controls/PushButton.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QStyle>

namespace morvu {

namespace {

const char kHiddenPixmap[] = ":/Vandrel/Password/Images/Public/Control/Password/DisplayDisable.svg";
const char kShownPixmap[] = ":/Vandrel/Password/Images/Public/Control/Password/Display.svg";

} // namespace

// --- FancyLineEditPrivate ------------------------------------------------------

FancyLineEditPrivate::FancyLineEditPrivate(FancyLineEdit* parent)
    : QObject(parent),
      m_pLineEdit(parent),
      m_bMenuTabFocusTrigger{false, false},
      m_bIconEnabled{false, false}
{
    for (IconButton*& button : m_pIconButton) {
        button = new IconButton(parent);
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(this);
        button->hide();
        button->SetOpenAnimation(false);
    }
    // The sides are logical and a style may widen the margins: a later change
    // of direction or style moves both the buttons and the margins they
    // reserve.
    parent->installEventFilter(this);
}

FancyLineEditPrivate::~FancyLineEditPrivate() = default;

bool FancyLineEditPrivate::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pLineEdit && (e->type() == QEvent::LayoutDirectionChange || e->type() == QEvent::StyleChange)) {
        m_pLineEdit->UpdateMargins();
        return false;
    }
    if (e->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, e);
    for (int side = 0; side < 2; ++side) {
        if (watched != m_pIconButton[side] || !m_bMenuTabFocusTrigger[side] || !m_pMenu[side])
            continue;
        m_pLineEdit->setFocus();
        m_pMenu[side]->exec(m_pIconButton[side]->mapToGlobal(m_pIconButton[side]->rect().center()));
        return true;
    }
    return QObject::eventFilter(watched, e);
}

// --- FancyLineEdit -------------------------------------------------------------

FancyLineEdit::FancyLineEdit(QWidget* parent) : LineEdit(parent), d(new FancyLineEditPrivate(this))
{
    qRegisterMetaType<FancyLineEdit::Side>("morvu::FancyLineEdit::Side");
    ensurePolished();
    UpdateMargins();
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(OnCheckButtons(QString)));
    connect(d->m_pIconButton[Left], SIGNAL(clicked()), this, SLOT(OnIconClicked()));
    connect(d->m_pIconButton[Right], SIGNAL(clicked()), this, SLOT(OnIconClicked()));
}

FancyLineEdit::~FancyLineEdit() = default;

void FancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    d->m_pIconButton[side]->SetPixmap(pixmap);
    UpdateMargins();
    update();
}

QPixmap FancyLineEdit::ButtonPixmap(Side side) const
{
    return d->m_pIconButton[side]->GetPixmap();
}

void FancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    d->m_pIconButton[side]->setVisible(visible);
    d->m_bIconEnabled[side] = visible;
    UpdateMargins();
}

bool FancyLineEdit::IsButtonVisible(Side side) const
{
    return d->m_bIconEnabled[side];
}

void FancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    d->m_pMenu[side] = menu;
    d->m_pIconButton[side]->SetIconOpacity(1.0f);
}

QMenu* FancyLineEdit::ButtonMenu(Side side) const
{
    return d->m_pMenu[side];
}

void FancyLineEdit::SetMenuTabFocusTrigger(Side side, bool trigger)
{
    if (d->m_bMenuTabFocusTrigger[side] == trigger)
        return;
    d->m_bMenuTabFocusTrigger[side] = trigger;
    d->m_pIconButton[side]->setFocusPolicy(trigger ? Qt::TabFocus : Qt::NoFocus);
}

bool FancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return d->m_bMenuTabFocusTrigger[side];
}

void FancyLineEdit::SetAutoHideButton(Side side, bool on)
{
    IconButton* button = d->m_pIconButton[side];
    button->SetOpenAnimation(on);
    if (on) {
        button->SetIconOpacity(text().isEmpty() ? 0.0f : 1.0f);
        button->setToolTip(QString());
    } else {
        button->SetIconOpacity(1.0f);
    }
    UpdateMargins();
}

bool FancyLineEdit::HasAutoHideButton(Side side) const
{
    return d->m_pIconButton[side]->IsOpenAnimation();
}

void FancyLineEdit::SetButtonToolTip(Side side, const QString& tip)
{
    d->m_pIconButton[side]->setToolTip(tip);
    m_strButtonToolTip = tip;
}

void FancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    d->m_pIconButton[side]->setFocusPolicy(policy);
}

void FancyLineEdit::resizeEvent(QResizeEvent*)
{
    UpdateButtonPositions();
}

void FancyLineEdit::OnCheckButtons(const QString& text)
{
    if (!m_strLastText.isEmpty() && !text.isEmpty()) {
        UpdateMargins();
        return;
    }
    for (IconButton* button : d->m_pIconButton) {
        if (!button->IsOpenAnimation())
            continue;
        button->AnimateShow(!text.isEmpty());
        button->setToolTip(text.isEmpty() ? QString() : m_strButtonToolTip);
    }
    m_strLastText = text;
    UpdateMargins();
}

void FancyLineEdit::OnIconClicked()
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (sender() == d->m_pIconButton[i])
            side = i;
    }
    if (side < 0)
        return;
    if (QMenu* menu = d->m_pMenu[side]) {
        menu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(static_cast<Side>(side));
    if (side == Left)
        emit SignalLeftButtonClicked();
    else
        emit SignalRightButtonClicked();
}

void FancyLineEdit::UpdateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side visualLeft = leftToRight ? Left : Right;
    const Side visualRight = leftToRight ? Right : Left;

    int leftMargin = d->m_pIconButton[visualLeft]->GetPixmap().width() + 8;
    int rightMargin = d->m_pIconButton[visualRight]->GetPixmap().width() + 8;
    // Oxygen draws a wide frame; narrower margins would put the text under it.
    if (style()->inherits("OxygenStyle")) {
        leftMargin = qMax(24, leftMargin);
        rightMargin = qMax(24, rightMargin);
    }

    const int textLeft = d->m_bIconEnabled[visualLeft] ? leftMargin : 0;
    int textRight = 0;
    if (d->m_bIconEnabled[visualRight]) {
        if (d->m_pIconButton[visualRight]->IsOpenAnimation())
            textRight = text().isEmpty() ? 0 : rightMargin;
        else
            textRight = rightMargin;
    }
    // Unchanged margins would still cost a relayout.
    if (textMargins() != QMargins(textLeft, 0, textRight, 0))
        setTextMargins(textLeft, 0, textRight, 0);
    UpdateButtonPositions();
}

void FancyLineEdit::UpdateButtonPositions()
{
    const QRect contents = rect();
    const QMargins margins = textMargins();
    for (int i = 0; i < 2; ++i) {
        Side side = static_cast<Side>(i);
        if (layoutDirection() == Qt::RightToLeft)
            side = side == Left ? Right : Left;
        QRect r = contents;
        if (side == Right)
            r.setLeft(contents.width() - margins.right() - 4);
        else
            r.setRight(margins.left() + 4 - 1);
        d->m_pIconButton[i]->setGeometry(r);
    }
}

// --- CFancyPasswordLineEdit ----------------------------------------------------

CFancyPasswordLineEdit::CFancyPasswordLineEdit(QWidget* parent) : FancyLineEdit(parent)
{
    setPlaceholderText(tr("Password"));
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetButtonPixmap(Right, QPixmap(QString::fromLatin1(kHiddenPixmap)));
    SetButtonToolTip(Right, tr("ShowClear-text"));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    connect(this, SIGNAL(SignalRightButtonClicked()), this, SLOT(OnRightIconClicked()));
}

CFancyPasswordLineEdit::~CFancyPasswordLineEdit() = default;

void CFancyPasswordLineEdit::setDisplayCharacter(bool show)
{
    if (show != m_bClearTextShown)
        OnRightIconClicked();
}

void CFancyPasswordLineEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut))
        return;
    QLineEdit::keyPressEvent(e);
}

QVariant CFancyPasswordLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void CFancyPasswordLineEdit::OnRightIconClicked()
{
    QString tip;
    if (m_bClearTextShown) {
        setEchoMode(QLineEdit::Password);
        SetButtonPixmap(Right, QPixmap(QString::fromLatin1(kHiddenPixmap)));
        tip = tr("ShowClear-text");
    } else {
        setEchoMode(QLineEdit::Normal);
        SetButtonPixmap(Right, QPixmap(QString::fromLatin1(kShownPixmap)));
        tip = tr("ShowCipher-text");
    }
    SetButtonToolTip(Right, tip);
    m_bClearTextShown = !m_bClearTextShown;
}

// --- FilterLineEdit ------------------------------------------------------------

FilterLineEdit::FilterLineEdit(QWidget* parent) : FancyLineEdit(parent), m_strLastFilterText(text())
{
    const QIcon fallback(QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png"));
    const QIcon icon = QIcon::fromTheme(QStringLiteral("edit-clear"), fallback);
    SetButtonPixmap(Right, icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, SIGNAL(SignalRightButtonClicked()), this, SLOT(clear()));
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(OnTextChanged()));
}

FilterLineEdit::~FilterLineEdit() = default;

void FilterLineEdit::OnTextChanged()
{
    const QString current = text();
    if (current == m_strLastFilterText)
        return;
    m_strLastFilterText = current;
    emit SignalFilterChanged(current);
}

} // namespace morvu
