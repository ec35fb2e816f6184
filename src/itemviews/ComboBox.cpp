/*
 * Gives an editable combo box its own completion pop-up, filtered by wildcard. Each edit first
 * sets the pattern on the filter model, which compiles it to tokens once and matches every row's
 * text against them, and then sizes and shows the list from the rows left. The list is a separate
 * window that receives the keys, so an event filter decides which of them move its selection,
 * close it or go back to the combo box as text. A chosen row is mapped from filter to source
 * before it becomes the current index, because the two models number rows differently.
 */
#include "itemviews/ComboBox.h"

#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ListView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegExp>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include <utility>

namespace morvu {

namespace {

// One element of a wildcard pattern: "*", "?", a character or a [set].
struct WildcardToken
{
    enum Kind { Star, Any, Char, Set } kind;
    // Used by Char tokens only, and already case-folded when matching ignores case.
    QChar ch;
    // Inclusive and ordered low to high; a single character is a range with equal ends, so
    // "[a-cx]" holds (a,c) and (x,x).
    QVector<QPair<QChar, QChar>> ranges;
    bool negated = false;
    bool caseInsensitive = false;

    bool matches(QChar c) const
    {
        switch (kind) {
        case Any:
            return true;
        case Char:
            return ch == c;
        case Set: {
            // Ranges keep the pattern's case; a case-insensitive set also
            // takes the character's other cases, as QRegExp does.
            auto in = [this](QChar x) {
                for (const auto& range : ranges) {
                    if (x >= range.first && x <= range.second)
                        return true;
                }
                return false;
            };
            // Text arrives folded, so "b" lies outside "[A-C]" until its upper case is tried.
            // Negation comes after all cases were tried, so a case-insensitive "[^A]" rejects "a"
            // too.
            const bool found = in(c) || (caseInsensitive && (in(c.toUpper()) || in(c.toLower())));
            return found != negated;
        }
        // matchWildcard handles stars before it calls this, since a star takes a run of text and
        // not one character.
        case Star:
            break;
        }
        return false;
    }
};

// False for an unterminated set, which QRegExp also finds invalid.
bool parseWildcard(const QString& pattern, Qt::CaseSensitivity cs, QVector<WildcardToken>& tokens)
{
    // Only plain characters are folded here; matchWildcard folds the text the same way, so both
    // must be given the same case sensitivity.
    auto fold = [cs](QChar c) { return cs == Qt::CaseInsensitive ? c.toCaseFolded() : c; };
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            // Neighbouring stars collapse into one, including a star the caller put in the vector
            // beforehand.
            if (tokens.isEmpty() || tokens.last().kind != WildcardToken::Star)
                tokens.append({WildcardToken::Star, QChar(), {}});
        } else if (c == QLatin1Char('?')) {
            tokens.append({WildcardToken::Any, QChar(), {}});
        } else if (c == QLatin1Char('[')) {
            // Only "^" negates: in Qt's wildcards "[!a]" is the set of "!" and "a".
            WildcardToken set{WildcardToken::Set, QChar(), {}};
            set.caseInsensitive = cs == Qt::CaseInsensitive;
            int j = i + 1;
            if (j < pattern.size() && pattern.at(j) == QLatin1Char('^')) {
                set.negated = true;
                ++j;
            }
            // A "]" in first place is a member and not the end, so "[]a]" is the set of "]" and
            // "a".
            bool first = true;
            for (; j < pattern.size() && (first || pattern.at(j) != QLatin1Char(']')); ++j) {
                first = false;
                QChar low = pattern.at(j);
                QChar high = low;
                // A "-" directly before the closing bracket is no range: "[a-]" holds "a" and "-".
                if (j + 2 < pattern.size() && pattern.at(j + 1) == QLatin1Char('-')
                    && pattern.at(j + 2) != QLatin1Char(']')) {
                    high = pattern.at(j + 2);
                    j += 2;
                }
                // A reversed range means the same as its ordered form.
                if (high < low)
                    std::swap(low, high);
                set.ranges.append({low, high});
            }
            if (j >= pattern.size())
                return false;
            tokens.append(set);
            // Leaves i on the closing bracket, which the loop's increment then skips.
            i = j;
        } else {
            tokens.append({WildcardToken::Char, fold(c), {}});
        }
    }
    return true;
}

