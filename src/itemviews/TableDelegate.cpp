/*
 * Edits, paints and hit-tests table cells according to the roles their model supplies. The editor
 * is chosen by the first role present: a combo list, then a date, then a year-month-day value, and
 * otherwise a line edit. Loading and committing test the roles in that same order, so the three
 * methods must change together. Up to three pixmaps per cell are placed by one geometry function,
 * which painting, tooltips, hover and mouse handling share, so what is drawn and what reacts stay
 * aligned.
 */
#include "itemviews/TableDelegate.h"
#include "itemviews/TableDelegate_p.h"

#include "brenquil_logging_p.h"
#include "controls/LineEdit.h"
#include "core/InputValidator.h"
#include "datetime/DateTimeEdit.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/ComboBox.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegExp>
#include <QToolTip>

namespace morvu {

namespace {
// Parallel to itemTipRoles: the same position in both arrays belongs to the same pixmap. The order
// here is also the left-to-right order in the cell.
const ItemDataRole itemPixmapRoles[] = {ItemPixmap1Role, ItemPixmap2Role, ItemPixmap3Role};
const ItemDataRole itemTipRoles[] = {ItemPixmap1TipRole, ItemPixmap2TipRole, ItemPixmap3TipRole};

// Centres the pixmap vertically: a 16 pixel pixmap in a 30 pixel cell starts 7 pixels below its
// top. A pixmap taller than the cell starts above it.
int pixmapTop(const QRect& cell, const QPixmap& pixmap)
{
    return cell.top() + (cell.height() - pixmap.height()) / 2;
}

bool isMultiPairList(const QVariant& value)
{
    // Compares the exact type, so a value that is merely convertible to the list does not count.
    return value.userType() == qMetaTypeId<QList<MultiPairData>>();
}
} // namespace

TableDelegate::TableDelegate(AbstractItemView* view) : AbstractItemViewDelegate(view), m_pView(view)
{
    // Registers the list under its full name, by which Qt looks up types at run time, for example
    // for queued signals.
    qRegisterMetaType<QList<morvu::MultiPairData>>("QList<morvu::MultiPairData>");
    // Commit signals are passed straight on to the view's signals of the same names; without a
    // view the delegate still works but forwards nothing.
    if (view) {
        connect(this, &TableDelegate::SignalComboBoxTextChanged, view, &AbstractItemView::SignalComboBoxTextChanged);
        connect(this, &TableDelegate::SignalEditingFinished, view, &AbstractItemView::SignalEditingFinished);
    }
}

TableDelegate::~TableDelegate() = default;

QWidget* TableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!index.isValid() || !index.model())
        return nullptr;

    const QVariant list = index.data(ComboListRole);
    if (list.isValid()) {
        auto* combo = new ComboBox(parent);
        const bool pairs = isMultiPairList(list);
        QStringList strings;
        QList<MultiPairData> entries;
        // Pair entries supply text under key 0, an icon under 1 and user data under ComboDataRole.
        // addItem() keeps that data under Qt::UserRole, where setModelData() picks it up.
        if (pairs) {
            entries = qvariant_cast<QList<MultiPairData>>(list);
            for (const MultiPairData& entry : entries)
                combo->addItem(qvariant_cast<QIcon>(entry.GetPairData(1)), entry.GetPairData(0).toString(),
                               entry.GetPairData(ComboDataRole));
        } else if (list.userType() == QMetaType::QStringList) {
            strings = list.toStringList();
            combo->addItems(strings);
        } else {
            qCDebug(lcItemViews) << "TableDelegate: ComboListRole holds neither list type:" << list.typeName();
        }

        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant chosen = index.data(ComboIndexRole);
        // A stored index wins over the text, which matters when several entries share the same
        // text. Both an absent value and -1 mean that no index is known, and the displayed text is
        // looked up instead.
        if (chosen.isValid() && chosen.toInt() != -1) {
            combo->setCurrentIndex(chosen.toInt());
        } else {
            const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found >= 0) {
                combo->setCurrentIndex(found);
            } else {
                // A text missing from the list is appended to the combo and to the model's list,
                // so the cell's value stays selectable and the next editor finds it. This method
                // is const and the index exposes a const model, hence the cast.
                combo->addItem(text);
                auto* model = const_cast<QAbstractItemModel*>(index.model());
                if (pairs) {
                    MultiPairData entry;
                    entry.InsertPairData(0, text);
                    entries.append(entry);
                    model->setData(index, QVariant::fromValue(entries), ComboListRole);
                } else {
                    strings.append(text);
                    model->setData(index, strings, ComboListRole);
                }
                combo->setCurrentIndex(combo->count() - 1);
            }
        }
        // Pins the combo to the size the cell has when editing starts.
        combo->setFixedSize(option.rect.size());
        return combo;
    }

    const QVariant date = index.data(DateEditRole);
    if (date.isValid()) {
        // Only the date is set here; setEditorData() later loads the full date and time.
        auto* edit = new DateTimeEdit(parent);
        edit->setDate(date.toDate());
        return edit;
    }
    const QVariant ymd = index.data(YearMonthDayEditRole);
    if (ymd.isValid()) {
        auto* edit = new YearMonthDayEdit(parent);
        edit->setDate(ymd.toDate());
        return edit;
    }

    auto* edit = new LineEdit(parent);
    const QRegExp pattern = index.data(EditRegExpRole).toRegExp();
    const QVariant maxLengthValue = index.data(EditMaxLengthRole);
    // -1 stands for no length limit. A pattern is passed on together with the limit, a limit alone
    // gives a length-only validator, and with neither the edit has no validator. The edit is the
    // validator's parent and deletes it.
    const int maxLength = maxLengthValue.isValid() ? maxLengthValue.toInt() : -1;
    // An empty forbidden pattern would match, and so wipe, every text.
    if (!pattern.pattern().isEmpty())
        edit->setValidator(new RegExpValidator(maxLength, pattern, edit));
    else if (maxLength != -1)
        edit->setValidator(new RegExpValidator(maxLength, edit));
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}

void TableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!editor || !index.isValid())
        return;
    // createEditor() has already filled the combo and selected its entry. A view also calls this
    // method when the data of a cell being edited changes, so returning here keeps the user's
    // current choice.
    if (index.data(ComboListRole).isValid())
        return;
    const QVariant date = index.data(DateEditRole);
    if (date.isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor))
            edit->setDateTime(date.toDateTime());
        return;
    }
    const QVariant ymd = index.data(YearMonthDayEditRole);
    if (ymd.isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor))
            edit->setDate(ymd.toDate());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!editor || !model || !index.isValid())
        return;
    // Writes may move rows; keep following the cell.
    const QPersistentModelIndex cell(index);
    if (index.data(ComboListRole).isValid()) {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo)
            return;
        // Taken before the first write, so that icon, index and user data all come from the same
        // entry.
        const int current = combo->currentIndex();
        model->setData(cell, combo->currentText(), Qt::EditRole);
        model->setData(cell, combo->itemIcon(current), Qt::DecorationRole);
        // createEditor() reads this index back first the next time the cell is edited.
        model->setData(cell, current, ComboIndexRole);
        const QVariant data = combo->itemData(current, Qt::UserRole);
        if (data.isValid())
            model->setData(cell, data, ComboDataRole);
        // Sent on each combo commit, even if the text is the same as before. The signal is not
        // const, so the cast is needed in this const method.
        emit const_cast<TableDelegate*>(this)->SignalComboBoxTextChanged(cell);
        return;
    }
    if (index.data(DateEditRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            // The date role must be written before the text. Each write can make the view reload
            // the open editor from DateEditRole through setEditorData(); with the text first, the
            // editor would return to the old date before it was read.
            model->setData(cell, edit->dateTime(), DateEditRole);
            model->setData(cell, edit->date().toString(QStringLiteral("yyyy-MM-dd")), Qt::EditRole);
        }
        return;
    }
    if (index.data(YearMonthDayEditRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            // Same order as above, for the same reason: the editor reloads from this role.
            model->setData(cell, edit->date(), YearMonthDayEditRole);
            model->setData(cell, edit->date().toString(QStringLiteral("yyyy-MM-dd")), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
    // Sent for this last branch only; the date branches return without a signal.
    emit const_cast<TableDelegate*>(this)->SignalEditingFinished(cell);
}

void TableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!editor)
        return;
    if (qobject_cast<QLineEdit*>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        QRect rect = option.rect;
        // Leaves the check box visible beside the line edit. With a cell starting at 10 and a
        // decoration width of 16, the edit starts at 30; its right edge stays at the cell's.
        rect.setLeft(rect.left() + option.decorationSize.width() + 4);
        editor->setGeometry(rect);
    } else if (qobject_cast<QComboBox*>(editor)) {
        editor->setGeometry(option.rect);
    } else {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }
}

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!painter)
        return;
    // The standard content goes first, so that the pixmaps end up on top of it.
    QStyledItemDelegate::paint(painter, option, index);

    const QStyle::StateFlag flag = ItemPixmapShowStateFlag(index);
    // Without a stored state flag the pixmaps are drawn in any state. With one, such as
    // State_MouseOver, they are drawn only while the cell has that state.
    if (flag == 0 || (option.state & flag)) {
        const Qt::Alignment align = ItemPixmapAlignment(option, index);
        for (ItemDataRole role : itemPixmapRoles) {
            const QVariant value = index.data(role);
            if (!value.isValid())
                continue;
            const QPixmap pixmap = qvariant_cast<QPixmap>(value);
            if (!pixmap.isNull())
                painter->drawPixmap(GetItemPixmapRect(role, option, index, align), pixmap);
        }
        DrawMoreRightPixmap(painter, option, index, align);
    }

    const QVariant fill = index.data(FillColorRole);
    if (fill.isValid()) {
        // The fill goes over everything painted so far, pixmaps included, so the text has to be
        // drawn again. The option passed in does not carry the cell's text yet; initStyleOption()
        // fills it in on a copy.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        painter->fillRect(opt.rect, qvariant_cast<QColor>(fill));
        painter->drawText(opt.rect, int(opt.displayAlignment), opt.text);
    }
}

