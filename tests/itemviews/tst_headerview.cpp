/*
 * Checks a header view with a check-all box against a real item model and a real view, mostly
 * through synthetic mouse clicks and row writes. CheckFixture ties the parts together: a test
 * changes rows or clicks in the header's viewport, then compares the state stored in the model's
 * header data, the row states and the recorded signals. Row changes lead to a recount on a later
 * pass of the event loop, so tests run the loop before they read the box, while the effects of a
 * click are read straight after it. Positions for clicks come from the fixture's geometry helpers
 * and are in viewport coordinates. Tests that click through the fixture show the view first.
 */
#include "TestFixture.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

using morvu::AbstractItemView;
using morvu::HeaderView;

namespace {

// Characters other than C and P fall through to unchecked, so U needs no case of its own and a
// mistyped letter reads as U.
Qt::CheckState stateOf(QChar c)
{
    return c == QLatin1Char('C') ? Qt::Checked : c == QLatin1Char('P') ? Qt::PartiallyChecked : Qt::Unchecked;
}

// The side of 12 pixels is built into pixmapCenter() as well; change both together or clicks miss
// the pixmap.
QPixmap solidPixmap(const QColor& color)
{
    QPixmap pm(12, 12);
    pm.fill(color);
    return pm;
}

// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    // Pass the widget that really gets the paint events, which for a header or an item view is its
    // viewport. Qt drops the filter when the counter is destroyed, so a counter on the stack needs
    // no removal call.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints while it is counted.
        return false;
    }
};

// A shown view over a checkable model of three columns. Column 0's header
// holds the check-all box; rows is a string of U, P, C per row.
struct CheckFixture
{
    // Declared before the view on purpose: members are destroyed in reverse order, so the view and
    // the tester go before the model they point to.
    QStandardItemModel model;
    // Listens to the model's signals during the whole test and fails it when a change breaks the
    // rules of the model interface.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    AbstractItemView view;
    // Owned by the view. It is null until the constructor has run, because the view is asked for
    // it there.
    HeaderView* header = nullptr;

