#include "TestFixture.h"

#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

using namespace morvu;

// Runs from a folder of its own, without a default picture beside it.
class TestPictureNoDefault : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTilesHoldNoPicture()
    {
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/ChannelCapture/example_pic.png"));
        PicLabel tile;
        QVERIFY(tile.GetPixmap().isNull());
        tile.resize(40, 40);
        tile.grab();

        // A path record whose file is missing keeps the tile's (null) picture.
        PicLabelList list(30, 30, nullptr);
        list.resize(100, 100);
        list.AddPic(QStringLiteral("/no/such/file.png"));
        QVERIFY(list.ShowPage(1));
        auto* shown = qobject_cast<PicLabel*>(list.GetPicLabel(1));
        QVERIFY(shown && shown->GetPixmap().isNull());
    }
};

BRENQUIL_TEST_MAIN(TestPictureNoDefault)
#include "tst_picturenodefault.moc"