// Draws nothing; paint() calls it after the three pixmaps, under the same state condition and with
// the same alignment.
void TableDelegate::DrawMoreRightPixmap(QPainter*, const QStyleOptionViewItem&, const QModelIndex&, Qt::Alignment) const
{}

Qt::Alignment TableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QVariant value = index.data(PixmapAlignmentRole);
    return value.isValid() ? Qt::Alignment(int(value.toUInt())) : Qt::Alignment(Qt::AlignLeft);
}

QStyle::StateFlag TableDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    const QVariant value = index.data(PixmapShowStateRole);
    return value.isValid() ? QStyle::StateFlag(value.toUInt()) : QStyle::State_None;
}

// Uses the same rectangles as paint(). Returns the role of the first pixmap containing the point,
// or NoneRole if there is none.
ItemDataRole TableDelegate::CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const Qt::Alignment align = ItemPixmapAlignment(option, index);
    for (ItemDataRole role : itemPixmapRoles) {
        if (GetItemPixmapRect(role, option, index, align).contains(point))
            return role;
    }
    return NoneRole;
}

// Walks the pixmaps in role order up to the requested one, because each position depends on those
// before it. Left wins if both alignment bits are set; with neither, or when the role has no
// pixmap to place, the result is an empty rectangle.
QRect TableDelegate::GetItemPixmapRect(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                                       Qt::Alignment align) const
{
    const QRect& r = option.rect;
    if (align & Qt::AlignLeft) {
        int x = r.left();
        for (ItemDataRole each : itemPixmapRoles) {
            const QVariant value = index.data(each);
            // A role without a value takes no space, so later pixmaps move left.
            if (!value.isValid())
                continue;
            const QPixmap pixmap = qvariant_cast<QPixmap>(value);
            const QRect rect(QPoint(x + 4, pixmapTop(r, pixmap)), pixmap.size());
            if (each == role)
                return rect;
            // QRect::right() is the last pixel inside. From a cell at 0, 16 pixel pixmaps cover 4
            // to 19 and then 23 to 38.
            x = rect.right();
        }
        return QRect();
    }
    if (!(align & Qt::AlignRight))
        return QRect();

    int right = r.right();
    // Cells wider than the viewport keep their pixmaps in sight.
    if (option.version >= 4) {
        if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
            const int viewportRight = view->viewport()->rect().right();
            if (viewportRight < right)
                right = viewportRight;
        }
    }
    // The total width must be known before the first pixmap can be placed, since the group as a
    // whole is aligned right.
    QPixmap pixmaps[3];
    int width = 0;
    for (int i = 0; i < 3; ++i) {
        pixmaps[i] = qvariant_cast<QPixmap>(index.data(itemPixmapRoles[i]));
        if (!pixmaps[i].isNull())
            width += pixmaps[i].width() + 4;
    }
    // With a right edge of 199 and two 16 pixel pixmaps, the width is 40, so they start at 159 and
    // 178. In a narrow cell the left margin wins and the group may run past the right edge.
    int x = qMax(right - width, r.left() + 4);
    for (int i = 0; i < 3; ++i) {
        if (pixmaps[i].isNull())
            continue;
        const QRect rect(QPoint(x, pixmapTop(r, pixmaps[i])), pixmaps[i].size());
        if (itemPixmapRoles[i] == role)
            return rect;
        x = rect.right() + 4;
    }
    return QRect();
}

