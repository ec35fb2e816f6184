/*
 * Sends mouse, hover and help events to an AbstractItemView and checks what it forwards to its
 * delegate, which signals it emits and what it paints. ViewFixture supplies a small three-column
 * model with a tester and a view, and RoleDelegate stands in as the delegate, answering with a
 * chosen role while logging each call. Data-driven slots read a row from their _data twin, set the
 * delegate or style sheet, then show the view and act on it, because cell positions are only
 * meaningful once the view is laid out. The last test watches the header's resize signals to check
 * that bursts of changes lead to one delayed column resize.
 */
#include "TestFixture.h"

#include "controls/ScrollBar.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QStandardItemModel>
#include <QToolTip>

#include <climits>

using morvu::AbstractItemView;
using morvu::AbstractItemViewDelegate;
using morvu::ItemDataRole;

namespace {

// Reports a chosen role for every valid index, as a pixmap-aware delegate
// would, and records what the view handed it.
class RoleDelegate : public AbstractItemViewDelegate
{
    Q_OBJECT
public:
    using AbstractItemViewDelegate::AbstractItemViewDelegate;
    // With the default NoneRole the view is expected to emit just the one-argument SignalClicked;
    // another role adds the two-argument one.
    morvu::ItemDataRole role = morvu::NoneRole;
    // Entries appear in call order. A "wrong option" entry goes in ahead of the event it belongs
    // to, so a test can check the whole run by looking for that text.
    QStringList calls;

public Q_SLOTS:
    // The signature normalises to the same text as the base class slot, and a lookup by name
    // searches the most derived class first, so a call by name lands here. Keep the parameter list
    // and the qualified return type in step with the base, or the call would go past this class.
    morvu::ItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                     const QStyleOptionViewItem& option, const QModelIndex& miIndex)
    {
        // For a point below the last row the index is invalid and visualRect() returns an empty
        // rectangle, so the option has to carry an empty rectangle as well.
        if (option.rect != pView->visualRect(miIndex) || option.widget != pView)
            calls << QStringLiteral("wrong option");
        // A press over row 1 is logged as "mouse 2 1", since QEvent::MouseButtonPress is 2. An
        // invalid index logs row -1.
        calls << QStringLiteral("mouse %1 %2").arg(int(pMouseEvent->type())).arg(miIndex.row());
        // The role is withheld for an invalid index, so a click on empty space gives no role even
        // when one is set.
        return miIndex.isValid() ? role : morvu::NoneRole;
    }
    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex)
    {
        // Unlike the mouse slot, this one compares just the rectangle and leaves the option's
        // widget unchecked.
        if (option.rect != pView->visualRect(miIndex))
            calls << QStringLiteral("wrong option");
        // A hover move over row 2 is logged as "hover 129 2", since QEvent::HoverMove is 129.
        calls << QStringLiteral("hover %1 %2").arg(int(pHoverEvent->type())).arg(miIndex.row());
    }
};

// A connection made with SIGNAL and SLOT needs a slot known to moc, so a lambda would not do here.
class QueuedReceiver : public QObject
{
    Q_OBJECT
public:
    // Kept as plain ints so that the list compares directly against a QList<int>.
    QList<int> roles;
public Q_SLOTS:
    // The namespace is spelled out because string-based connections compare parameter types as
    // text.
    void onClicked(const QModelIndex&, morvu::ItemDataRole role) { roles << int(role); }
};

// A shown view over rows × 3 cells under a model tester.
struct ViewFixture
{
    // Member order matters: the tester's initialiser takes the model's address, and destruction
    // runs backwards, so the view goes first, then the tester, then the model.
    QStandardItemModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    AbstractItemView view;

