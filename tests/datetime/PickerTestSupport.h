#ifndef BRENQUIL_TESTS_PICKERTESTSUPPORT_H
#define BRENQUIL_TESTS_PICKERTESTSUPPORT_H

// What the picker, calendar-with-time and edit tests share: clicking calendar
// days, time-edit sections and grid cells as a user does, reading the notice,
// and counting connections.
#include "Dialogs/InformationDlg.h"
#include "datetime/CalendarModel_p.h"
#include "datetime/CalendarView_p.h"
#include "datetime/CalendarWidget.h"
#include "datetime/TimeEdit.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

namespace PickerTest {

inline morvu::CalendarView* viewOf(morvu::CalendarWidget* w)
{
    return w->findChild<morvu::CalendarView*>(QStringLiteral("m_pView"));
}

inline QPoint dayCentre(morvu::CalendarWidget* w, const QDate& date)
{
    morvu::CalendarView* view = viewOf(w);
    auto* model = qobject_cast<morvu::CalendarModel*>(view->model());
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    return view->visualRect(model->index(row, column)).center();
}

// Press and release on the day's cell; the day must be on the shown page.
inline void clickDay(morvu::CalendarWidget* w, const QDate& date)
{
    QWidget* viewport = viewOf(w)->viewport();
    const QPoint p = dayCentre(w, date);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, p);
}

// Every calendar below root starts its weeks on Sunday, whatever the machine.
inline void pinFirstDay(QWidget* root)
{
    const auto calendars = root->findChildren<morvu::CalendarWidget*>();
    for (morvu::CalendarWidget* calendar : calendars)
        calendar->SetFirstDayOfWeek(Qt::Sunday);
}

inline QLineEdit* lineOf(QAbstractSpinBox* edit)
{
    return edit->findChild<QLineEdit*>();
}

// Clicks into the "hh:mm:ss" text so the cursor lands in the section: 0 hour,
// 1 minute, 2 second. The edit reports the click on release.
inline bool clickSection(morvu::TimeEdit* edit, int section)
{
    QLineEdit* line = lineOf(edit);
    const int index = 1 + 3 * section;
    const int y = line->height() / 2;
    for (int x = 0; x < line->width(); ++x) {
        if (line->cursorPositionAt(QPoint(x, y)) == index) {
            QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            return true;
        }
    }
    return false;
}

inline QTableWidget* tableOf(QWidget* grid)
{
    return grid->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

inline void pressCell(QWidget* grid, int row, int column)
{
    QTableWidget* table = tableOf(grid);
    const QPoint p = table->visualItemRect(table->item(row, column)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// The text of the selected cell, or an empty text when none is selected.
inline QString selectedCell(QWidget* grid)
{
    const QList<QTableWidgetItem*> items = tableOf(grid)->selectedItems();
    return items.size() == 1 ? items.first()->text() : QString();
}

// The text on the shared notice when it belongs to window.
inline QString noticeText(QWidget* window)
{
    auto* notice = window->findChild<morvu::InformationDlg*>();
    if (!notice || !notice->isVisible())
        return QString();
    auto* text = notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
    return text ? text->toPlainText() : QString();
}

// Lines of the object's dumpObjectInfo() that name the slot as a receiver.
inline int connectionsTo(const QObject* sender, const char* slot)
{
    static QStringList* lines = nullptr;
    QStringList captured;
    lines = &captured;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (lines)
                *lines << text.split(QLatin1Char('\n'));
        });
    sender->dumpObjectInfo();
    qInstallMessageHandler(previous);
    lines = nullptr;
    int count = 0;
    bool out = false;
    for (const QString& line : qAsConst(captured)) {
        if (line.contains(QLatin1String("SIGNALS OUT")))
            out = true;
        else if (line.contains(QLatin1String("SIGNALS IN")))
            out = false;
        else if (out && line.contains(QLatin1String("-->")) && line.contains(QLatin1String(slot)))
            ++count;
    }
    return count;
}

// The class's own signals and slots in declared order, as "signal X(...)",
// "slot X(...)" or "private slot X(...)": hosts and the composite widgets
// connect by these signature strings.
inline QStringList ownMethods(const QMetaObject* mo)
{
    QStringList out;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        QString kind;
        if (m.methodType() == QMetaMethod::Signal)
            kind = QStringLiteral("signal ");
        else if (m.methodType() == QMetaMethod::Slot)
            kind = m.access() == QMetaMethod::Private ? QStringLiteral("private slot ") : QStringLiteral("slot ");
        else
            kind = QStringLiteral("method ");
        out << kind + QString::fromLatin1(m.methodSignature());
    }
    return out;
}

// Records the names of signals in the order they arrive.
class Recorder : public QObject
{
public:
    QStringList names;
    template <typename Sender, typename Signal>
    void watch(Sender* sender, Signal signal, const QString& name)
    {
        connect(sender, signal, this, [this, name] { names << name; });
    }
};

} // namespace PickerTest

#endif // BRENQUIL_TESTS_PICKERTESTSUPPORT_H
