#ifndef BRENQUIL_CONTROLS_SEARCHEDIT_H
#define BRENQUIL_CONTROLS_SEARCHEDIT_H

#include "brenquil_global.h"

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QAbstractItemView;
class QHBoxLayout;
class QLineEdit;
class QResizeEvent;
class QToolButton;
QT_END_NAMESPACE

// The hand-written form of SearchLineEdit, at global scope like its definition.
class Ui_SearchLineEditUi;

namespace morvu {

class LineEdit;
class ToolButton;

// A search tool button and a line edit in one row, 28 px high. Its own
// layoutDirection property orders the two (the edit first under
// right-to-left); it hides QWidget's non-virtual functions of that name and
// leaves QWidget's layout direction alone.
class BRENQUIL_EXPORT SearchEdit : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(
        Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged)
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    Qt::LayoutDirection layoutDirection() const;
    // Also emits layoutDirectionChanged when nothing changed.
    void setLayoutDirection(Qt::LayoutDirection direction);

    QString text() const;
    QLineEdit* lineEdit() const;
    QToolButton* searchButton() const;

public Q_SLOTS:
    void setText(QString text);

Q_SIGNALS:
    void textChanged(QString text);
    void signalButtonSearch();
    void layoutDirectionChanged(Qt::LayoutDirection direction);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QHBoxLayout* m_pLayout;
    ToolButton* m_pSearchBtn;
    LineEdit* m_pLineEdit;
    Qt::LayoutDirection m_eDirection;
};

// A filter field (FilterLineEdit) with a search button beside it. Reports
// each change of the filter text and each search request (Return in the
// field or the button).
class BRENQUIL_EXPORT SearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);
    ~SearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void ClearFilterText();
    void SetTooltipToLineEdit(const QString& tip);
    void SetFocusToLineEdit();
    bool LineEditHasFocus();
    void SetFocusToButton();
    void SetSelectContent(int start, int length);
    // Limits the filter to maxLength bytes of the toolkit codec. The validator
    // belongs to parent (the filter when null) and replaces the one an earlier
    // call made.
    void SetMaxLineEditLength(int maxLength, QObject* parent);

Q_SIGNALS:
    void SignalFilterChanged(QString text);
    void SignalSearch();

private:
    Ui_SearchLineEditUi* m_pUi;
};

// Finds items of an item view by keywords separated by spaces: each filter
// change makes the first match current (without scrolling) and hands the
// keywords to the view's model as header data (ItemDataRole::
// HeaderKeywordsRole, section 0, horizontal); each search request moves to
// the next match, scrolls to it and wraps around. Items with valid data under
// the skip role are never made current.
class BRENQUIL_EXPORT LocationViewWidget : public SearchLineEdit
{
    Q_OBJECT
public:
    explicit LocationViewWidget(QWidget* parent = nullptr);
    ~LocationViewWidget() override;

    // Not owned; a deleted view counts as none.
    void SetView(QAbstractItemView* view);
    void SetNotLocationKey(int role);

private Q_SLOTS:
    void OnFilterChanged(QString text);
    void OnSearchNext();

private:
    // Column 0 of the model below parent, depth first; withCurrent keeps the
    // view's current index even when it does not match.
    QList<QModelIndex> MatchNext(const QModelIndex& parent, const QStringList& keywords, bool withCurrent) const;

    QPointer<QAbstractItemView> m_pView;
    int m_nSkipRole;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_SEARCHEDIT_H
