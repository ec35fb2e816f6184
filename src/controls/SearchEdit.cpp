/*
 * Provides search fields: a frame with a button and an edit in switchable order, a form that
 * forwards the signals of its filter edit and button, and a field built on that form which locates
 * items in a view. In the last one, typed text is split into keywords, handed to the model as
 * header data and used to pick the first match. Enter or the button then steps through the matches
 * and wraps at the end. SetView has to come first, since without a view or model both steps do
 * nothing.
 */
#include "controls/SearchEdit.h"

#include "controls/FancyLineEdit.h"
#include "controls/LineEdit.h"
#include "controls/PushButton.h"
#include "controls/ToolButton.h"
#include "core/InputValidator.h"
#include "itemviews/ItemDataRole.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

// The search line edit's form, built the way uic builds one.
class Ui_SearchLineEditUi
{
public:
    QGridLayout* gridLayout;
    morvu::FilterLineEdit* m_pFilterLineEdit;
    morvu::PushButton* m_pSearchBtn;
    // The validator SetMaxLineEditLength made last.
    QPointer<morvu::RegExpValidator> m_pLengthValidator;

    // The raw pointers above hold no valid value until this has run, so SearchLineEdit calls it
    // before anything else.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("SearchLineEditUi"));
        form->resize(311, 23);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
        form->setSizePolicy(policy);
        // Equal minimum and maximum heights pin the form to 23 px, while the width stays free to
        // grow.
        form->setMinimumSize(QSize(0, 23));
        form->setMaximumSize(QSize(16777215, 23));

        gridLayout = new QGridLayout(form);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        m_pFilterLineEdit = new morvu::FilterLineEdit(form);
        m_pFilterLineEdit->setObjectName(QStringLiteral("m_pFilterLineEdit"));
        QSizePolicy filterPolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        filterPolicy.setHeightForWidth(m_pFilterLineEdit->sizePolicy().hasHeightForWidth());
        m_pFilterLineEdit->setSizePolicy(filterPolicy);
        gridLayout->addWidget(m_pFilterLineEdit, 0, 0, 1, 1);

        m_pSearchBtn = new morvu::PushButton(form);
        m_pSearchBtn->setObjectName(QStringLiteral("m_pSearchBtn"));
        QSizePolicy buttonPolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        buttonPolicy.setHeightForWidth(m_pSearchBtn->sizePolicy().hasHeightForWidth());
        m_pSearchBtn->setSizePolicy(buttonPolicy);
        m_pSearchBtn->setMinimumSize(QSize(23, 0));
        m_pSearchBtn->setMaximumSize(QSize(23, 16777215));
        m_pSearchBtn->setIconSize(QSize(23, 23));
        gridLayout->addWidget(m_pSearchBtn, 0, 1, 1, 1);

        retranslateUi(form);
        // Has to come after the object names are set, because it finds the children by name.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("SearchLineEditUi", "Form", nullptr));
        m_pSearchBtn->setText(QString());
    }
};

namespace morvu {

// --- SearchEdit ----------------------------------------------------------------

SearchEdit::SearchEdit(QWidget* parent) : QFrame(parent), m_eDirection(Qt::LeftToRight)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchEdit"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("horizontalLayout_morvuNM"));
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(4, 0, 4, 0);
    m_pSearchBtn = new ToolButton(this);
    m_pSearchBtn->setObjectName(QStringLiteral("m_btnSerach_morvuNM"));
    m_pLineEdit = new LineEdit(this);
    m_pLineEdit->setObjectName(QStringLiteral("m_lineEditSearchText_morvuNM"));
    connect(m_pSearchBtn, SIGNAL(clicked()), this, SIGNAL(signalButtonSearch()));
    connect(m_pLineEdit, SIGNAL(textChanged(QString)), this, SIGNAL(textChanged(QString)));
    setMinimumHeight(28);
    setMaximumHeight(28);
    // The layout is still empty here: this call is what puts the button and the edit into it.
    setLayoutDirection(m_eDirection);
}

SearchEdit::~SearchEdit()
{
    // Each child takes itself off this frame when deleted, so the base destructor won't free it a
    // second time.
    delete m_pSearchBtn;
    delete m_pLineEdit;
    delete m_pLayout;
}

// Hides the non-virtual QWidget function of the same name and returns the order of the parts. Code
// holding a QWidget pointer gets Qt's own direction instead.
Qt::LayoutDirection SearchEdit::layoutDirection() const
{
    return m_eDirection;
}