// The event's global position places the tip; the rectangle only limits where the mouse may move
// before the tip disappears.
void ShowItemPixmapTip(QHelpEvent* pEvent, QAbstractItemView* pView, const QString& tip, const QRect& rect)
{
    // The rectangle is in viewport coordinates; the tip wants those of pView.
    const QRect keepAlive(pView->viewport()->mapTo(pView, rect.topLeft()), rect.size());
    QToolTip::showText(pEvent->globalPos(), tip, pView, keepAlive);
}

bool TableDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                              const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip && miIndex.isValid()) {
        const Qt::Alignment align = ItemPixmapAlignment(option, miIndex);
        const int x = pEvent->pos().x();
        for (int i = 0; i < 3; ++i) {
            if (!miIndex.data(itemPixmapRoles[i]).isValid())
                continue;
            const QRect rect = GetItemPixmapRect(itemPixmapRoles[i], option, miIndex, align);
            const QVariant tip = miIndex.data(itemTipRoles[i]);
            // Only the horizontal position is compared, so the full cell height above and below a
            // pixmap shows its tip as well. A pixmap whose tip is not convertible to text is
            // passed over.
            if (x >= rect.left() && x <= rect.right() && tip.canConvert<QString>()) {
                ShowItemPixmapTip(pEvent, pView, tip.toString(),
                                  QRect(QPoint(rect.left(), option.rect.top()),
                                        QPoint(option.rect.right() - 1, option.rect.bottom())));
                return true;
            }
        }
    }
    // Reached when no pixmap tip applied; the base class then handles the event, ordinary cell
    // tooltips included.
    return AbstractItemViewDelegate::helpEvent(pEvent, pView, option, miIndex);
}

void TableDelegate::OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                 const QModelIndex& miIndex)
{
    if (!pHoverEvent || !pView)
        return;
    switch (pHoverEvent->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        pView->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::HoverMove: {
        // A hand appears over a pixmap, over a cell whose ItemFlagsRole has the editable bit, or
        // over one with any valid HandCursorRole value, even false. Absent flags read as 0 and so
        // count as not editable.
        const bool hand = miIndex.isValid()
                          && (CheckMousePos(pHoverEvent->pos(), option, miIndex) != NoneRole
                              || (miIndex.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable)
                              || miIndex.data(HandCursorRole).isValid());
        pView->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    }
    default:
        break;
    }
    // Repaints the cell because its pixmaps may depend on the hover state.
    pView->update(miIndex);
}

// Only reports which pixmap the event hit and leaves the reaction to the caller. NoneRole covers
// both a miss and unusable arguments.
ItemDataRole TableDelegate::OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                         const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pMouseEvent || !pView || !miIndex.isValid())
        return NoneRole;
    return CheckMousePos(pMouseEvent->pos(), option, miIndex);
}

} // namespace morvu