// Whole-text match with the last star retried: O(text x pattern) at worst,
// where a backtracking regular expression grows with every star.
bool matchWildcard(const QVector<WildcardToken>& tokens, const QString& text, Qt::CaseSensitivity cs)
{
    int t = 0;
    int p = 0;
    // Position of the latest star, or -1 before one is met; starT is where the text after that
    // star's run begins.
    int starP = -1;
    int starT = 0;
    const int n = text.size();
    const int m = tokens.size();
    while (t < n) {
        const QChar c = cs == Qt::CaseInsensitive ? text.at(t).toCaseFolded() : text.at(t);
        if (p < m && tokens.at(p).kind == WildcardToken::Star) {
            starP = p++;
            starT = t;
        } else if (p < m && tokens.at(p).matches(c)) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // Mismatch: the star takes one more character and the tokens after it start over. With
            // "*bc" on "bbc", the second "b" fails against "c", so the star takes the first "b"
            // and "bc" then matches. Earlier stars need no retry, as the latest one can absorb
            // whatever they would.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Once the text is used up, only stars can match the nothing that is left.
    while (p < m && tokens.at(p).kind == WildcardToken::Star)
        ++p;
    return p == m;
}

// Filters with the wildcard set by setFilterWildcard, found anywhere in the
// text as QRegExp would find it, without its exponential backtracking.
class WildcardFilterModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        // An empty pattern accepts every row, while an invalid one accepts none.
        const QRegExp rx = filterRegExp();
        if (rx.isEmpty())
            return true;
        if (!rx.isValid() || !sourceModel())
            return false;
        // Runs per row, so the tokens are rebuilt only when pattern or case sensitivity changed.
        // The cached pattern starts empty and an empty one returned above, so the first real
        // pattern is always parsed.
        if (rx.pattern() != m_pattern || rx.caseSensitivity() != m_cs) {
            m_pattern = rx.pattern();
            m_cs = rx.caseSensitivity();
            m_tokens.clear();
            // Stars at both ends turn the whole-text match into a search: "b" is matched as "*b*".
            // This first star also guarantees that last() below has an element, even after a
            // failed parse.
            m_tokens.append({WildcardToken::Star, QChar(), {}});
            m_valid = parseWildcard(m_pattern, m_cs, m_tokens);
            if (m_tokens.last().kind != WildcardToken::Star)
                m_tokens.append({WildcardToken::Star, QChar(), {}});
        }
        if (!m_valid)
            return false;
        const QString text =
            sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent).data(filterRole()).toString();
        return matchWildcard(m_tokens, text, m_cs);
    }

private:
    mutable QString m_pattern;
    mutable Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    mutable QVector<WildcardToken> m_tokens;
    mutable bool m_valid = false;
};

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // The view goes in first, because QComboBox passes a delegate on to the view it has at that
    // moment.
    setView(new ListView);
    setItemDelegate(new AbstractItemViewDelegate(this));
}

ComboBox::~ComboBox() = default;

void ComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    addItem(text, data);
    // addItem appends, so the new item is the last row.
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

FilterComboBox::FilterComboBox(QWidget* parent) : ComboBox(parent), m_pCompletionList(nullptr), m_pFilterModel(nullptr)
{
    setInsertPolicy(QComboBox::NoInsert);
    // Creates the line edit, so it has to come before setCompleter and the lineEdit() connections
    // below.
    setEditable(true);
    // The combo box's own completion is off: the list below completes.
    setCompleter(nullptr);

    auto* dropDown = new ListView;
    setView(dropDown);

    // A window of its own, as a completer's pop-up: keys reach it while the
    // focus stays in the line edit, and this filter hands them on.
    m_pCompletionList = new ListView;
    m_pCompletionList->setWindowFlags(Qt::Popup);
    m_pCompletionList->setFocusPolicy(Qt::NoFocus);
    m_pCompletionList->setAttribute(Qt::WA_SetStyle);
    m_pCompletionList->setFocusProxy(this);
    m_pCompletionList->installEventFilter(this);

    m_pFilterModel = new WildcardFilterModel(this);
    m_pFilterModel->setFilterKeyColumn(0);
    m_pFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pCompletionList->setModel(m_pFilterModel);

    // Slots run in connection order: the filter must be updated before the next slot counts its
    // rows to size the list.
    connect(lineEdit(), &QLineEdit::textEdited, m_pFilterModel, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &FilterComboBox::OnShowFilterCompletion);
    connect(m_pCompletionList, &QAbstractItemView::clicked, this, &FilterComboBox::OnComplete);
    // Closes the list after a mouse click too, as OnComplete emits this signal.
    connect(this, &FilterComboBox::SignalActivated, m_pCompletionList, &QWidget::hide);
    connect(dropDown, &ListView::SignalModelChanged, this, &FilterComboBox::OnModelChanged);

    // Sets the first source by hand; later model changes arrive through OnModelChanged.
    m_pFilterModel->setSourceModel(model());
}

FilterComboBox::~FilterComboBox()
{
    delete m_pCompletionList;
}

void FilterComboBox::OnShowFilterCompletion()
{
    // An invalid rectangle makes the list line up with the combo box itself.
    ShowGeometry(QRect());
}