// Only the order in which the parts are inserted changes; Qt's own layout direction isn't touched.
// The signal is emitted at each call, even when the direction stays the same.
void SearchEdit::setLayoutDirection(Qt::LayoutDirection direction)
{
    m_eDirection = direction;
    // takeAt hands over the layout item, which must be deleted here. That frees the item only, not
    // the button or edit it holds, so both can be added again.
    while (QLayoutItem* item = m_pLayout->takeAt(0))
        delete item;
    if (direction == Qt::RightToLeft) {
        m_pLayout->addWidget(m_pLineEdit);
        m_pLayout->addWidget(m_pSearchBtn);
    } else {
        m_pLayout->addWidget(m_pSearchBtn);
        m_pLayout->addWidget(m_pLineEdit);
    }
    emit layoutDirectionChanged(direction);
}

QString SearchEdit::text() const
{
    return m_pLineEdit->text();
}

void SearchEdit::setText(QString text)
{
    m_pLineEdit->setText(text);
}

QLineEdit* SearchEdit::lineEdit() const
{
    return m_pLineEdit;
}

QToolButton* SearchEdit::searchButton() const
{
    return m_pSearchBtn;
}

void SearchEdit::resizeEvent(QResizeEvent* e)
{
    // A frame squeezed under 2 px gets empty parts, not negative sizes.
    const int side = qMax(0, e->size().height() - 2);
    // At the frame's fixed height of 28 px the button becomes 26 by 26 and the edit 26 px high.
    m_pSearchBtn->setFixedSize(side, side);
    m_pLineEdit->setFixedHeight(side);
}

// --- SearchLineEdit ------------------------------------------------------------

SearchLineEdit::SearchLineEdit(QWidget* parent) : QWidget(parent), m_pUi(new Ui_SearchLineEditUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_pUi->m_pFilterLineEdit, SIGNAL(SignalFilterChanged(QString)), this, SIGNAL(SignalFilterChanged(QString)));
    connect(m_pUi->m_pFilterLineEdit, SIGNAL(returnPressed()), this, SIGNAL(SignalSearch()));
    connect(m_pUi->m_pSearchBtn, SIGNAL(clicked()), this, SIGNAL(SignalSearch()));
}

SearchLineEdit::~SearchLineEdit()
{
    // Frees the form record only: the edit, the button and the layout are children of this widget
    // and go with it.
    delete m_pUi;
}

void SearchLineEdit::SetPlaceholderText(const QString& text)
{
    m_pUi->m_pFilterLineEdit->setPlaceholderText(text);
}

QString SearchLineEdit::GetCurrentFilterText() const
{
    return m_pUi->m_pFilterLineEdit->text();
}

void SearchLineEdit::ClearFilterText()
{
    m_pUi->m_pFilterLineEdit->clear();
}

void SearchLineEdit::SetTooltipToLineEdit(const QString& tip)
{
    m_pUi->m_pFilterLineEdit->setToolTip(tip);
}

void SearchLineEdit::SetFocusToLineEdit()
{
    m_pUi->m_pFilterLineEdit->setFocus();
}

bool SearchLineEdit::LineEditHasFocus()
{
    return m_pUi->m_pFilterLineEdit->hasFocus();
}

void SearchLineEdit::SetFocusToButton()
{
    m_pUi->m_pSearchBtn->setFocus();
}

void SearchLineEdit::SetSelectContent(int start, int length)
{
    m_pUi->m_pFilterLineEdit->setSelection(start, length);
}

void SearchLineEdit::SetMaxLineEditLength(int maxLength, QObject* parent)
{
    // Without an owner the validator would leak; repeated calls would pile up.
    QObject* owner = parent ? parent : m_pUi->m_pFilterLineEdit;
    auto* validator = new RegExpValidator(maxLength, owner);
    m_pUi->m_pFilterLineEdit->setValidator(validator);
    // The edit already uses the new validator when the old one is deleted. If the old one's owner
    // was destroyed earlier, the QPointer reads null and the delete does nothing.
    delete m_pUi->m_pLengthValidator.data();
    m_pUi->m_pLengthValidator = validator;
}

// --- LocationViewWidget --------------------------------------------------------