    explicit ViewFixture(int rows = 3)
    {
        // Three labels also fix the column count at three before the first row arrives, matching
        // the three items addRow() appends.
        model.setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Site"), QStringLiteral("State")});
        for (int r = 0; r < rows; ++r)
            addRow(QStringLiteral("Camera %1").arg(r + 1));
        view.setModel(&model);
        // Three rows leave blank space at the bottom for the click below the last row, while the
        // 40 rows used by autoResize() overflow and make the view scrollable.
        view.resize(360, 220);
    }
    void addRow(const QString& text)
    {
        // The model takes ownership of the items, so nothing here deletes them.
        model.appendRow({new QStandardItem(text), new QStandardItem(QStringLiteral("Gate")),
                         new QStandardItem(QStringLiteral("On"))});
    }
    void show()
    {
        view.show();
        // Waits until the window is exposed, because cell rectangles, grabs and mouse positions
        // depend on a finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // The point is in viewport coordinates, so events built from it must go to view.viewport() and
    // not to the view itself.
    QPoint cellCenter(int row, int column = 0) const { return view.visualRect(model.index(row, column)).center(); }
};

// Gives an invalid index a readable word, so the logs can tell "clicked none" from a click on a
// real row.
QString rowOf(const QModelIndex& index)
{
    return index.isValid() ? QString::number(index.row()) : QStringLiteral("none");
}

} // namespace

