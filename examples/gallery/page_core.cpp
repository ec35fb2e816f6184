// Core page: panels on Widget and Frame under a style sheet.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds one page that shows how style sheet rules reach the toolkit's panels by class and by
// object name. A local helper puts a caption above each panel and places the pair in a two-by-two
// grid. The rules sit on the page itself and cascade to the panels once the layouts have made them
// its descendants, so the object names set in the code must match the selectors.
static QWidget* createCorePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("corePage"));
    page->setStyleSheet(QStringLiteral(
        "#corePage { background: #eef1f5; }"
        "morvu--Widget#plainPanel { background: #ffffff; border: 1px solid #b8c2cc; border-radius: 6px; }"
        "morvu--Widget#imagePanel { background: #20303f; border: 2px solid #4a90d9; border-radius: 10px;"
        "  image: url(:/morvu/LineEdit/Images/LineEdit/EditClear.png); }"
        "morvu--Frame { background: #fff7e6; border: 1px dashed #d9a441; border-radius: 4px; }"
        "QLabel#caption { color: #33414e; font-weight: bold; }"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);

    auto addCell = [grid](int row, int column, const QString& caption, QWidget* panel) {
        auto* cell = new QVBoxLayout;
        auto* label = new QLabel(caption);
        label->setObjectName(QStringLiteral("caption"));
        cell->addWidget(label);
        // Panels without content, such as the image one, have little size of their own; this
        // minimum keeps them visible.
        panel->setMinimumSize(200, 120);
        cell->addWidget(panel, 1);
        grid->addLayout(cell, row, column);
    };

    auto* plain = new morvu::Widget;
    plain->setObjectName(QStringLiteral("plainPanel"));
    auto* plainLayout = new QVBoxLayout(plain);
    auto* clicks = new QLabel(QStringLiteral("Click or double-click me"));
    plainLayout->addWidget(clicks, 0, Qt::AlignCenter);
    int presses = 0;
    // The lambda copies presses and, being mutable, counts in its own copy; the local variable
    // stays 0. A double click replaces the text but not the count, so after "Pressed 2 times" and
    // "Double click" the next press signal shows 3.
    QObject::connect(plain, &morvu::Widget::signalMouseClicked, clicks, [clicks, presses]() mutable {
        clicks->setText(QStringLiteral("Pressed %1 times").arg(++presses));
    });
    QObject::connect(plain, &morvu::Widget::signalDoubleClicked, clicks,
                     [clicks]() { clicks->setText(QStringLiteral("Double click")); });
    addCell(0, 0, QStringLiteral("morvu::Widget (background and border from the style sheet)"), plain);

    auto* image = new morvu::Widget;
    image->setObjectName(QStringLiteral("imagePanel"));
    addCell(0, 1, QStringLiteral("morvu::Widget with an image from the host's resources"), image);

    auto* frame = new morvu::Frame;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(new QLabel(QStringLiteral("Selected as morvu--Frame")), 0, Qt::AlignCenter);
    addCell(1, 0, QStringLiteral("morvu::Frame"), frame);

    auto* nested = new morvu::Frame;
    auto* nestedLayout = new QGridLayout(nested);
    for (int i = 0; i < 4; ++i) {
        auto* w = new morvu::Widget;
        // Reusing the name plainPanel applies the same rule to all four widgets, which is fine for
        // styling but makes a lookup by name ambiguous.
        w->setObjectName(QStringLiteral("plainPanel"));
        w->setMinimumSize(40, 30);
        // Fills the grid row by row: i = 1 goes to row 0, column 1, and i = 2 to row 1, column 0.
        nestedLayout->addWidget(w, i / 2, i % 2);
    }
    addCell(1, 1, QStringLiteral("Widgets inside a Frame"), nested);
    // Row 2 is empty and takes the spare height, which keeps the panels at the top.
    grid->setRowStretch(2, 1);
    return page;
}

static GalleryPageRegistrar registrar(1, QStringLiteral("Core"), createCorePage, 0);