namespace {

// Keywords are split at U+0020 only: a tab or another blank stays part of a
// keyword.
QStringList keywordsOf(const QString& text)
{
    // Runs of spaces leave no empty keywords: "a  b" gives "a" and "b", and a text of spaces gives
    // an empty list.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One keyword found is enough. An empty list matches nothing, so an empty search text selects no
// item.
bool containsAny(const QString& text, const QStringList& keywords)
{
    for (const QString& keyword : keywords) {
        if (text.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

LocationViewWidget::LocationViewWidget(QWidget* parent) : SearchLineEdit(parent), m_nSkipRole(-1)
{
    setToolTip(tr("Use space to separate the keywords."));
    // The field listens to its own signals, so typing, Enter and the button reach the slots along
    // the same path that outside listeners use.
    connect(this, SIGNAL(SignalFilterChanged(QString)), this, SLOT(OnFilterChanged(QString)));
    connect(this, SIGNAL(SignalSearch()), this, SLOT(OnSearchNext()));
}

LocationViewWidget::~LocationViewWidget() = default;

void LocationViewWidget::SetView(QAbstractItemView* view)
{
    // Changing the view starts no search; the next text change or search works on the new one.
    m_pView = view;
}

void LocationViewWidget::SetNotLocationKey(int role)
{
    // A negative role turns skipping off. Otherwise an item with valid data under this role is no
    // search target, though its children are still searched.
    m_nSkipRole = role;
}

// Collects matches from column 0 in the order a fully expanded tree shows them: for A with child
// B, followed by C, the visit is A, B, C. withCurrent also takes in the view's current item when
// its own text doesn't match, which gives OnSearchNext a place to continue from.
QList<QModelIndex> LocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords,
                                                 bool withCurrent) const
{
    QList<QModelIndex> matches;
    QAbstractItemModel* model = m_pView ? m_pView->model() : nullptr;
    if (!model)
        return matches;
    const QModelIndex current = withCurrent ? m_pView->currentIndex() : QModelIndex();

    // Depth first with a stack of our own: a deep tree must not exhaust the
    // call stack.
    struct Level
    {
        QModelIndex parent;
        int row;
        int rows;
    };
    std::vector<Level> stack;
    stack.push_back({parent, 0, model->rowCount(parent)});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.row >= level.rows) {
            stack.pop_back();
            continue;
        }
        // The row is advanced before any child level is pushed. The push may move the vector's
        // storage, which makes the level reference invalid, so nothing may use it after that
        // point.
        const QModelIndex index = model->index(level.row++, 0, level.parent);
        if (containsAny(model->data(index, Qt::DisplayRole).toString(), keywords) || (withCurrent && index == current))
            matches.append(index);
        // The children go on top of the stack, so they are finished before this level moves to its
        // next row.
        if (model->hasChildren(index))
            stack.push_back({index, 0, model->rowCount(index)});
    }
    return matches;
}

void LocationViewWidget::OnFilterChanged(QString text)
{
    if (!m_pView || !m_pView->model())
        return;
    const QStringList keywords = keywordsOf(text);
    m_pView->model()->setHeaderData(0, Qt::Horizontal, QVariant(keywords), ItemDataRole::HeaderKeywordsRole);
    // The model's answer may have run anything.
    if (!m_pView || !m_pView->model())
        return;

    QModelIndex first;
    // The current item is left out unless it matches: typing starts from the top, not from where
    // the user stands.
    const QList<QModelIndex> matches = MatchNext(QModelIndex(), keywords, false);
    for (const QModelIndex& match : matches) {
        if (m_nSkipRole < 0 || !match.data(m_nSkipRole).isValid()) {
            first = match;
            break;
        }
    }
    // Typing moves the current item but leaves the view where the user has it.
    QAbstractItemView* view = m_pView;
    const bool autoScroll = view->hasAutoScroll();
    view->setAutoScroll(false);
    // Clearing first covers the case without a match, and makes a match that was already current
    // count as a change.
    view->setCurrentIndex(QModelIndex());
    if (first.isValid())
        view->setCurrentIndex(first);
    // Puts back the setting found above, which may have been off already.
    view->setAutoScroll(autoScroll);
}

// Moves to the match after the current item. With matches A, B, C and B current, A is passed over,
// B sets the flag and C is taken; with C current the search wraps to A. Without a current item the
// first match is taken.
void LocationViewWidget::OnSearchNext()
{
    if (!m_pView || !m_pView->model())
        return;
    const QStringList keywords = keywordsOf(GetCurrentFilterText());
    QList<QModelIndex> matches = MatchNext(QModelIndex(), keywords, true);
    const QModelIndex current = m_pView->currentIndex();
    const auto skipped = [this](const QModelIndex& index) {
        return m_nSkipRole >= 0 && index.data(m_nSkipRole).isValid();
    };
    // Skipped items go out before the walk, because the wrap below takes the first match without
    // testing it. The current item stays even if it is a skipped one, since the walk needs it as
    // its marker.
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [&](const QModelIndex& index) { return index != current && skipped(index); }),
                  matches.end());

    QModelIndex next;
    bool passed = false;
    for (int i = 0; i < matches.size(); ++i) {
        const QModelIndex& match = matches.at(i);
        if (current.isValid() && match == current) {
            // If the current item is the only entry, first() is that same item, and the search
            // just scrolls it back into view.
            if (i == matches.size() - 1) {
                next = matches.first();
                break;
            }
            passed = true;
            continue;
        }
        // Matches ahead of the current item are reached only through the wrap above.
        if (current.isValid() && !passed)
            continue;
        if (!skipped(match)) {
            next = match;
            break;
        }
    }
    if (!next.isValid())
        return;
    m_pView->setCurrentIndex(next);
    // Unlike typing, an explicit search brings the item into view.
    m_pView->scrollTo(next, QAbstractItemView::EnsureVisible);
}

} // namespace morvu
