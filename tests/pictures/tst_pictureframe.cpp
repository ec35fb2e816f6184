/*
 * Tests the picture cards (PictureFrame) and the paged list that builds them (PicFrameList) from
 * the outside, through Qt Test slots. The helpers at the top find a card's parts by object name,
 * and ShownFrames puts a list on screen with pictures it has written to a temporary directory.
 * Control runs from AddPics, which hands out picture numbers, to ShowPage, which builds the cards,
 * to GetPicLabel, which finds a card by its number. Building a page replaces its cards and deletes
 * the old ones later, so cases look cards up again after each build, or hold them in a QPointer
 * where the deletion itself is under test.
 */
#include "PictureFiles.h"
#include "PictureTestSupport.h"
#include "TestFixture.h"

#include "controls/CheckBox.h"
#include "pictures/PictureFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QSpacerItem>
#include <QTemporaryDir>

using namespace morvu;

namespace {
// Gives null when the card has no such child; form() checks for that, and the later cases
// dereference the result directly.
PicLabel* picture(PicBaseLabel* card)
{
    return card->findChild<PicLabel*>(QStringLiteral("m_pPicLabel"));
}

// The box is a child of the thumbnail, not of the card, so this depends on findChild searching the
// whole tree below the card.
CheckBox* checkBox(PicBaseLabel* card)
{
    return card->findChild<CheckBox*>(QStringLiteral("m_pCheckBox"));
}

// Serves for the two labels the form names, m_pTitleLabel and m_pLabelFirstRow; rows added later
// have no name and come from extraRows().
QLabel* label(PicBaseLabel* card, const char* name)
{
    return card->findChild<QLabel*>(QString::fromLatin1(name));
}

// The inner grid with the picture and the texts. It is nested in the card's own layout,
// gridLayout_2, so card->layout() would give the wrong one.
QGridLayout* rowGrid(PicBaseLabel* card)
{
    return card->findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
}

// Cell (row, column, row span, column span) of an item or a widget in a grid.
QList<int> cell(QGridLayout* grid, QLayoutItem* item)
{
    // An item that is not in the grid leaves these values as they are, and {-1, -1, 0, 0} equals
    // no real cell, so a comparison with an expected cell fails.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Compares item pointers, which also works for a spacer; cellOf() needs a widget.
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i) == item)
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// Same result as cell(), but looked up by widget. Two widgets outside the grid would compare
// equal, both giving {-1, -1, 0, 0}, so compare with a known cell where that matters.
QList<int> cellOf(QGridLayout* grid, QWidget* w)
{
    // indexOf gives -1 for a widget the grid does not hold, and getItemPosition must not be asked
    // about that index.
    const int i = grid->indexOf(w);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    if (i >= 0)
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// The row labels a card added below its first row, in the order they came.
QList<QLabel*> extraRows(PicBaseLabel* card)
{
    QList<QLabel*> rows;
    // An empty object name is what tells an added row from the title and the first row. The search
    // stops at direct children, so labels inside other children do not count, and children come in
    // the order they were added.
    for (QLabel* l : card->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->objectName().isEmpty())
            rows << l;
    return rows;
}

// Numbers from 1: numbered("k", 3) gives k1, k2, k3, and a count of 0 gives an empty list.
QStringList numbered(const char* stem, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::fromLatin1(stem) + QString::number(i + 1);
    return list;
}

// Renders the widget with its children into an image, so the widget need not be on screen. The
// point is in widget coordinates and must lie inside the widget.
QColor pixelAt(QWidget* w, const QPoint& p)
{
    return QColor(w->grab().toImage().pixel(p));
}

// A frame list of 520 x 350 with cards 242 x 104 (2 x 3 a page, with room for
// the layout's margins), on screen.
struct ShownFrames
{
    // Three columns would need 726 pixels, so two fit: 2 x 242 + 5 spacing = 489 of 520, which
    // leaves 31 for the margins. Three rows take 3 x 104 + 2 x 5 = 322 of 350.
    PicFrameList list{242, 104, nullptr};
    // A member, so that the files last as long as the list is in use: framePage() adds p0.png and
    // p1.png from here a second time.
    QTemporaryDir dir;
    // Picture numbers in the order of the files. With six cards a page, lsh[0] to lsh[5] are on
    // page 1 and lsh[7] is the second card of page 2.
    QList<uint> lsh;
    explicit ShownFrames(int pictures)
    {
        // Size and exposure come before the pictures, so the first page is counted for the final
        // window size.
        list.resize(520, 350);
        list.show();
        (void)QTest::qWaitForWindowExposed(&list);
        QList<QString> paths;
        for (int i = 0; i < pictures; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
            // Steps of 47 degrees give neighbouring pictures clearly different hues; the modulo
            // wraps the ninth from 376 to 16.
            BrenquilTest::testPicture(80, 60, QColor::fromHsv((i * 47) % 360, 160, 220)).save(path);
            paths << path;
        }
        // AddPics gives back the numbers; the cards of the first page exist after ShowPage.
        lsh = list.AddPics(paths);
        list.ShowPage(1);
        settle();
    }
    // Gives the cards their final geometry at once. Without it a case would read positions from
    // before the pending layout request was handled.
    void settle()
    {
        // Building a page replaces the list's layout, so it is asked for anew here and may be
        // absent.
        if (list.layout())
            list.layout()->activate();
        QCoreApplication::processEvents();
    }
    // Looks the card up on each call because a page build replaces it. A number without a card on
    // the shown page has nothing to return, so cases ask for numbers of the current page.
    PicBaseLabel* card(uint n) { return list.GetPicLabel(n); }
};
} // namespace