// Qt Test runs the private slots in declaration order, which queuedRoleSignal() relies on by being
// first. A slot with a matching _data function runs once for each row added there.
class TestAbstractItemView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, before any spy registers the role type on its own: a queued
    // connection by signature carries the two-argument SignalClicked.
    void queuedRoleSignal()
    {
        ViewFixture f;
        // Queued delivery copies the arguments through the meta-type system, so the enum has to be
        // registered under exactly the name used in the signature. With an unknown type the
        // connect below would return false.
        QVERIFY(QMetaType::type("morvu::ItemDataRole") != QMetaType::UnknownType);
        auto* delegate = new RoleDelegate(&f.view);
        delegate->role = morvu::ItemPixmap2Role;
        f.view.setItemDelegate(delegate);
        QueuedReceiver receiver;
        QVERIFY(QObject::connect(&f.view, SIGNAL(SignalClicked(QModelIndex, morvu::ItemDataRole)), &receiver,
                                 SLOT(onClicked(QModelIndex, morvu::ItemDataRole)), Qt::QueuedConnection));
        f.show();
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.cellCenter(1));
        // The queued call arrives only when the event loop runs, so the comparison is retried
        // while events are processed.
        QTRY_COMPARE(receiver.roles, QList<int>{int(morvu::ItemPixmap2Role)});
    }

    void interfaceOrder()
    {
        const QMetaObject* mo = &AbstractItemView::staticMetaObject;
        QStringList got;
        // Starting at methodOffset() skips inherited methods. moc lists signals before slots, each
        // group in declaration order, so reordering the header or adding a signal or slot changes
        // this list.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, QStringList({"SignalHeaderCheckStateChanged(Qt::CheckState)",
                                   "SignalEditingFinished(QModelIndex)", "SignalComboBoxTextChanged(QModelIndex)",
                                   "SignalClicked(QModelIndex,morvu::ItemDataRole)", "SignalClicked(QModelIndex)",
                                   "SignalDoubleClicked(QModelIndex)", "SignalCurrentChanged(QModelIndex,QModelIndex)",
                                   "dataChanged(QModelIndex,QModelIndex)", "rowsInserted(QModelIndex,int,int)",
                                   "rowsAboutToBeRemoved(QModelIndex,int,int)",
                                   "currentChanged(QModelIndex,QModelIndex)", "OnResizeColumnToContents()"}));
        // The property name is part of the styling interface: the style sheet in gridLine_data()
        // sets it through qproperty-m_colorGridLine.
        const int p = mo->indexOfProperty("m_colorGridLine");
        QVERIFY(p >= 0);
        QCOMPARE(mo->property(p).type(), QVariant::Color);

        const QMetaObject* dmo = &AbstractItemViewDelegate::staticMetaObject;
        got.clear();
        for (int i = dmo->methodOffset(); i < dmo->methodCount(); ++i)
            got << QString::fromLatin1(dmo->method(i).methodSignature());
        QCOMPARE(got, QStringList({"helpEvent(QHelpEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)",
                                   "OnHoverEvent(QHoverEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)",
                                   "OnMouseEvent(QMouseEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)"}));
        // The third method is OnMouseEvent. Its return type must be recorded with the namespace,
        // since a call by name matches the return type as text.
        QCOMPARE(QByteArray(dmo->method(dmo->methodOffset() + 2).typeName()), QByteArray("morvu::ItemDataRole"));
    }

    void construction()
    {
        QWidget parent;
        // Owned by the parent on the stack, so it is destroyed with it at the end of the test.
        auto* view = new AbstractItemView(&parent);
        QVERIFY(qobject_cast<morvu::HorScrollBar*>(view->horizontalScrollBar()));
        QVERIFY(qobject_cast<morvu::VerScrollBar*>(view->verticalScrollBar()));
        auto* header = qobject_cast<morvu::HeaderView*>(view->header());
        QVERIFY(header);
        QCOMPARE(header->orientation(), Qt::Horizontal);
        QCOMPARE(header->parent(), view);
        QVERIFY(header->sectionsClickable());
        QVERIFY(!header->sectionsMovable());
        QVERIFY(view->allColumnsShowFocus());
        // Comparing meta-objects demands this exact class; a qobject_cast would also let a
        // subclass through.
        QCOMPARE(view->itemDelegate()->metaObject(), &AbstractItemViewDelegate::staticMetaObject);
        QCOMPARE(view->itemDelegate()->parent(), view);
        QCOMPARE(view->GetGridLineColor(), QColor(214, 214, 214, 255));
        QVERIFY(view->viewport()->testAttribute(Qt::WA_Hover));
        // The base delegate reports no pixmap hit.
        QStyleOptionViewItem option;
        // Passing a null event and an invalid index means the base implementation has to answer
        // without reading either.
        QCOMPARE(static_cast<AbstractItemViewDelegate*>(view->itemDelegate())
                     ->OnMouseEvent(nullptr, view, option, QModelIndex()),
                 morvu::NoneRole);
    }

    // Mouse input forwarded to the delegate by name; the view's own signals.
    void clicks_data()
    {
        // The log column holds the expected signals in order. The one-argument signal logs
        // "clicked 1"; the two-argument one follows it and adds the role's integer, as in "clicked
        // 1 436".
        QTest::addColumn<QString>("delegate");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("log");

        const int none = morvu::NoneRole;
        QTest::newRow("left click on a pixmap")
            << "role" << int(morvu::ItemPixmap1Role) << "click" << 1 << QStringList{"clicked 1", "clicked 1 436"};
        QTest::newRow("more pixmap 2") << "role" << int(morvu::MorePixmap2Role) << "click" << 0
                                       << QStringList{"clicked 0", "clicked 0 440"};
        QTest::newRow("nothing hit") << "role" << none << "click" << 1 << QStringList{"clicked 1"};
        // Row -1 selects a point under the rows. SignalClicked is still expected, with an invalid
        // index, but without a role although the delegate has one set.
        QTest::newRow("below the last row")
            << "role" << int(morvu::ItemPixmap1Role) << "click" << -1 << QStringList{"clicked none"};
        QTest::newRow("right button") << "role" << int(morvu::ItemPixmap1Role) << "right" << 1 << QStringList{};
        // One click comes from the first press and release, then the double click, then one more
        // click after it.
        QTest::newRow("double click") << "role" << none << "double" << 2
                                      << QStringList{"clicked 2", "double 2", "clicked 2"};
        QTest::newRow("base delegate") << "base" << none << "click" << 1 << QStringList{"clicked 1"};
        // A delegate that lacks the OnMouseEvent slot must not keep the view from emitting its own
        // signals.
        QTest::newRow("foreign delegate")
            << "foreign" << none << "double" << 0 << QStringList{"clicked 0", "double 0", "clicked 0"};
        QTest::newRow("deleted delegate") << "deleted" << none << "click" << 1 << QStringList{"clicked 1"};
    }
    void clicks()
    {
        QFETCH(QString, delegate);
        QFETCH(int, role);
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QStringList, log);

        ViewFixture f;
        RoleDelegate* roles = nullptr;
        if (delegate == QLatin1String("role")) {
            roles = new RoleDelegate(&f.view);
            roles->role = ItemDataRole(role);
            f.view.setItemDelegate(roles);
        } else if (delegate == QLatin1String("foreign")) {
            f.view.setItemDelegate(new QStyledItemDelegate(&f.view));
        }
        f.show();
        if (delegate == QLatin1String("deleted")) {
            delete f.view.itemDelegate();
            // repaint() paints at once, so painting without a delegate is exercised before the
            // click is sent.
            f.view.viewport()->repaint();
        }

        QStringList got;
        // SignalClicked is overloaded, so qOverload picks which one is meant. Both handlers append
        // to the same list, which makes the relative order of the two signals part of the check.
        connect(&f.view, qOverload<const QModelIndex&>(&AbstractItemView::SignalClicked), this,
                [&](const QModelIndex& i) { got << QStringLiteral("clicked ") + rowOf(i); });
        connect(&f.view, qOverload<const QModelIndex&, ItemDataRole>(&AbstractItemView::SignalClicked), this,
                [&](const QModelIndex& i, ItemDataRole r) {
                    got << QStringLiteral("clicked %1 %2").arg(rowOf(i)).arg(int(r));
                });
        connect(&f.view, &AbstractItemView::SignalDoubleClicked, this,
                [&](const QModelIndex& i) { got << QStringLiteral("double ") + rowOf(i); });

        // The point for row -1 lies 5 pixels above the viewport's bottom edge, clear of the three
        // rows.
        const QPoint at = row >= 0 ? f.cellCenter(row) : QPoint(20, f.view.viewport()->height() - 5);
        QWidget* vp = f.view.viewport();
        if (action == QLatin1String("click"))
            QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
        else if (action == QLatin1String("right"))
            QTest::mouseClick(vp, Qt::RightButton, Qt::NoModifier, at);
        else {
            // As the window system sends it: press, release, double click, release.
            QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        }
        // Joining turns each log into one string, such as "clicked 2|double 2|clicked 2", so a
        // mismatch prints both sequences whole.
        QCOMPARE(got.join(QLatin1Char('|')), log.join(QLatin1Char('|')));
        if (roles) {
            // Presses and releases (and the double click) all reach the delegate.
            QVERIFY(roles->calls.size() >= 2);
            QVERIFY(!roles->calls.contains(QStringLiteral("wrong option")));
            QVERIFY(roles->calls.first().startsWith(QStringLiteral("mouse %1 ").arg(int(QEvent::MouseButtonPress))));
        }
    }

    void hover_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("enter") << int(QEvent::HoverEnter);
        QTest::newRow("move") << int(QEvent::HoverMove);
        QTest::newRow("leave") << int(QEvent::HoverLeave);
    }
    void hover()
    {
        QFETCH(int, type);
        ViewFixture f;
        auto* roles = new RoleDelegate(&f.view);
        f.view.setItemDelegate(roles);
        f.show();
        // Showing the window may already have produced hover calls if the pointer lies over it, so
        // the log starts afresh.
        roles->calls.clear();
        const QPoint at = f.cellCenter(2);
        // The event is sent by hand and so does not depend on where the real pointer is. The leave
        // event carries the same position, which is why it too is expected to report row 2.
        QHoverEvent event(QEvent::Type(type), at, at);
        QCoreApplication::sendEvent(f.view.viewport(), &event);
        QVERIFY(roles->calls.contains(QStringLiteral("hover %1 2").arg(type)));
    }

    void currentChangedSignal()
    {
        ViewFixture f;
        QSignalSpy spy(&f.view, &AbstractItemView::SignalCurrentChanged);
        f.view.setCurrentIndex(f.model.index(1, 0));
        f.view.setCurrentIndex(f.model.index(2, 1));
        QCOMPARE(spy.count(), 2);
        // Argument 0 is the new index and argument 1 the previous one: the second change goes from
        // (1, 0) to (2, 1).
        QCOMPARE(spy.at(1).at(0).toModelIndex(), f.model.index(2, 1));
        QCOMPARE(spy.at(1).at(1).toModelIndex(), f.model.index(1, 0));
    }

    void toolTips_data()
    {
        // An empty "shown" means that no tool tip may appear. The first row sets both roles and
        // expects the tool tip role to win over the display text.
        QTest::addColumn<QVariant>("tip");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("shown");

        QTest::newRow("tool tip role") << QVariant(QStringLiteral("Entrance camera")) << "Camera 1"
                                       << "Entrance camera";
        QTest::newRow("display text") << QVariant() << "Camera 1"
                                      << "Camera 1";
        QTest::newRow("rich tip") << QVariant(QStringLiteral("<b>Gate</b>")) << "Camera 1"
                                  << "<b>Gate</b>";
        QTest::newRow("nothing") << QVariant() << ""
                                 << "";
    }
    void toolTips()
    {
        QFETCH(QVariant, tip);
        QFETCH(QString, display);
        QFETCH(QString, shown);

        ViewFixture f;
        f.model.setData(f.model.index(0, 0), tip, Qt::ToolTipRole);
        // An empty string is stored as an invalid QVariant, so the role is absent instead of
        // present but empty.
        f.model.setData(f.model.index(0, 0), display.isEmpty() ? QVariant() : QVariant(display), Qt::DisplayRole);
        f.show();
        QToolTip::hideText();
        // hideText() closes the tip after a short delay, so wait for it, or a tip left from the
        // previous row could be taken for a new one.
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint at = f.cellCenter(0);
        QHelpEvent event(QEvent::ToolTip, at, f.view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(f.view.viewport(), &event);
        if (shown.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), shown);
        }
        QToolTip::hideText();
    }

    void helpEventWithoutEventOrView()
    {
        AbstractItemViewDelegate delegate;
        AbstractItemView view;
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QStyleOptionViewItem option;
        // Each call leaves out one pointer, so both null checks are exercised separately, and
        // false reports the event as not handled.
        QVERIFY(!delegate.helpEvent(nullptr, &view, option, QModelIndex()));
        QVERIFY(!delegate.helpEvent(&event, nullptr, option, QModelIndex()));
    }

    // The delegate draws the grid line along each row's bottom edge, in the
    // view's colour, which a style sheet can set.
    void gridLine_data()
    {
        QTest::addColumn<bool>("showGrid");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("default colour") << true << "" << QColor(214, 214, 214);
        // Style sheet selectors write the "::" of a C++ scope as "--".
        QTest::newRow("style sheet") << true << "morvu--AbstractItemView { qproperty-m_colorGridLine: #c03030; }"
                                     << QColor(0xc0, 0x30, 0x30);
        QTest::newRow("hidden") << false << "" << QColor(Qt::white);
    }
    void gridLine()
    {
        QFETCH(bool, showGrid);
        QFETCH(QString, styleSheet);
        QFETCH(QColor, expected);

        ViewFixture f;
        f.view.setStyleSheet(styleSheet);
        f.view.ShowGridLine(showGrid);
        f.show();
        // Checks the property by itself first, which separates a style sheet that was not applied
        // from a line painted in the wrong colour.
        if (!styleSheet.isEmpty())
            QCOMPARE(f.view.GetGridLineColor(), expected);
        const QRect cell = f.view.visualRect(f.model.index(1, 1));
        const QImage image = f.view.viewport()->grab().toImage();
        // QRect::bottom() is the last pixel row inside the cell, where the line is expected. The
        // image is a grab of the viewport, so visualRect() coordinates apply to it unchanged.
        QCOMPARE(image.pixelColor(cell.center().x(), cell.bottom()), expected);
        BrenquilTest::saveGrab(&f.view, QStringLiteral("abstractitemview_") + QTest::currentDataTag());
    }

    // Column 0 kept sized to its contents, 50 ms after the last trigger.
    void autoResize_data()
    {
        // "resizes" is how often section 0 may change width after the trigger; the ten inserted
        // rows expect 1 because a burst has to collapse into a single resize.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("resizes");

        QTest::newRow("ten rows inserted at once") << "insert" << 1;
        QTest::newRow("two-argument dataChanged") << "dataChanged" << 1;
        QTest::newRow("column set") << "set" << 1;
        QTest::newRow("view resized") << "resize" << 1;
        QTest::newRow("scrolled") << "scroll" << 1;
        QTest::newRow("switched off before it fires") << "off" << 0;
        QTest::newRow("no model") << "nomodel" << 0;
        QTest::newRow("model deleted while pending") << "deleted" << 0;
        QTest::newRow("column -2") << "-2" << 0;
        QTest::newRow("INT_MIN") << "min" << 0;
        QTest::newRow("INT_MAX") << "max" << 0;
    }
    void autoResize()
    {
        QFETCH(QString, trigger);
        QFETCH(int, resizes);

        auto* f = new ViewFixture(40);
        f->view.header()->setStretchLastSection(false);
        f->show();
        int column = 0;
        if (trigger == QLatin1String("-2"))
            column = -2;
        else if (trigger == QLatin1String("min"))
            column = INT_MIN;
        else if (trigger == QLatin1String("max"))
            column = INT_MAX;
        QSignalSpy resized(f->view.header(), &QHeaderView::sectionResized);
        if (trigger != QLatin1String("set")) {
            // Lets the first automatic resize finish, then narrows the column to 40 so that the
            // next one really changes the width; the header emits sectionResized only on a change.
            // In the "set" case this call is itself the trigger, so it is left for later.
            f->view.SetColumnResizeToContents(column);
            QTest::qWait(120);
            f->view.header()->resizeSection(0, 40);
        }
        // Drops the resizes caused by the preparation above.
        resized.clear();

        const QString wide = QStringLiteral("Camera at the loading bay, north side %1");
        if (trigger == QLatin1String("insert")) {
            for (int i = 0; i < 10; ++i)
                f->addRow(wide.arg(i));
        } else if (trigger == QLatin1String("dataChanged")) {
            // Blocking the model's signals leaves the call by name below as the only trigger, made
            // with two arguments and no role list.
            f->model.blockSignals(true);
            f->model.setData(f->model.index(0, 0), wide.arg(0));
            f->model.blockSignals(false);
            QMetaObject::invokeMethod(&f->view, "dataChanged", Q_ARG(QModelIndex, f->model.index(0, 0)),
                                      Q_ARG(QModelIndex, f->model.index(0, 0)));
        } else if (trigger == QLatin1String("set")) {
            f->view.SetColumnResizeToContents(0);
        } else if (trigger == QLatin1String("resize")) {
            f->view.resize(380, 240);
        } else if (trigger == QLatin1String("scroll")) {
            f->view.verticalScrollBar()->setValue(3);
        } else if (trigger == QLatin1String("off")) {
            // The first row leaves a resize pending, -1 switches the feature off before it fires,
            // and the second row must not start it again.
            f->addRow(wide.arg(0));
            f->view.SetColumnResizeToContents(-1);
            f->addRow(wide.arg(1));
        } else if (trigger == QLatin1String("nomodel")) {
            f->view.setModel(nullptr);
            f->view.SetColumnResizeToContents(0);
        } else if (trigger == QLatin1String("deleted")) {
            auto* model = new QStandardItemModel(3, 2);
            QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            f->view.setModel(model);
            f->view.SetColumnResizeToContents(0);
            // The model goes away while the resize requested just above is still pending, so the
            // delayed step has to cope with a missing model.
            delete model;
        } else {
            // Reached for columns -2, INT_MIN and INT_MAX: a new row would trigger a resize if
            // such a column were accepted.
            f->addRow(wide.arg(0));
        }
        auto count = [&] {
            int n = 0;
            // The header reports other sections too, so only signals whose first argument, the
            // logical index, is 0 are counted.
            for (const QList<QVariant>& args : qAsConst(resized))
                n += args.at(0).toInt() == 0 ? 1 : 0;
            return n;
        };
        if (resizes > 0)
            QTRY_COMPARE(count(), resizes);
        // After the expected resize arrives, waiting 120 ms, more than twice the delay, shows that
        // no second one follows. Where none is expected, this wait is the whole check.
        QTest::qWait(120);
        QCOMPARE(count(), resizes);
        delete f;
    }
};

BRENQUIL_TEST_MAIN(TestAbstractItemView)
#include "tst_abstractitemview.moc"