void FilterComboBox::OnComplete(const QModelIndex& miIndex)
{
    // Also covers Return pressed with no row selected: the index is invalid and the current item
    // stays.
    if (!miIndex.isValid() || miIndex.model() != m_pFilterModel)
        return;
    const QModelIndex source = m_pFilterModel->mapToSource(miIndex);
    if (!source.isValid())
        return;
    // Filter row 0 may be source row 7, hence the mapped row. It is set before the signal, so
    // receivers already see the new current index.
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

void FilterComboBox::OnModelChanged()
{
    m_pFilterModel->setSourceModel(model());
}

// Places the list under the given rectangle, in combo box coordinates, or under the whole combo
// box if it is invalid, and keeps it within the screen's available area.
void FilterComboBox::ShowGeometry(const QRect& rect)
{
    const int rows = m_pFilterModel->rowCount();
    if (rows == 0)
        return;

    // With 20-pixel rows, 3 matches and a limit of 10 this gives 20 * 3 + 6 = 66.
    int h = m_pCompletionList->sizeHintForRow(0) * qMin(maxVisibleItems(), rows) + 6;
    QScrollBar* hbar = m_pCompletionList->horizontalScrollBar();
    if (hbar && hbar->isVisible())
        h += hbar->sizeHint().height();

    int rh;
    int w;
    QPoint anchor;
    if (rect.isValid()) {
        rh = rect.height();
        w = rect.width();
        anchor = mapToGlobal(layoutDirection() == Qt::RightToLeft ? rect.bottomRight() : rect.bottomLeft());
    } else {
        rh = height();
        w = width();
        anchor = mapToGlobal(QPoint(0, height() - 2));
    }

    // A combo box on no screen (hidden, or placed outside every screen) is
    // placed against the primary one.
    QScreen* screen = QGuiApplication::screenAt(mapToGlobal(QPoint(width() / 2, height() / 2)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();

    w = qMin(w, avail.width());
    int x = anchor.x();
    // QRect::right() is the last pixel inside, hence the + 1: with pixels 0 to 1919 and a width of
    // 200, an x of 1800 moves to 1720.
    if (x + w > avail.right() + 1)
        x = avail.right() + 1 - w;
    x = qMax(x, avail.left());

    // Space above and below. A 30-pixel-high combo box at y 1000 on a screen ending at 1079 has
    // its anchor at 1028, so top is 1000 and bottom 51. A 206-pixel list then opens upwards at
    // 1028 - 206 - 30 + 2 = 794 and ends at the combo box's upper edge. If below is the roomier
    // side, the list stays there and is shortened.
    const int top = anchor.y() - rh - avail.top() + 2;
    const int bottom = avail.bottom() - anchor.y();
    int y = anchor.y();
    h = qMax(h, m_pCompletionList->minimumHeight());
    if (h > bottom) {
        h = qMin(qMax(top, bottom), h);
        if (top > bottom)
            y = anchor.y() - h - rh + 2;
    }

    m_pCompletionList->setGeometry(x, y, w, h);
    if (!m_pCompletionList->isVisible())
        m_pCompletionList->show();
}

// True means the key is used up; false lets the list view handle it as its own navigation.
bool FilterComboBox::CompletionKeyPress(QKeyEvent* keyEvent)
{
    const QModelIndex current = m_pCompletionList->currentIndex();
    const int rows = m_pFilterModel->rowCount();
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers mods = keyEvent->modifiers();

    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        m_pCompletionList->hide();
        OnComplete(current);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pCompletionList->hide();
        // Called directly, since sending the event to the list again would come back through this
        // filter.
        QComboBox::event(keyEvent);
        return true;
    case Qt::Key_F4:
        if (mods & Qt::AltModifier) {
            m_pCompletionList->hide();
            QComboBox::event(keyEvent);
            return true;
        }
        break;
    case Qt::Key_Up:
        if (!current.isValid()) {
            if (rows > 0)
                m_pCompletionList->setCurrentIndex(m_pFilterModel->index(rows - 1, 0));
            return true;
        }
        // Swallowed on the first row, as Down is on the last, so the selection stops at the ends;
        // elsewhere the view moves it.
        return current.row() == 0;
    case Qt::Key_Down:
        if (!current.isValid()) {
            if (rows > 0)
                m_pCompletionList->setCurrentIndex(m_pFilterModel->index(0, 0));
            return true;
        }
        return current.row() == rows - 1;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl they move in the list, without it they move the text cursor.
        if (mods & Qt::ControlModifier)
            return false;
        break;
    default:
        break;
    }

    // Everything else edits the text; the list follows the new match count.
    keyEvent->accept();
    QComboBox::event(keyEvent);
    if (keyEvent->isAccepted() || !m_pCompletionList->isVisible())
        ShowGeometry(QRect());
    return true;
}

bool FilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCompletionList || !m_pCompletionList)
        return ComboBox::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        return CompletionKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
        // A press outside a pop-up is delivered to the pop-up itself.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pCompletionList->rect().contains(mouse->pos())) {
            m_pCompletionList->hide();
            return true;
        }
        // A press inside goes on to the view, whose clicked signal leads to OnComplete.
        return false;
    }
    default:
        return false;
    }
}

} // namespace morvu