// Qt Test runs the private slots in the order they are declared. Each case builds its own cards
// and lists, so none depends on what another left behind.
class TestPictureFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The missing-file and pixmap checks in pictures() compare against the default picture's
    // colour, so that picture has to exist before the first case.
    void initTestCase() { BrenquilTest::ensureDefaultPicture(); }
    // Runs before each case and each data row. Some cases click with Ctrl, and the cases after
    // them count on plain clicks.
    void init() { BrenquilTest::clearStickyModifiers(); }

    // Pins signature, order and access of the signals and slots. Method indexes follow this order,
    // and hosts connect by signature text, so a reordered or renamed slot fails here.
    void interfaceOrder()
    {
        // Starting at methodOffset() leaves out inherited methods, so a change in a base class
        // does not disturb the expected lists.
        auto own = [](const QMetaObject* mo) {
            QStringList got;
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QMetaMethod m = mo->method(i);
                got << QString::fromLatin1(m.methodSignature()) + QLatin1Char('/') + QString::number(m.access());
            }
            return got;
        };
        // The access numbers are taken from the enum, so an entry reads as signature, slash,
        // number, and a protected slot made public no longer matches.
        const QString pub = QString::number(QMetaMethod::Public);
        const QString prot = QString::number(QMetaMethod::Protected);
        QCOMPARE(own(&PictureFrame::staticMetaObject),
                 (QStringList{"SignalFrameSelected(bool)/" + pub, "OnCheckBoxStateChanged(int)/" + prot,
                              "OnPicLabelClicked()/" + prot}));
        QCOMPARE(own(&PicFrameList::staticMetaObject),
                 (QStringList{"SignalPicFrameSelected(uint,bool)/" + pub, "OnShowPage(uint)/" + pub,
                              "OnPicFrameSelected(bool)/" + prot}));
        // Compares addresses of meta-objects, which proves the direct base: another QObject class
        // with its own meta-object in between would fail.
        QCOMPARE(PictureFrame::staticMetaObject.superClass(), &PicBaseLabel::staticMetaObject);
        QCOMPARE(PicFrameList::staticMetaObject.superClass(), &PicLabelList::staticMetaObject);
    }

    // Checks a card fresh from its constructor. It is not shown and has no picture, so the values
    // are those of the form before PutPicture or AddRowTexts changes them.
    void form()
    {
        PictureFrame card;
        QCOMPARE(card.objectName(), QStringLiteral("PictureFrame"));
        QCOMPARE(card.size(), QSize(242, 104));
        QCOMPARE(card.frameShape(), QFrame::NoFrame);
        QCOMPARE(card.frameShadow(), QFrame::Plain);
        QCOMPARE(card.lineWidth(), 0);
        QCOMPARE(card.windowTitle(), QStringLiteral("Frame"));

        // The cast gives null for another kind of layout, and QVERIFY then ends the case before
        // the pointer is used.
        auto* outer = qobject_cast<QGridLayout*>(card.layout());
        QVERIFY(outer);
        QCOMPARE(outer->objectName(), QStringLiteral("gridLayout_2"));
        QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(outer->horizontalSpacing(), 4);
        QGridLayout* grid = rowGrid(&card);
        QVERIFY(grid);
        QCOMPARE(outer->itemAtPosition(0, 0)->layout(), grid);

        PicLabel* pic = picture(&card);
        QVERIFY(pic);
        QCOMPARE(pic->parentWidget(), &card);
        QCOMPARE(pic->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        // Minimum equals maximum, so the thumbnail has a fixed size. These are the form's numbers;
        // pictures() sees 110 x 95 once PutPicture has run.
        QCOMPARE(pic->minimumSize(), QSize(100, 96));
        QCOMPARE(pic->maximumSize(), QSize(100, 96));
        QCOMPARE(pic->frameShape(), QFrame::NoFrame);
        QCOMPARE(pic->lineWidth(), 0);
        // Three rows high: the picture stands beside the title, the first text row and the spacer,
        // which fill grid rows 0 to 2.
        QCOMPARE(cellOf(grid, pic), (QList<int>{0, 0, 3, 1}));

        CheckBox* box = checkBox(&card);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), pic);
        // Relative to the thumbnail. The box covers x 2 to 19 and y 3 to 20, which decides where
        // later cases click to hit it or to miss it.
        QCOMPARE(box->geometry(), QRect(2, 3, 18, 18));
        QCOMPARE(box->sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
        QCOMPARE(box->toolTip(), QString());
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->isChecked());

        QLabel* title = label(&card, "m_pTitleLabel");
        QVERIFY(title);
        QCOMPARE(title->parentWidget(), &card);
        QCOMPARE(title->minimumSize(), QSize(0, 40));
        // 16777215 is Qt's value for no maximum, so the width is free while the height stays
        // between 40 and 50.
        QCOMPARE(title->maximumSize(), QSize(16777215, 50));
        QCOMPARE(title->text(), QString());
        QCOMPARE(cellOf(grid, title), (QList<int>{0, 1, 1, 2}));

        QLabel* first = label(&card, "m_pLabelFirstRow");
        QVERIFY(first);
        // isHidden() reads the label's own state. isVisible() would be false for every child here,
        // since the card itself is not shown.
        QVERIFY(first->isHidden());
        QCOMPARE(first->text(), QString());
        // With an ignored horizontal hint a long text cannot push the card wider; the label takes
        // whatever width the grid gives it.
        QCOMPARE(first->sizePolicy(), QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred));
        QCOMPARE(first->minimumSize(), QSize(0, 27));
        QCOMPARE(first->maximumSize(), QSize(16777215, 27));
        QCOMPARE(cellOf(grid, first), (QList<int>{1, 1, 1, 2}));

        // The spacer takes up the height left below the texts. The first row that AddRowTexts adds
        // goes to this same grid row 2, but one column wide.
        QLayoutItem* spacerItem = grid->itemAtPosition(2, 1);
        QVERIFY(spacerItem && spacerItem->spacerItem());
        QCOMPARE(spacerItem->sizeHint(), QSize(20, 40));
        QCOMPARE(spacerItem->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacerItem->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(cell(grid, spacerItem), (QList<int>{2, 1, 1, 2}));

        // Nothing but the form: no rows until AddRowTexts.
        QVERIFY(extraRows(&card).isEmpty());
        // The card keeps the tile interface's check-box operations.
        card.SetChckBoxState(true);
        // The tile interface does not reach m_pCheckBox: the box stays unchecked and shown, even
        // though GetCheckBoxVisible() reports the false that was just set.
        QVERIFY(!box->isChecked());
        QVERIFY(!card.GetChckBoxState());
        card.SetCheckBoxVisible(false);
        QVERIFY(card.GetCheckBoxVisible() == false);
        QVERIFY(!box->isHidden());
    }

    // A row needs both a key and a value, so the shorter list sets the number: 3 keys with 1 value
    // give one row. The first pair goes to the form's label, the others become extra labels, and
    // with no pair the label stays hidden.
    void rowTexts_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("firstRow"); // empty: hidden
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("1 key, 1 value") << 1 << 1 << "k1 v1" << QStringList{};
        QTest::newRow("3 keys, 3 values") << 3 << 3 << "k1 v1" << QStringList{"k2 v2", "k3 v3"};
        QTest::newRow("3 keys, 1 value") << 3 << 1 << "k1 v1" << QStringList{};
        QTest::newRow("3 keys, no value") << 3 << 0 << QString() << QStringList{};
        QTest::newRow("no key, 2 values") << 0 << 2 << QString() << QStringList{};
        QTest::newRow("1 key, 3 values") << 1 << 3 << "k1 v1" << QStringList{};
    }
    // Puts the same expectation to a single card, to a card already on the page, and to cards
    // built after the texts were given.
    void rowTexts()
    {
        QFETCH(int, keys);
        QFETCH(int, values);
        QFETCH(QString, firstRow);
        QFETCH(QStringList, extra);
        // A failed comparison leaves just this lambda and the caller goes on, but Qt Test has
        // already marked the row as failed.
        auto check = [&](PicBaseLabel* card) {
            QLabel* first = label(card, "m_pLabelFirstRow");
            QCOMPARE(first->isHidden(), firstRow.isEmpty());
            QCOMPARE(first->text(), firstRow);
            QCOMPARE(first->toolTip(), firstRow);
            // Reads the rows from the card's children, so the comparison of texts below covers
            // their number and their order as well.
            const QList<QLabel*> rows = extraRows(card);
            QStringList texts;
            for (int i = 0; i < rows.size(); ++i) {
                texts << rows.at(i)->text();
                // Row i sits in grid row i + 1, one cell wide.
                QCOMPARE(cellOf(rowGrid(card), rows.at(i)), (QList<int>{i + 2, 1, 1, 1}));
                // The ignored hint keeps long texts from widening the card, and the minimum of 80
                // keeps a row from shrinking to nothing.
                QCOMPARE(rows.at(i)->sizePolicy(), QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred));
                QCOMPARE(rows.at(i)->minimumWidth(), 80);
            }
            QCOMPARE(texts, extra);
            QCOMPARE(rowGrid(card)->contentsMargins(), QMargins(0, 0, 0, 0));
        };
        PictureFrame card;
        card.AddRowTexts(numbered("k", keys), numbered("v", values));
        check(&card);

        // The list keeps both lists as given and hands them to the card it
        // builds, on the shown page at once and on a page built later.
        ShownFrames s(8);
        s.list.AddRowTexts(s.lsh[0], numbered("k", keys), numbered("v", values));
        check(s.card(s.lsh[0]));
        // Picture 8 has no card while page 1 is shown. The texts have to wait in the list until
        // ShowPage(2) builds one.
        s.list.AddRowTexts(s.lsh[7], numbered("k", keys), numbered("v", values));
        QVERIFY(s.list.ShowPage(2));
        check(s.card(s.lsh[7]));
        // Returning to page 1 builds new cards, so the rows seen here come from the list's store
        // and not from the card checked before.
        QVERIFY(s.list.ShowPage(1));
        check(s.card(s.lsh[0]));
        s.card(s.lsh[0])->grab();
    }

    // Follows what a second call keeps and what it replaces on the same card: the first row's text
    // is overwritten, while further rows are added as new labels.
    void secondRowTextsShareCells()
    {
        PictureFrame card;
        card.AddRowTexts({"Camera", "Time", "Size"}, {"Gate", "12:00", "2 MB"});
        // Holds the labels "Time 12:00" and "Size 2 MB"; "Camera Gate" went to the form's first
        // row.
        const QList<QLabel*> before = extraRows(&card);
        card.AddRowTexts({"Channel", "Date"}, {"4", "2026-12-27"});
        QCOMPARE(label(&card, "m_pLabelFirstRow")->text(), QStringLiteral("Channel 4"));
        const QList<QLabel*> after = extraRows(&card);
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.mid(0, 2), before); // the earlier rows stay
        QCOMPARE(after.at(2)->text(), QStringLiteral("Date 2026-12-27"));
        // Rows are counted from the start again on each call, so "Date" lands in grid row 2, the
        // cell that "Time" already occupies.
        QCOMPARE(cellOf(rowGrid(&card), after.at(2)), cellOf(rowGrid(&card), before.at(0)));
        // An empty call leaves everything as it was.
        card.AddRowTexts({}, {});
        QCOMPARE(label(&card, "m_pLabelFirstRow")->text(), QStringLiteral("Channel 4"));
        QCOMPARE(extraRows(&card).size(), 3);
    }

    // Runs a good, a missing and a truncated file through one card each, then the animation, then
    // pictures given as pixmaps.
    void pictures()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.png");
        const QString broken = dir.filePath("broken.png");
        QVERIFY(BrenquilTest::writePicture(good, 80, 60, "PNG"));
        QVERIFY(BrenquilTest::writeTruncated(broken, 80, 60, "PNG", 0.2));
        // Has to agree with the colour writePicture() paints, since the sampled pixel is compared
        // with it exactly.
        const QColor goodColor(40, 120, 200);
        // The thumbnail is 110 x 95 once it shows a picture; the sample point
        // lies in the lower part, below the band of the test picture.
        const QPoint inside(55, 80);
        // A default-made QColor is invalid, which lets one field say both which colour to expect
        // and that no pixmap may be there.
        struct Case
        {
            QString path;
            QColor colour; // invalid: nothing drawn
        };
        // A missing file falls back to the default picture, but a file that exists and cannot be
        // decoded leaves the thumbnail without a pixmap.
        const QList<Case> cases{{good, goodColor},
                                {dir.filePath("missing.png"), BrenquilTest::defaultPictureColor()},
                                {broken, QColor()}};
        for (const Case& c : cases) {
            PictureFrame card;
            // PutPicture sets the thumbnail to 110 x 95 in all three cases, so the change of size
            // does not depend on the picture loading.
            card.PutPicture(7, c.path);
            card.SetPicTitle(QStringLiteral("Gate"));
            card.AddRowTexts({"Camera"}, {"1"});
            PicLabel* pic = picture(&card);
            QCOMPARE(pic->size(), QSize(110, 95));
            QCOMPARE(pic->minimumSize(), QSize(110, 95));
            // The number is handed on to the thumbnail too, so both must report 7.
            QCOMPARE(card.GetPicLsh(), 7u);
            QCOMPARE(pic->GetPicLsh(), 7u);
            QCOMPARE(card.GetPicPath(), c.path); // the card stores what it was given
            if (c.colour.isValid())
                QCOMPARE(pixelAt(pic, inside), c.colour);
            else
                QVERIFY(pic->GetPixmap().isNull());
            QCOMPARE(label(&card, "m_pTitleLabel")->text(), QStringLiteral("Gate"));
            QCOMPARE(label(&card, "m_pLabelFirstRow")->text(), QStringLiteral("Camera 1"));
        }

        // The animation runs on the thumbnail.
        PictureFrame card;
        card.PutPicture(1, good);
        PicLabel* pic = picture(&card);
        // Taken before the animation starts. State 3 must change the drawing, and state 0 must
        // bring back exactly these pixels.
        const QImage still = pic->grab().toImage();
        card.SetAnimationState(3);
        QVERIFY(pic->grab().toImage() != still);
        card.SetAnimationState(0);
        QCOMPARE(pic->grab().toImage(), still);

        // Pixmap pictures on a frame list show the default picture.
        PicFrameList list(242, 104, nullptr);
        list.resize(500, 330);
        QPixmap red(30, 20);
        red.fill(Qt::red);
        // The explicit list type picks the pixmap overload. These pictures have no path, so the
        // card reports an empty one and the red never reaches the sample point.
        const QList<uint> lsh = list.AddPics(QList<QPixmap>{red});
        QVERIFY(list.ShowPage(1));
        QCOMPARE(list.GetPictureCount(), 1);
        QCOMPARE(list.GetPicLabel(lsh[0])->GetPicPath(), QString());
        QCOMPARE(pixelAt(picture(list.GetPicLabel(lsh[0])), inside), BrenquilTest::defaultPictureColor());
    }

    // One list of 14 pictures, 6 + 6 + 2 over three pages, goes through paging, spacing, titles,
    // setters and deletion. The steps build on each other, so their order matters.
    void framePage()
    {
        ShownFrames s(14);
        QCOMPARE(s.list.GetPictureCount(), 6);
        // A page needing more room than the window would have widened it; an unchanged size shows
        // that the cards and margins fit.
        QCOMPARE(s.list.size(), QSize(520, 350)); // the page fits
        for (uint n : s.lsh.mid(0, 6)) {
            PicBaseLabel* card = s.card(n);
            QVERIFY(qobject_cast<PictureFrame*>(card));
            QCOMPARE(card->size(), QSize(242, 104));
            QVERIFY(card->isVisible());
        }
        // Spacing 5 whatever the gap, from the top left.
        auto steps = [&] {
            // With two columns the second card is the right neighbour and the third starts row
            // two, so the steps are 242 + 5 = 247 across and 104 + 5 = 109 down.
            const QRect first = s.card(s.lsh[0])->geometry();
            return QPoint(s.card(s.lsh[1])->geometry().left() - first.left(),
                          s.card(s.lsh[2])->geometry().top() - first.top());
        };
        QCOMPARE(steps(), QPoint(247, 109));
        s.list.SetPicLabelGap(0); // 520 / 242: still 2 columns, 350 / 104: 3 rows
        // Cards built by the setter have no final position until the layout has run, and steps()
        // reads geometry.
        s.settle();
        QCOMPARE(s.list.GetPictureCount(), 6);
        QVERIFY(qobject_cast<PictureFrame*>(s.card(s.lsh[0])));
        QCOMPARE(steps(), QPoint(247, 109));

        // No caption, tip or selection colour from the records.
        s.list.SetPicText(s.lsh[0], QStringLiteral("caption"));
        s.list.SetBoxSelColor(Qt::red);
        // Builds the cards again, so a caption or colour kept in the records would have its chance
        // to show. That is also why the card is fetched after this call.
        s.list.RefreshCurrentPage();
        s.list.SetLabelTips({"tip"});
        PicBaseLabel* card = s.card(s.lsh[0]);
        QCOMPARE(card->toolTip(), QString());
        QCOMPARE(picture(card)->toolTip(), QString());
        // Yellow is the thumbnail's own colour; the red set on the list did not get through.
        // noMouseSelection() looks for this yellow.
        QCOMPARE(picture(card)->GetSelColor(), QColor(Qt::yellow));

        // Titles: stored for any number, shown at once on a shown card, and
        // when a later page is built.
        s.list.SetPicTitle(s.lsh[1], QStringLiteral("Front door"));
        QCOMPARE(label(s.card(s.lsh[1]), "m_pTitleLabel")->text(), QStringLiteral("Front door"));
        // The ninth picture is on page 2, so no card exists yet. The title is looked at once that
        // page is built further down.
        s.list.SetPicTitle(s.lsh[8], QStringLiteral("Yard"));
        s.list.SetPicTitle(99, QStringLiteral("Nobody"));
        // A pager asks for the page through the list's own slot.
        QSignalSpy pager(&s.list, &PicLabelList::SignalSetPageInfo);
        // OnShowPage takes one number, so it receives the first of the signal's two arguments. The
        // connection is made by text, as a host's pager could make it.
        QVERIFY(connect(&s.list, SIGNAL(SignalSetPageInfo(uint, uint)), &s.list, SLOT(OnShowPage(uint))));
        // One pixel more is enough for a resize event, and the spy must see exactly one
        // announcement from it.
        s.list.resize(s.list.width(), s.list.height() + 1); // pages again, 3 pages
        QCOMPARE(pager.count(), 1);
        // Calling by name returns false if the slot is missing or renamed. Page 2 holds pictures 7
        // to 12, so the title stored for the ninth shows up here.
        QVERIFY(QMetaObject::invokeMethod(&s.list, "OnShowPage", Q_ARG(uint, 2)));
        QCOMPARE(s.list.GetPictureCount(), 6);
        QCOMPARE(label(s.card(s.lsh[8]), "m_pTitleLabel")->text(), QStringLiteral("Yard"));
        // A picture without a stored title gets an empty label, not one left over from its
        // neighbour.
        QCOMPARE(label(s.card(s.lsh[9]), "m_pTitleLabel")->text(), QString());

        // The geometry setters build cards; the cards keep their size.
        // (The cards are wider than the tiles now, so the list's layout
        // widens the window, which pages again, and the pager builds a page
        // from inside that layout's activation.)
        s.list.SetPictureSize(100, 80); // at least 4 x 3 a page by the tile size
        QVERIFY(s.list.ShowPage(1));
        // The exact count depends on how far the window has widened, so this is a lower bound.
        // lsh[11] is the twelfth picture, the last one that bound covers.
        QVERIFY(s.list.GetPictureCount() >= 12);
        QVERIFY(qobject_cast<PictureFrame*>(s.card(s.lsh[11])));
        // The new tile size of 100 x 80 changes how many cards are counted per page, not the size
        // of a card.
        QCOMPARE(s.card(s.lsh[11])->size(), QSize(242, 104));
        s.list.SetPictureMargin(1, 1, 1, 1);
        QVERIFY(qobject_cast<PictureFrame*>(s.card(s.lsh[0])));

        // Titles and rows outlive their pictures.
        s.list.AddRowTexts(s.lsh[0], {"Camera"}, {"Gate"});
        QVERIFY(s.list.DelAllPics());
        QCOMPARE(s.list.GetPictureCount(), 0);
        // Brings the tile size back to the card size before the list is filled again.
        s.list.SetPictureSize(242, 104);
        const QList<uint> again = s.list.AddPics(QList<QString>{s.dir.filePath("p0.png")});
        // Once the list is empty the numbering starts at 1 again, so the new picture takes over
        // the row texts stored for the old number 1.
        QCOMPARE(again, QList<uint>{1});
        QVERIFY(s.list.ShowPage(1));
        QCOMPARE(label(s.card(1), "m_pLabelFirstRow")->text(), QStringLiteral("Camera Gate"));
        QVERIFY(s.list.DelPics(1u));
        // Deleting a single picture does not restart the numbering. The next one is 2, which still
        // has the title "Front door" from above.
        QCOMPARE(s.list.AddPics(QList<QString>{s.dir.filePath("p1.png")}), QList<uint>{2});
        QVERIFY(s.list.ShowPage(1));
        QCOMPARE(label(s.card(2), "m_pTitleLabel")->text(), QStringLiteral("Front door"));
    }

    void rowTextsWidenTheWindow()
    {
        // A frame list that is its own window, 500 wide, pages 2 cards a row,
        // but their grid needs more with its margins. The first row shown on
        // a card activates the grid at once, the window widens, the list
        // pages again and the pager builds the page again from there.
        PicFrameList list(242, 104, nullptr);
        // Two cards and their spacing take 489, which leaves 11 pixels for both side margins; that
        // is less than the layout asks for.
        list.resize(500, 350);
        int builds = 0;
        // Stands in for a pager. It runs inside the paging that emits the signal, so the page is
        // built while an earlier call is still active.
        connect(&list, &PicLabelList::SignalSetPageInfo, this, [&](uint, uint current) {
            ++builds;
            list.ShowPage(current);
        });
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTemporaryDir dir;
        QList<QString> paths;
        for (int i = 0; i < 8; ++i) {
            paths << dir.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(BrenquilTest::writePicture(paths.last(), 80, 60, "PNG"));
        }
        const QList<uint> lsh = list.AddPics(paths);
        QVERIFY(list.ShowPage(1));
        // The page is built but its grid has not been activated, so the window keeps its width;
        // the widening below is then the work of AddRowTexts.
        QCOMPARE(list.width(), 500);
        // These pointers clear themselves on deletion, which makes it visible when the old layout
        // and card really go.
        QPointer<QLayout> grid = list.layout();
        QPointer<PicBaseLabel> card = list.GetPicLabel(lsh[0]);
        // Builds from showing the list and page 1 do not count.
        builds = 0;
        list.AddRowTexts(lsh[0], {"Camera"}, {"Gate"});
        QVERIFY(list.width() > 500);
        QVERIFY(builds >= 1);
        // The old objects still exist at this point, so a new layout or card cannot have been
        // given the same address and the comparison is reliable.
        QVERIFY(list.layout() != grid);
        QVERIFY(list.GetPicLabel(lsh[0]) != card);
        QCOMPARE(list.GetPictureCount(), 6);
        QCOMPARE(label(list.GetPicLabel(lsh[0]), "m_pLabelFirstRow")->text(), QStringLiteral("Camera Gate"));
        // Deferred deletes posted here are not run by a plain processEvents(), so they are sent by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grid);
        QVERIFY(!card);
        QCoreApplication::processEvents();
        // After the widening all six cards must lie within the window, margins included.
        for (uint n : lsh.mid(0, 6))
            QVERIFY(list.rect().contains(list.GetPicLabel(n)->geometry()));
    }

    // Follows one click on a card's box: the card emits SignalFrameSelected with the state, and
    // the list passes it on with the picture's number.
    void checkBoxSelects()
    {
        ShownFrames s(8);
        // The signal belongs to PictureFrame while card() returns the base type, hence the cast.
        QSignalSpy frame(qobject_cast<PictureFrame*>(s.card(s.lsh[1])), &PictureFrame::SignalFrameSelected);
        QSignalSpy list(&s.list, &PicFrameList::SignalPicFrameSelected);
        QSignalSpy relayed(&s.list, &PicLabelList::SignalPicCheckStateChanged);
        QSignalSpy selectChanged(&s.list, &PicLabelList::SignalPicSelectChanged);
        CheckBox* box = checkBox(s.card(s.lsh[1]));
        QVERIFY(box->isVisible());

        // The box is 18 x 18, so (9, 9) is its middle.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        QVERIFY(box->isChecked());
        QCOMPARE(frame.count(), 1);
        QCOMPARE(frame.at(0), QList<QVariant>{true});
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0), (QList<QVariant>{s.lsh[1], true}));
        // The card's selection follows its box; it is no check state to the list.
        QVERIFY(s.card(s.lsh[1])->IsSelected());
        QCOMPARE(s.list.GetSelectedPics(), QList<uint>{s.lsh[1]});
        QCOMPARE(s.list.GetCheckedPics(), QList<uint>{});
        QCOMPARE(selectChanged.count(), 0);
        QCOMPARE(relayed.count(), 0);
        BrenquilTest::saveGrab(&s.list, "pictureframe_list_checked");
        BrenquilTest::saveGrab(s.card(s.lsh[1]), "pictureframe_card_checked");

        // The second click has to undo all of the first: the box, the card's flag and the list's
        // selection, with false in both signals.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        QVERIFY(!box->isChecked());
        QCOMPARE(frame.last(), QList<QVariant>{false});
        QCOMPARE(list.last(), (QList<QVariant>{s.lsh[1], false}));
        QVERIFY(!s.card(s.lsh[1])->IsSelected());
        QCOMPARE(s.list.GetSelectedPics(), QList<uint>{});

        // The list's check-box operations go through the tile interface and
        // miss the cards' boxes; its selection operations set the flag only.
        s.list.SetAllCheckBoxState(true);
        s.list.SetPicChecked(s.lsh[2], true);
        s.list.SetCheckBoxVisible(false);
        QVERIFY(!checkBox(s.card(s.lsh[2]))->isChecked());
        QVERIFY(checkBox(s.card(s.lsh[2]))->isVisible());
        QVERIFY(s.list.IsAllChecked() == false);
        s.list.SelectAllPics();
        // Six of the eight pictures: the selection is counted on the cards of the shown page.
        QCOMPARE(s.list.GetSelectedPicCount(), 6);
        QVERIFY(!checkBox(s.card(s.lsh[3]))->isChecked());
        // Still the two signals from the two clicks; selecting through the list sets flags without
        // announcing them.
        QCOMPARE(list.count(), 2);

        // A page built again starts unchecked.
        QTest::mouseClick(checkBox(s.card(s.lsh[4])), Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        // Box state and selection live in the card, so a new card for the same picture has
        // neither.
        QVERIFY(s.list.ShowPage(1));
        QVERIFY(!checkBox(s.card(s.lsh[4]))->isChecked());
        QCOMPARE(s.list.GetSelectedPics(), QList<uint>{});
    }

    void pictureClickSelectsOnce()
    {
        // Nothing in the library connects the slot; a host may.
        PictureFrame card;
        card.resize(242, 104);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        PicLabel* pic = picture(&card);
        // The slot is protected, so a member pointer would not compile here; the text form goes
        // through the meta-object.
        QVERIFY(connect(pic, SIGNAL(SignalPicLabelClicked()), &card, SLOT(OnPicLabelClicked())));
        QSignalSpy spy(&card, &PictureFrame::SignalFrameSelected);
        // The point (60, 60) is well clear of the box in the corner, so the thumbnail itself gets
        // the click.
        QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QList<QVariant>{true});
        QVERIFY(card.IsSelected());
        QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QCOMPARE(spy.count(), 1); // a selected card does nothing
        // Selecting through the picture sets the card's flag and leaves the box alone.
        QVERIFY(!checkBox(&card)->isChecked());
        // Without the connection a picture click does not select.
        PictureFrame other;
        other.show();
        QSignalSpy none(&other, &PictureFrame::SignalFrameSelected);
        // x = 20 is one pixel past the box, which ends at 19, so this is a click on the picture
        // too.
        QTest::mouseClick(picture(&other), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(none.count(), 0);
        QVERIFY(!other.IsSelected());
    }

    // Checks that the tile list's ways of selecting, by drag and by click, have no effect on a
    // frame list.
    void noMouseSelection()
    {
        ShownFrames s(3);
        QSignalSpy changed(&s.list, &PicLabelList::SignalPicSelectChanged);
        QSignalSpy withLsh(&s.list, &PicLabelList::SignalPicLabelClickedWithLsh);
        // A press on empty space and a drag across the cards.
        const QPoint empty(495, 320);
        // The drag goes from the lower right, where three cards leave the page empty, up to the
        // first card, so a selection band would cross the cards.
        const QPoint onCard = s.card(s.lsh[0])->geometry().center();
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonPress, s.list.mapToGlobal(empty), Qt::LeftButton,
                                Qt::LeftButton);
        // A move carries no button of its own; the last argument says that the left one is still
        // held.
        BrenquilTest::sendMouse(&s.list, QEvent::MouseMove, s.list.mapToGlobal(onCard), Qt::NoButton, Qt::LeftButton);
        const QImage image = s.list.grab().toImage();
        BrenquilTest::saveGrab(&s.list, "pictureframe_list_drag");
        // A selected mark in the thumbnails' yellow would leave pure yellow pixels, so the image
        // is searched while the drag is still going on.
        int yellow = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                yellow += QColor(image.pixel(x, y)) == QColor(Qt::yellow);
        QCOMPARE(yellow, 0);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonRelease, s.list.mapToGlobal(onCard), Qt::LeftButton,
                                Qt::NoButton);
        // A click on a card, which hands its press on to the list.
        QTest::mouseClick(s.card(s.lsh[1]), Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
        // x = 200 lies right of the 110 wide thumbnail, so the card gets the press. With Ctrl a
        // tile would be added to the selection.
        QTest::mouseClick(s.card(s.lsh[2]), Qt::LeftButton, Qt::ControlModifier, QPoint(200, 80));
        QCOMPARE(s.list.GetSelectedPicCount(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(withLsh.count(), 0);
    }

    // Each call removes or replaces the clicked card while the signal from its own check box is
    // still being handled.
    void reentrancy_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("DelPics of the picture") << "del";
        QTest::newRow("DelAllPics") << "delall";
        QTest::newRow("RefreshCurrentPage") << "refresh";
        QTest::newRow("ShowPage 2") << "show";
    }
    void reentrancy()
    {
        QFETCH(QString, call);
        ShownFrames s(8);
        int runs = 0;
        // A direct connection: the host's call runs inside the mouse click, below the card's and
        // the list's own code on the stack.
        connect(&s.list, &PicFrameList::SignalPicFrameSelected, this, [&](uint lsh, bool) {
            ++runs;
            if (call == "del")
                s.list.DelPics(lsh);
            else if (call == "delall")
                s.list.DelAllPics();
            else if (call == "refresh")
                s.list.RefreshCurrentPage();
            else
                s.list.ShowPage(2);
        });
        QPointer<PicBaseLabel> card = s.card(s.lsh[1]);
        QTest::mouseClick(checkBox(card), Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        // A page built from inside the handler must not announce a selection again, or this would
        // count more than one run.
        QCOMPARE(runs, 1);
        QVERIFY(card); // deleted later, not inside its own signal
        // Either the picture has no card on the page any more, or it has another one. The old card
        // must not be found by its number.
        QVERIFY(!s.list.GetPicLabel(s.lsh[1]) || s.list.GetPicLabel(s.lsh[1]) != card);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!card);
        // The list has to stay usable afterwards. No result is checked, since page 1 is gone after
        // DelAllPics.
        s.list.ShowPage(1);
        s.list.grab();
    }

    void lookAtCards()
    {
        // A card with a title and three rows, and a frame list with one card
        // checked, saved for a person to look at.
        ShownFrames s(6);
        const QStringList keys{"Camera", "Time", "Size"};
        // Six pictures fill exactly one page, so each title and row goes straight to a shown card.
        for (int i = 0; i < s.lsh.size(); ++i) {
            s.list.SetPicTitle(s.lsh[i], QStringLiteral("Capture %1").arg(i + 1));
            s.list.AddRowTexts(s.lsh[i], keys,
                               {QStringLiteral("Gate %1").arg(i + 1), "12:0" + QString::number(i), "84 KB"});
        }
        QTest::mouseClick(checkBox(s.card(s.lsh[3])), Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        // The new rows and the click leave layout work pending, and both the comparisons and the
        // saved images need final positions.
        s.settle();
        PicBaseLabel* card = s.card(s.lsh[0]);
        // The picture on the left, the texts to its right, nothing past the card.
        QVERIFY(picture(card)->geometry().right() < label(card, "m_pTitleLabel")->geometry().left());
        QVERIFY(card->rect().contains(label(card, "m_pTitleLabel")->geometry()));
        BrenquilTest::saveGrab(card, "pictureframe_card");
        BrenquilTest::saveGrab(&s.list, "pictureframe_list");
    }
};

// Supplies main() for this program. The include after it is needed because a class with Q_OBJECT
// is defined in this source file.
BRENQUIL_TEST_MAIN(TestPictureFrame)
#include "tst_pictureframe.moc"