    // Builds the starting state completely before a test attaches its spies. The closing recount
    // brings the box in line with the rows: "CCC" starts with header state 2 although 0 was
    // written first, so a later spy sees just what the test's own steps cause.
    explicit CheckFixture(const QString& rows, bool checkable = true)
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Site"), QStringLiteral("State")});
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        model.setHeaderData(0, Qt::Horizontal, checkable, morvu::HeaderCheckableRole);
        for (QChar c : rows)
            appendRow(stateOf(c));
        view.setModel(&model);
        header = qobject_cast<HeaderView*>(view.header());
        header->OnUpdateCheckState();
    }

    // The check state is set while the item is still outside the model, so the append reaches the
    // view as one row insertion without a data change after it. Column 0 alone carries the state,
    // and its text is numbered from the current row count.
    void appendRow(Qt::CheckState state)
    {
        auto* item = new QStandardItem(QStringLiteral("Camera %1").arg(model.rowCount() + 1));
        item->setCheckable(true);
        item->setCheckState(state);
        model.appendRow({item, new QStandardItem(QStringLiteral("Gate")), new QStandardItem(QStringLiteral("On"))});
    }

    // QVERIFY returns from this helper and not from its caller: after a failed exposure the test
    // is marked as failed but its remaining lines still run.
    void show()
    {
        view.resize(420, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Reads what the header wrote back into the model. Missing data converts to 0, which is
    // unchecked.
    Qt::CheckState headerState() const
    {
        return Qt::CheckState(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
    }

    // The reverse of stateOf(), read from the model and not from the view. Values that do not
    // convert to 1 or 2, such as text, come out as U.
    QString rowStates() const
    {
        QString s;
        for (int r = 0; r < model.rowCount(); ++r) {
            const int v = model.index(r, 0).data(Qt::CheckStateRole).toInt();
            s += v == Qt::Checked ? QLatin1Char('C') : v == Qt::PartiallyChecked ? QLatin1Char('P') : QLatin1Char('U');
        }
        return s;
    }

    // The check indicator of a section as the style places it, built from an
    // option like the header's own.
    QRect indicator(int section) const
    {
        QStyleOptionViewItem option;
        option.initFrom(header);
        option.font = header->font();
        // The style lays out the check box together with the text, so text, font and alignment
        // have to be in the option too; without them the rectangle could differ from the painted
        // one.
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.checkState = Qt::CheckState(model.headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt());
        option.text = model.headerData(section, Qt::Horizontal).toString();
        option.displayAlignment = header->defaultAlignment();
        option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        // Viewport coordinates, so a point of the result can be clicked directly. The position is
        // asked by logical section and stays right after sections have been moved.
        option.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                            header->viewport()->height());
        return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header);
    }

    QPoint sectionCenter(int section) const
    {
        return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                      header->viewport()->height() / 2);
    }

    // Centre of where a 12-pixel header pixmap of the section is painted.
    QPoint pixmapCenter(int section) const
    {
        // The last pixel that belongs to the section, hence the minus one.
        const int right = header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
        // The pixmap's left edge is 12 + 16 pixels left of the section's last pixel, and 6 is half
        // its width. A section at 100 that is 100 wide has its last pixel at 199, the pixmap
        // starts at 171 and the click lands at 177.
        return QPoint(right - 12 - 16 + 6, header->viewport()->height() / 2);
    }
};

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot without that ending once per
// row. Each call builds its own fixture, so rows do not influence one another.
class TestHeaderView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        const QMetaObject* mo = &HeaderView::staticMetaObject;
        QStringList got;
        // Starting at methodOffset() leaves out what QHeaderView and its bases declare.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        // Pins names, argument types and order, with the spelling exactly as declared. moc puts
        // signals before slots and keeps the declaration order inside both groups, so moving a
        // declaration fails here just as renaming it does.
        QCOMPARE(got,
                 QStringList({"SignalCheckStateChanged(Qt::CheckState)", "SignalHeadClicked(Qt::CheckState)",
                              "SignalPixmapClieked(int)", "SiganlHeaderSectionClicked(int)", "OnUpdateCheckState()",
                              "OnDataChanged(QModelIndex)", "OnHeaderSectionClicked(int)"}));
    }

    void construction()
    {
        // Without arguments the header is vertical. A plain QHeaderView starts with stretching and
        // clickable sections both off, so the two checks below show that the class turns them on
        // for either orientation.
        HeaderView vertical;
        QCOMPARE(vertical.orientation(), Qt::Vertical);
        HeaderView horizontal(Qt::Horizontal, nullptr);
        QCOMPARE(horizontal.orientation(), Qt::Horizontal);
        for (HeaderView* h : {&vertical, &horizontal}) {
            QVERIFY(h->stretchLastSection());
            QVERIFY(h->sectionsClickable());
        }
    }

    // Rows changed one at a time, before any click on the box. Steps: "2C"
    // sets row 2, "b0C" does so with the model's signals blocked, "+U" appends
    // a row, "-1" removes row 1, "s" sorts (a layout change).
    void followsRows_data()
    {
        // A hostCount of -1 means that no count is set. "emitted" lists the signalled states in
        // order as letters, and "final" is the header's state as a number: 0 unchecked, 1 partial,
        // 2 checked.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("hostCount");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<int>("final");

        // One of three gives P, two of three is still P and stays silent, three of three gives C:
        // three steps, two signals.
        QTest::newRow("checked one by one") << "UUU" << -1 << QStringList{"0C", "1C", "2C"} << "PC" << 2;
        QTest::newRow("checked, unchecked, checked") << "UUU" << -1 << QStringList{"0C", "2C"} << "P" << 1;
        // The count in the header data replaces the number of rows as the target. With a target of
        // 2, the second checked row completes it although row 1 is unchecked.
        QTest::newRow("host count matches") << "UUU" << 2 << QStringList{"0C", "2C"} << "PC" << 2;
        // A partially checked row does not count as checked, so the count stays 0 and the box
        // unchecked.
        QTest::newRow("all partially checked") << "UUU" << -1 << QStringList{"0P", "1P", "2P"} << "" << 0;
        QTest::newRow("one unchecked again") << "CCC" << -1 << QStringList{"1U", "1C"} << "PC" << 2;
        // The first two writes go unnoticed. The third triggers a count over the whole model,
        // which finds three of three and jumps to C; a running tally kept from signals would have
        // reached one and reported P.
        QTest::newRow("blocked writes counted later") << "UUU" << -1 << QStringList{"b0C", "b1C", "2C"} << "C" << 2;
        QTest::newRow("unchecked row removed") << "CCU" << -1 << QStringList{"-2"} << "C" << 2;
        QTest::newRow("unchecked row appended") << "CC" << -1 << QStringList{"+U"} << "P" << 1;
        QTest::newRow("checked row appended") << "UU" << -1 << QStringList{"+C"} << "P" << 1;
        // With no rows left, zero of zero has to read as unchecked and not as all checked.
        QTest::newRow("last row removed") << "C" << -1 << QStringList{"-0"} << "U" << 0;
        // The layout change leaves one of three checked, so it is silent. The next step makes two
        // of three, still P, and the last one completes the set.
        QTest::newRow("sorted, then checked") << "UCU" << -1 << QStringList{"s", "0C", "2C"} << "C" << 2;
        // The text converts to 0, so the row counts as unchecked and one of two remains.
        QTest::newRow("text as row state") << "CC" << -1 << QStringList{"1x"} << "P" << 1;
    }
    void followsRows()
    {
        QFETCH(QString, rows);
        QFETCH(int, hostCount);
        QFETCH(QStringList, steps);
        QFETCH(QString, emitted);
        QFETCH(int, final);

        CheckFixture f(rows);
        if (hostCount >= 0)
            f.model.setHeaderData(0, Qt::Horizontal, hostCount, morvu::HeaderCheckedCountRole);
        // Attached after the fixture and the host's count are in place, so signals from the setup
        // are not recorded.
        QSignalSpy changed(f.header, &HeaderView::SignalCheckStateChanged);
        QSignalSpy relayed(&f.view, &AbstractItemView::SignalHeaderCheckStateChanged);
        for (const QString& step : steps) {
            if (step == QLatin1String("s")) {
                f.model.sort(0);
            } else if (step.startsWith(QLatin1Char('+'))) {
                f.appendRow(stateOf(step.at(1)));
            } else if (step.startsWith(QLatin1Char('-'))) {
                // The dash is part of the step's notation: "-2" removes row 2.
                f.model.removeRow(step.mid(1).toInt());
            } else {
                const bool blocked = step.startsWith(QLatin1Char('b'));
                // After the prefix is cut, one digit names the row and one letter the state, so
                // steps can address rows 0 to 9.
                const QString s = blocked ? step.mid(1) : step;
                const QVariant value =
                    s.at(1) == QLatin1Char('x') ? QVariant(QStringLiteral("ticked")) : QVariant(int(stateOf(s.at(1))));
                f.model.blockSignals(blocked);
                f.model.setData(f.model.index(s.left(1).toInt(), 0), value, Qt::CheckStateRole);
                // Signals must be on again before the next step, or its change would not reach the
                // header. For steps without the prefix this changes nothing.
                f.model.blockSignals(false);
            }
            // Gives each step its own recount. Without it the steps would merge into one, and
            // "0C", "1C", "2C" would report C without the P before it.
            QCoreApplication::processEvents();
        }
        QString got;
        // The enum values 0, 1 and 2 index the letters U, P and C.
        for (const QList<QVariant>& args : qAsConst(changed))
            got += QString(QStringLiteral("UPC")).at(args.at(0).value<Qt::CheckState>());
        QCOMPARE(got, emitted);
        QCOMPARE(relayed.count(), changed.count());
        QCOMPARE(int(f.headerState()), final);
    }

    // Many row changes within one pass of the event loop recount once.
    void rowBurstRecountsOnce()
    {
        CheckFixture f(QStringLiteral("UUUUUUUU"));
        QSignalSpy changed(f.header, &HeaderView::SignalCheckStateChanged);
        for (int r = 0; r < f.model.rowCount(); ++r)
            f.model.setData(f.model.index(r, 0), Qt::Checked, Qt::CheckStateRole);
        // Nothing may be signalled inside setData(). An immediate recount would already have
        // reported P after the first row.
        QCOMPARE(changed.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.headerState(), Qt::Checked);
    }

    // A new state of the box reaches the screen, not only the model.
    void boxRepaints_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("row ticked") << "tick";
        QTest::newRow("public recount") << "recount";
        QTest::newRow("box clicked") << "click";
    }
    void boxRepaints()
    {
        QFETCH(QString, path);
        CheckFixture f(QStringLiteral("UU"));
        f.show();
        // Handles the paints left over from showing the window, which would otherwise satisfy the
        // paint check without a repaint of the box.
        QCoreApplication::processEvents();
        PaintCounter paints(f.header->viewport());
        if (path == QLatin1String("tick")) {
            f.model.setData(f.model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        } else if (path == QLatin1String("recount")) {
            // With the model silent, the header cannot learn of the row by itself, so the repaint
            // has to come from the public slot called below.
            const bool blocked = f.model.blockSignals(true);
            f.model.setData(f.model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
            f.model.blockSignals(blocked);
            f.header->OnUpdateCheckState();
        } else {
            QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.indicator(0).center());
        }
        // Spins the event loop while waiting, which the "tick" path needs for its deferred
        // recount. Ticking one of two rows gives partial and a click gives checked; both pass.
        QTRY_VERIFY(f.headerState() != Qt::Unchecked);
        QTRY_VERIFY(paints.paints > 0);
    }

    void clickBox_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("autoChange");
        QTest::addColumn<QString>("rowsAfter");
        // The state sent with the head click, which is what the box asks for. It can differ from
        // headerAfter, the state the box has when the click is done.
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("headerAfter");

        QTest::newRow("partial box checks all") << "CUC" << true << "CCC" << 2 << 2;
        QTest::newRow("checked box unchecks all") << "CCC" << true << "UUU" << 0 << 0;
        // No row is fully checked, so the box starts unchecked in spite of the partial row. The
        // click then overwrites that row like the others.
        QTest::newRow("unchecked box checks all") << "UPU" << true << "CCC" << 2 << 2;
        // The click is still reported with 2, but rows and box keep their states. Applying the
        // request is left to the host.
        QTest::newRow("auto-change off") << "CUC" << false << "CUC" << 2 << 1;
    }
    void clickBox()
    {
        QFETCH(QString, rows);
        QFETCH(bool, autoChange);
        QFETCH(QString, rowsAfter);
        QFETCH(int, asked);
        QFETCH(int, headerAfter);

        CheckFixture f(rows);
        f.header->SetAutoChangeCheckbox(autoChange);
        f.show();
        QCoreApplication::processEvents();
        // The rows are painted in the view's viewport, separate from the header's. Since the bulk
        // write sends no dataChanged, the view does not repaint them by itself, and this counter
        // shows whether the header asked for it.
        PaintCounter paints(f.view.viewport());
        QSignalSpy head(f.header, &HeaderView::SignalHeadClicked);
        QSignalSpy changed(f.header, &HeaderView::SignalCheckStateChanged);
        QSignalSpy sections(f.header, &HeaderView::SiganlHeaderSectionClicked);
        QSignalSpy clicked(f.header, &QHeaderView::sectionClicked);
        QSignalSpy rowChanges(&f.model, &QAbstractItemModel::dataChanged);

        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.indicator(0).center());
        QCOMPARE(head.count(), 1);
        QCOMPARE(int(head.at(0).at(0).value<Qt::CheckState>()), asked);
        QCOMPARE(f.rowStates(), rowsAfter);
        QCOMPARE(int(f.headerState()), headerAfter);
        QCOMPARE(changed.count(), autoChange ? 1 : 0);
        if (autoChange)
            QCOMPARE(int(changed.at(0).at(0).value<Qt::CheckState>()), headerAfter);
        // Written as one blocked bulk write, and no section click.
        QCOMPARE(rowChanges.count(), 0);
        QCOMPARE(sections.count(), 0);
        QCOMPARE(clicked.count(), 0);
        // The rows' new check boxes reach the screen.
        if (autoChange)
            QTRY_VERIFY(paints.paints > 0);
    }

    // Clicks that are not on section 0's indicator are plain section clicks.
    void clickOutsideBox_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("onIndicator");
        QTest::addColumn<bool>("checkable");
        // Whether the sort arrow shows after the click. The expected values follow the checkable
        // role: clicks on checkable sections leave it hidden, and section 0 shows it once that
        // role is false, even with a check state present.
        QTest::addColumn<bool>("sortShown");

        QTest::newRow("section 1's own indicator") << 1 << true << true << false;
        QTest::newRow("section 0 beside the box") << 0 << false << true << false;
        QTest::newRow("box of a non-checkable header") << 0 << true << false << true;
        QTest::newRow("plain section") << 2 << false << true << true;
    }
    void clickOutsideBox()
    {
        QFETCH(int, section);
        QFETCH(bool, onIndicator);
        QFETCH(bool, checkable);
        QFETCH(bool, sortShown);

        CheckFixture f(QStringLiteral("CUC"), checkable);
        f.model.setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        f.model.setHeaderData(1, Qt::Horizontal, true, morvu::HeaderCheckableRole);
        f.show();
        QSignalSpy head(f.header, &HeaderView::SignalHeadClicked);
        QSignalSpy sections(f.header, &HeaderView::SiganlHeaderSectionClicked);
        // Ten pixels inside the right edge keeps clear of the box. Section 0 with a width of 100
        // is clicked at x = 90.
        const QPoint at = onIndicator
                              ? f.indicator(section).center()
                              : QPoint(f.header->sectionViewportPosition(section) + f.header->sectionSize(section) - 10,
                                       f.header->viewport()->height() / 2);
        // Makes sure the rows that aim at section 0's box really hit it. Otherwise the
        // non-checkable case could pass with a click that landed beside it.
        QVERIFY(!onIndicator || section != 0 || f.indicator(0).contains(at));
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(head.count(), 0);
        QCOMPARE(f.rowStates(), QStringLiteral("CUC"));
        QCOMPARE(sections.count(), 1);
        QCOMPARE(sections.at(0).at(0).toInt(), section);
        QCOMPARE(f.header->isSortIndicatorShown(), sortShown);

        // Section 2 would show the arrow on a click, as the last data row expects, so this proves
        // that the switch outlasts a click.
        f.header->SetSortIndicatorShow(false);
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.sectionCenter(2));
        QVERIFY(!f.header->isSortIndicatorShown());
    }

    // A pixmap section: a click on the pixmap reports it, the section never
    // reports a section click. Once the pixmap is gone, the old place is a
    // plain part of the section again.
    void pixmapGone_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("path");
        // The logical section the second click must report, or -1 when no section may answer.
        QTest::addColumn<int>("sectionAfter");

        QTest::newRow("role removed") << 1 << "removed" << 1;
        // The pixmap stays in the model here. A check state takes precedence over it, so the
        // section stops being a pixmap section.
        QTest::newRow("became a check-box section") << 1 << "checkbox" << 1;
        QTest::newRow("another model") << 1 << "model" << 1;
        QTest::newRow("no model") << 1 << "nomodel" << -1;
        // Without column 2, section 1 is the last one and stretches to the right edge, so it now
        // covers the old place.
        QTest::newRow("its column removed") << 2 << "column" << 1;
        QTest::newRow("model reset") << 1 << "reset" << 1;
    }
    void pixmapGone()
    {
        QFETCH(int, section);
        QFETCH(QString, path);
        QFETCH(int, sectionAfter);

        CheckFixture f(QStringLiteral("UU"));
        f.model.setHeaderData(section, Qt::Horizontal, solidPixmap(Qt::darkCyan), morvu::HeaderPixmapRole);
        f.show();
        // repaint() paints before it returns, so the pixmap has been drawn by the time the click
        // lands.
        f.header->viewport()->repaint();
        // Computed once, before the change: the second click has to hit the same pixels even when
        // sections are gone or resized.
        const QPoint at = f.pixmapCenter(section);
        QSignalSpy pixmaps(f.header, &HeaderView::SignalPixmapClieked);
        QSignalSpy sections(f.header, &HeaderView::SiganlHeaderSectionClicked);
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(pixmaps.count(), 1);
        QCOMPARE(pixmaps.at(0).at(0).toInt(), section);
        QCOMPARE(sections.count(), 0);
        QVERIFY(!f.header->isSortIndicatorShown());
        // The first click left one entry; emptied so the count after the second click stands
        // alone. The section spy was just checked to be empty.
        pixmaps.clear();

        // Destroyed before the fixture because it is declared later; a Qt item view lets go of its
        // model when that model is destroyed.
        QStandardItemModel other(2, 3);
        QAbstractItemModelTester otherTester(&other, QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (path == QLatin1String("removed")) {
            f.model.setHeaderData(section, Qt::Horizontal, QVariant(), morvu::HeaderPixmapRole);
        } else if (path == QLatin1String("checkbox")) {
            f.model.setHeaderData(section, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        } else if (path == QLatin1String("model")) {
            f.view.setModel(&other);
        } else if (path == QLatin1String("nomodel")) {
            f.view.setModel(nullptr);
        } else if (path == QLatin1String("column")) {
            f.model.removeColumn(section);
        } else if (path == QLatin1String("reset")) {
            f.model.clear();
            // clear() removed the columns together with their header data. New labels bring back
            // three sections, so the old place belongs to section 1 again but has no pixmap.
            f.model.setHorizontalHeaderLabels({"A", "B", "C"});
        }
        f.header->viewport()->repaint();
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(pixmaps.count(), 0);
        QCOMPARE(sections.count(), sectionAfter >= 0 ? 1 : 0);
        if (sectionAfter >= 0)
            QCOMPARE(sections.at(0).at(0).toInt(), sectionAfter);
    }

    // A host that answers a pixmap click by changing the model (another
    // model, a reset) drops the rectangles while the click is reported.
    void pixmapClickChangesModel_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("model reset") << "reset";
        QTest::newRow("no model") << "nomodel";
    }
    void pixmapClickChangesModel()
    {
        QFETCH(QString, path);
        CheckFixture f(QStringLiteral("UU"));
        // Two pixmap sections, so another one follows the clicked one. A header that went on
        // through its rectangles after the signal would meet the dropped ones.
        for (int s = 1; s < 3; ++s)
            f.model.setHeaderData(s, Qt::Horizontal, solidPixmap(Qt::darkCyan), morvu::HeaderPixmapRole);
        f.show();
        f.header->viewport()->repaint();
        QSignalSpy pixmaps(f.header, &HeaderView::SignalPixmapClieked);
        // Sender and receiver share a thread, so the lambda runs inside the emission, while the
        // header is still handling the mouse event.
        connect(f.header, &HeaderView::SignalPixmapClieked, this, [&] {
            if (path == QLatin1String("reset"))
                f.model.clear();
            else
                f.view.setModel(nullptr);
        });
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.pixmapCenter(1));
        QCOMPARE(pixmaps.count(), 1);
        QCOMPARE(pixmaps.at(0).at(0).toInt(), 1);
    }

    void sectionWidths_data()
    {
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<bool>("applied");

        QTest::newRow("uint") << QVariant(137u) << true;
        QTest::newRow("int") << QVariant(90) << true;
        QTest::newRow("numeric text") << QVariant(QStringLiteral("120")) << true;
        QTest::newRow("negative") << QVariant(-40) << false;
        // Exceeds the largest 32-bit int, 2147483647, so the value must be refused before it is
        // narrowed to a section size. The double below is the same case.
        QTest::newRow("huge") << QVariant(4000000000u) << false;
        QTest::newRow("huge double") << QVariant(1e12) << false;
        QTest::newRow("not a number") << QVariant(QStringLiteral("wide")) << false;
    }
    void sectionWidths()
    {
        QFETCH(QVariant, width);
        QFETCH(bool, applied);

        QStandardItemModel model(1, 3);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setHeaderData(1, Qt::Horizontal, width, morvu::HeaderSectionWidthRole);
        HeaderView header(Qt::Horizontal, nullptr);
        // The class stretches its last section by default. Turned off, so sizes come from the
        // default or from the model.
        header.setStretchLastSection(false);
        const int before = header.defaultSectionSize();
        // The width was stored before the model is attached, so the header has to read it here; no
        // later change signal announces it.
        header.setModel(&model);
        QCOMPARE(header.sectionSize(1), applied ? width.toInt() : before);
        QCOMPARE(header.sectionSize(0), before);
    }

    // Header data of the wrong type converts as QVariant converts and never
    // crashes painting, clicking or sizing.
    void wrongTypedHeaderData()
    {
        CheckFixture f(QStringLiteral("UCU"));
        f.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("checked"), Qt::CheckStateRole);
        f.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("two"), morvu::HeaderCheckedCountRole);
        f.model.setHeaderData(1, Qt::Horizontal, 42, morvu::HeaderPixmapRole);
        f.model.setHeaderData(2, Qt::Horizontal, QStringLiteral("not a font"), Qt::FontRole);
        // A number outside the three check states, put there to reach the painting and sizing
        // code.
        f.model.setHeaderData(2, Qt::Horizontal, 7, Qt::CheckStateRole);
        f.model.setHeaderData(1, Qt::Horizontal, QSize(3, 4), Qt::ToolTipRole);
        f.show();
        const QPoint tipAt = f.sectionCenter(1);
        // Sent by hand, so the tooltip code runs at once without waiting for a hovering mouse.
        QHelpEvent tip(QEvent::ToolTip, tipAt, f.header->viewport()->mapToGlobal(tipAt));
        QCoreApplication::sendEvent(f.header->viewport(), &tip);
        f.header->viewport()->repaint();
        for (int s = 0; s < 3; ++s)
            QVERIFY(f.header->sectionSizeHint(s) > 0);
        QSignalSpy head(f.header, &HeaderView::SignalHeadClicked);
        QSignalSpy sections(f.header, &HeaderView::SiganlHeaderSectionClicked);
        // Text counts as unchecked, so the box asks for checked.
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.indicator(0).center());
        QCOMPARE(head.count(), 1);
        QCOMPARE(head.at(0).at(0).value<Qt::CheckState>(), Qt::Checked);
        QCOMPARE(f.rowStates(), QStringLiteral("CCC"));
        // An int under the pixmap role is a null pixmap: still a pixmap section.
        QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, f.sectionCenter(1));
        QCOMPARE(sections.count(), 0);
    }

    // Section 0 hidden or moved, empty models, no model: nothing crashes and
    // the box only works where section 0 is.
    void unusualSections_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("section 0 hidden") << "hidden";
        QTest::newRow("section 0 moved") << "moved";
        QTest::newRow("no rows") << "norows";
        QTest::newRow("no columns") << "nocolumns";
        QTest::newRow("no model") << "nomodel";
    }
    void unusualSections()
    {
        QFETCH(QString, setup);
        CheckFixture f(QStringLiteral("CU"));
        // The setups run before the view is shown, so the very first paint already meets the
        // unusual state.
        if (setup == QLatin1String("hidden"))
            f.header->hideSection(0);
        else if (setup == QLatin1String("moved"))
            f.header->moveSection(0, 2);
        else if (setup == QLatin1String("norows"))
            f.model.setRowCount(0);
        else if (setup == QLatin1String("nocolumns"))
            f.model.setColumnCount(0);
        else if (setup == QLatin1String("nomodel"))
            f.view.setModel(nullptr);
        f.show();
        QCoreApplication::processEvents();
        f.header->viewport()->repaint();
        QSignalSpy head(f.header, &HeaderView::SignalHeadClicked);
        // Sweeps the header in steps of 7 pixels, so the box is found without knowing where it
        // went. It may be hit more than once, which is why the moved case asks for more than zero
        // and not for a number.
        for (int x = 2; x < f.header->viewport()->width(); x += 7)
            QTest::mouseClick(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
        // Has to return quietly without a model or rows as well.
        f.header->OnUpdateCheckState();
        if (setup == QLatin1String("moved")) {
            QVERIFY(head.count() > 0);
        } else if (setup == QLatin1String("norows")) {
            QCOMPARE(f.headerState(), Qt::Unchecked);
        } else if (setup != QLatin1String("nocolumns")) {
            // Reached by the hidden section and the missing model: neither may report a click on
            // the box. For "nocolumns" nothing is compared; surviving the paint, the clicks and
            // the recount is the test.
            QCOMPARE(head.count(), 0);
        }
    }

    void looks()
    {
        CheckFixture f(QStringLiteral("CUC"));
        f.model.setHeaderData(2, Qt::Horizontal, solidPixmap(QColor(30, 120, 200)), morvu::HeaderPixmapRole);
        f.show();
        QCoreApplication::processEvents();
        QCOMPARE(f.headerState(), Qt::PartiallyChecked);
        // The pixel lookup below uses viewport coordinates in this image, which agree when the
        // device pixel ratio is 1.
        const QImage image = f.header->grab().toImage();
        BrenquilTest::saveGrab(&f.view, QStringLiteral("headerview"));
        const QPoint pm = f.pixmapCenter(2);
        QCOMPARE(image.pixelColor(pm), QColor(30, 120, 200));
    }
};

// The test class sits in a source file, so the moc output is included after it to supply the code
// Q_OBJECT declares.
BRENQUIL_TEST_MAIN(TestHeaderView)
#include "tst_headerview.moc"
