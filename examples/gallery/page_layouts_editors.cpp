// Split layouts page, continued: the split-type picker, the custom layout grid
// editor, the custom layout dialog and its name dialog.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include "layouts/LayoutNameEdit_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Shows the split-type picker, the grid editor and the two layout dialogs inside the page. Small
// helpers put together layout XML as text: single elements, then a square grid with one merged
// block, then a named entry around it. That text seeds the custom-layout file if there is none,
// and both the picker and the dialog section see to this before creating their widgets, so either
// may be built first. The editor is brought to its state by mouse events sent to it. Widgets that
// would open as windows get the Qt::Widget flag to sit in a layout.
QByteArray customEntry(int type, const QByteArray& name, const QByteArray& cells, int side)
{
    // One equal stretch for each row or column, without the last comma: side 3 gives "1,1,1". side
    // must be at least 1, as there is no comma to cut from an empty text. The name goes into the
    // XML as it stands, so it must not contain characters such as & or <.
    const QByteArray ones = QByteArray("1,").repeated(side).chopped(1);
    return "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>0</WndSize>"
           + "<RowStretch>" + ones + "</RowStretch><ColumnStretch>" + ones + "</ColumnStretch><ElementItems>" + cells
           + "</ElementItems></ElementConfig>";
}

// The one span serves for both rows and columns, so a merged cell is always square.
QByteArray cell(int row, int column, int span)
{
    return "<Element type=\"QWidget\" id=\"0\" row=\"" + QByteArray::number(row) + "\" column=\""
           + QByteArray::number(column) + "\" rowSpan=\"" + QByteArray::number(span) + "\" columnSpan=\""
           + QByteArray::number(span) + "\"/>";
}

// Puts a merged block in the top left corner and single cells around it. A position is skipped
// only if both its row and its column lie inside the block. With side 3 and merged 2 that is one
// block and 9 - 4 = 5 single cells; with 4 and 3 it is one block and 7.
QByteArray grid(int side, int merged)
{
    QByteArray cells = cell(0, 0, merged);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            if (r >= merged || c >= merged)
                cells += cell(r, c, 1);
    return cells;
}

// The host keeps its custom layouts in the custom-layout file beside the
// application; the toolkit never creates it, so the gallery does, once.
QString ensureCustomLayoutFile()
{
    const QString path = morvu::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
    if (!QFile::exists(path)) {
        // Opening a QFile for writing creates the file but not its folder, so the folder is made
        // first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<CustomLayouts>" + customEntry(201, "Lobby", grid(3, 2), 3)
                       + customEntry(202, "Car park", grid(4, 3), 4) + customEntry(203, "Gates", grid(4, 2), 4)
                       + "</CustomLayouts>");
    }
    // The path is returned whether the file was already there, was written now or could not be
    // opened.
    return path;
}

// Keeps the picker's manager alive as long as the section.
class PickerSection : public QWidget
{
public:
    PickerSection()
    {
        const QString path = ensureCustomLayoutFile();
        // The window list is empty because the picker works from the manager's layouts and there
        // are no play windows to arrange.
        m_mgr.Init(QStringList{QStringLiteral(":/gallery/GalleryLayouts.xml"), path}, &m_parent, {},
                   morvu::struSplitTypeData::SplitStandard1);
        auto* column = new QVBoxLayout(this);
        column->addWidget(galleryCaption(QStringLiteral("SelectCutNum: the split-type picker (custom row from the "
                                                        "custom-layout file)")));
        // The picker is a pop-up; here one is shown in place as a plain widget.
        auto* inPlace = new morvu::SelectCutNum(&m_mgr, this);
        inPlace->setWindowFlags(Qt::Widget);
        inPlace->UpdateBtnText();
        inPlace->setFrameShape(QFrame::Box);
        column->addWidget(inPlace);
        auto* open = new QPushButton(QStringLiteral("Open as pop-up"), this);
        // A second picker over the same manager. It keeps its pop-up flags and stays hidden until
        // the button is clicked.
        auto* popup = new morvu::SelectCutNum(&m_mgr, this);
        popup->UpdateBtnText();
        connect(open, &QPushButton::clicked, popup, [open, popup] {
            // (0, height) is the button's lower left corner. It is turned into screen coordinates
            // because a pop-up is a window and is not placed relative to its parent.
            popup->move(open->mapToGlobal(QPoint(0, open->height())));
            popup->show();
        });
        column->addWidget(open);
        column->addStretch(1);
    }

private:
    // Declared before m_mgr, so it is built first and destroyed last, and the manager does not
    // outlive the widget it was given.
    QWidget m_parent;
    morvu::WidgetLayoutMgr m_mgr;
};

QWidget* createPickerSection()
{
    return new PickerSection;
}

QWidget* createEditorSection()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->addWidget(galleryCaption(QStringLiteral("ConfigurableLayoutWidget: a 4 x 4 grid with a merged cell "
                                                    "and a selection")));
    auto* editor = new morvu::ConfigurableLayoutWidget(box);
    editor->setFixedSize(400, 300);
    editor->SetRowColParam(4, 4);
    // A drag across two rows and two columns, merged, then a second selection.
    auto drag = [editor](QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &press);
        // A move names no button of its own but reports the left one as held, as Qt does during a
        // drag. The release below is the reverse: it names the button and reports none held.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &release);
    };
    // At 400 x 300 a 4 x 4 grid has cells of about 100 x 75, so this runs from the first cell to
    // row 2, column 2. Other sizes need other points.
    drag(QPoint(40, 40), QPoint(150, 110));
    // Works on the current selection, so it must come before the second drag replaces it.
    editor->ExecOpeartion(morvu::ConfigurableLayoutWidget::Merge);
    // Runs from the third row and column to the fourth, clear of the merged block.
    drag(QPoint(250, 180), QPoint(350, 250));
    column->addWidget(editor);
    column->addStretch(1);
    return box;
}

QWidget* createDialogSection()
{
    ensureCustomLayoutFile();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->addWidget(galleryCaption(QStringLiteral("CustomLayoutEdit: the custom layouts of the custom-layout "
                                                    "file")));
    auto* dialog = new morvu::CustomLayoutEdit(box);
    // A dialog is a window of its own even when it has a parent; this flag turns it into an
    // ordinary child that the layout can place.
    dialog->setWindowFlags(Qt::Widget);
    column->addWidget(dialog);
    column->addWidget(galleryCaption(QStringLiteral("LayoutNameEdit (internal): the name of a new layout")));
    auto* names = new morvu::LayoutNameEdit({QStringLiteral("Lobby")}, 0, box);
    names->setWindowFlags(Qt::Widget);
    column->addWidget(names);
    column->addStretch(1);
    return box;
}

} // namespace

// Only the functions are handed over here; the widgets and the custom-layout file are not touched
// until one of them is called.
static GalleryPageRegistrar picker(7, QStringLiteral("Split layouts"), createPickerSection, 1);
static GalleryPageRegistrar editor(7, QStringLiteral("Split layouts"), createEditorSection, 2);
static GalleryPageRegistrar dialogs(7, QStringLiteral("Split layouts"), createDialogSection, 3);
