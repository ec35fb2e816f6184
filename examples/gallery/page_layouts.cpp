// Split layouts page: sixteen numbered stand-in play windows arranged by the
// layout manager from the layout file this page ships with.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the layout manager at work in four panes, each with a manager of its own. A SplitPane
// creates sixteen labels as its children, passes them to its manager with this layout file and a
// starting split type, and gives the manager out through mgr(). The section function then acts on
// the panes through it: buttons change the type of one, two windows trade places in another, and
// one window is maximised in a third. The ":/" path is read from the Qt resources built into the
// program.
const QString kLayoutFile = QStringLiteral(":/gallery/GalleryLayouts.xml");

// The parent of the play windows; it keeps its manager alive.
class SplitPane : public QWidget
{
public:
    explicit SplitPane(morvu::struSplitTypeData::SplitType type)
    {
        setFixedSize(320, 220);
        setStyleSheet(QStringLiteral("background: #1c232b;"));
        QList<QWidget*> windows;
        // Sixteen windows fill the largest layout used here, 4 x 4. Labels count from 1 while list
        // positions count from 0, so position 5 is window 6.
        for (int i = 0; i < 16; ++i) {
            auto* window = new QLabel(QString::number(i + 1), this);
            window->setAlignment(Qt::AlignCenter);
            // Spreads the hues round the colour circle from 200. i = 1 gives 22 + 200 = 222, and i
            // = 8 gives 180 + 200 = 380, which the remainder brings back to 20; fromHsv() needs a
            // hue below 360.
            const QColor colour = QColor::fromHsv((i * 360 / 16 + 200) % 360, 150, 200);
            window->setStyleSheet(QStringLiteral("background: %1; color: #10161c; font-weight: bold;"
                                                 " border: 1px solid #1c232b;")
                                      .arg(colour.name()));
            windows << window;
        }
        // Comes last, as the manager is given the finished list of windows.
        m_mgr.Init(kLayoutFile, this, windows, type);
    }
    morvu::WidgetLayoutMgr& mgr() { return m_mgr; }

private:
    // Members are destroyed before the QWidget base deletes its children, so the labels still
    // exist when the manager goes.
    morvu::WidgetLayoutMgr m_mgr;
};

// extra may be left out and then adds nothing. The stretch at the bottom takes the spare height,
// so the pane stays right under its caption.
QWidget* paneWithCaption(const QString& caption, SplitPane* pane, QWidget* extra = nullptr)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(galleryCaption(caption));
    column->addWidget(pane);
    if (extra)
        column->addWidget(extra);
    column->addStretch(1);
    return box;
}

QWidget* createSplitLayoutsSection()
{
    using morvu::struSplitTypeData;
    auto* section = new QWidget;
    auto* grid = new QGridLayout(section);
    grid->setSpacing(16);

    auto* fourByFour = new SplitPane(struSplitTypeData::SplitStandard8);
    // Buttons switch this pane, as a host's split-type picker would.
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (auto type : {struSplitTypeData::SplitStandard2, struSplitTypeData::SplitStandard3,
                      struSplitTypeData::SplitStandard4, struSplitTypeData::SplitStandard8}) {
        auto* button = new QPushButton(fourByFour->mgr().GetLayoutNameByType(type));
        // The lambda copies the pane pointer and the type, since both variables are gone by the
        // time of a click. With the pane as context, the connection ends when the pane is deleted.
        QObject::connect(button, &QPushButton::clicked, fourByFour,
                         [fourByFour, type] { fourByFour->mgr().ReDisplay(type); });
        row->addWidget(button);
    }
    row->addStretch(1);
    grid->addWidget(paneWithCaption(QStringLiteral("4 x 4 (type 8)"), fourByFour, buttons), 0, 0);

    auto* onePlusFive = new SplitPane(struSplitTypeData::SplitStandard3);
    grid->addWidget(paneWithCaption(QStringLiteral("1 + 5 with a spacer in the bottom row (type 3)"), onePlusFive), 0,
                    1);

    auto* switched = new SplitPane(struSplitTypeData::SplitStandard4);
    // Positions 0 and 8 are windows 1 and 9, the first and last of the nine that a 3 x 3 grid
    // holds.
    switched->mgr().SwitchDisplay(0, 8);
    grid->addWidget(paneWithCaption(QStringLiteral("3 x 3 with windows 1 and 9 switched"), switched), 1, 0);

    auto* maximised = new SplitPane(struSplitTypeData::SplitStandard8);
    maximised->mgr().ShowMaximized(5);
    grid->addWidget(paneWithCaption(QStringLiteral("4 x 4 with window 6 maximised"), maximised), 1, 1);

    grid->addWidget(galleryNote(QStringLiteral("Each pane is a parent widget with sixteen play windows; "
                                               "WidgetLayoutMgr reads the page's layout file and builds a grid "
                                               "layout per split type, showing the windows the layout uses and "
                                               "hiding the others.")),
                    2, 0, 1, 2);
    // Column 2 is empty and takes the spare width, so the panes stay together on the left.
    grid->setColumnStretch(2, 1);
    return section;
}

} // namespace

// Shares its number and title with the registrars in page_layouts_editors.cpp; the last number is
// 0 here and 1 to 3 there.
static GalleryPageRegistrar splitLayouts(7, QStringLiteral("Split layouts"), createSplitLayoutsSection, 0);
