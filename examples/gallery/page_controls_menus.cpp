// Controls page: menus and actions, the sliders and spin box, the volume
// button and the password-strength bar.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A small picture with a word on it, standing in for a language's name image.
QPixmap languagePicture(const QString& text, const QColor& colour)
{
    // Filling with the colour covers the whole picture, so no undefined pixels remain behind the
    // centred white text.
    QPixmap pix(64, 16);
    pix.fill(colour);
    QPainter p(&pix);
    p.setPen(Qt::white);
    p.drawText(pix.rect(), Qt::AlignCenter, text);
    return pix;
}

// A menu rendered as it pops up (pop-ups are windows, not part of a page's grab).
QLabel* menuPicture(QMenu* menu)
{
    // A menu that has never popped up has not been given its size, so it takes its size hint here.
    // The caller must have added all entries by now, since the hint depends on them.
    menu->resize(menu->sizeHint());
    // Qt normally applies style and style sheet on first show. This menu is never shown, so
    // polishing is asked for explicitly before the picture is made.
    menu->ensurePolished();
    return galleryPicture(menu);
}
} // namespace

static QWidget* createMenusSection()
{
    auto* box = new QGroupBox(QStringLiteral("Menus and actions"));
    box->setObjectName(QStringLiteral("menusSection"));
    auto* grid = new QGridLayout(box);

    // One action behind a tool button and a menu entry.
    auto* action = new morvu::Action(QStringLiteral("Record"), box);
    // QAction emits toggled only for a checkable action, so without this the state label would
    // never change.
    action->setCheckable(true);
    action->setToolTip(QStringLiteral("Shared by the button and the menu entry"));
    // Stored under the key "channel" and read back with the same key in the toggled handler, which
    // then writes "Recording channel 3".
    action->InsertPairData(QStringLiteral("channel"), 3);
    auto* linked = new QToolButton;
    action->SetLinkButton(linked);
    auto* state = new QLabel(QStringLiteral("Not recording"));
    // The label is the context object, so the connection ends with it. The captured action is the
    // sender and therefore exists whenever the handler runs.
    QObject::connect(action, &QAction::toggled, state, [state, action](bool on) {
        state->setText(
            on ? QStringLiteral("Recording channel %1").arg(action->GetPairData(QStringLiteral("channel")).toInt())
               : QStringLiteral("Not recording"));
    });
    auto* bar = new morvu::MenuBar;
    // QMenuBar::addMenu does not take ownership of a menu passed to it, so the bar is given as
    // parent when the menu is made.
    auto* file = new morvu::Menu(QStringLiteral("&File"), bar);
    // The menu gets the same action object that the tool button is linked to. There is one checked
    // state, and the label follows it whichever side changes it.
    file->addAction(action);
    file->addAction(QStringLiteral("Export"));
    bar->addMenu(file);
    bar->addMenu(new morvu::Menu(QStringLiteral("&View"), bar));
    auto* row = new QHBoxLayout;
    row->addWidget(linked);
    row->addWidget(state);
    row->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Action + MenuBar")), 0, 0);
    grid->addWidget(bar, 0, 1);
    grid->addLayout(row, 1, 1);

    // The pop-ups, as pictures.
    auto* pictures = new QHBoxLayout;
    // Parented to the box because a menu that is only pictured never enters a layout that would
    // adopt it.
    auto* plane = new morvu::PlaneMenu(box);
    plane->setStyleSheet(QStringLiteral("QMenu#Menu { background: #2b3440; color: white; border-radius: 4px; }"
                                        "QMenu#Menu::item:selected { background: #3d7bd9; }"));
    plane->addAction(QStringLiteral("Full screen"));
    plane->addAction(QStringLiteral("Snapshot"));
    // The picture shows the "Split" entry only; its submenu is a separate pop-up and is not drawn
    // open.
    plane->addMenu(QStringLiteral("Split"))->addAction(QStringLiteral("2 x 2"));
    // Comes last for this menu because the picture is a still: entries or styling added afterwards
    // would not appear in it.
    pictures->addWidget(menuPicture(plane));
    auto* languages = new morvu::LanguageMenu(box);
    languages->AddLanguageAction(languagePicture(QStringLiteral("English"), QColor(40, 90, 160)));
    // The call hands back the new action, so this entry alone can be made checkable and the two
    // kinds stand side by side.
    languages->AddLanguageAction(languagePicture(QStringLiteral("Deutsch"), QColor(160, 60, 40)))->setCheckable(true);
    pictures->addWidget(menuPicture(languages));
    auto* styled = new morvu::MenuStyleWidget(box);
    styled->setStyleSheet(QStringLiteral("morvu--MenuStyleWidget { border: 1px solid #8a96a3; background: #fff; }"));
    auto* content = new QLabel(QStringLiteral("  Any widget as a pop-up  "));
    content->setMinimumHeight(40);
    styled->SetContentWidget(content);
    // This pop-up goes to galleryPicture directly, not through menuPicture, so it is sized here.
    // The resize follows SetContentWidget so that the hint can take the label into account.
    styled->resize(styled->sizeHint());
    pictures->addWidget(galleryPicture(styled));
    pictures->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("PlaneMenu, LanguageMenu, MenuStyleWidget")), 2, 0);
    grid->addLayout(pictures, 2, 1);
    return box;
}

static QWidget* createSlidersSection()
{
    auto* box = new QGroupBox(QStringLiteral("Sliders and spin box"));
    box->setObjectName(QStringLiteral("slidersSection"));
    auto* grid = new QGridLayout(box);

    auto* slider = new morvu::Slider(Qt::Horizontal, nullptr);
    // The range comes before the value, because Qt forces a value into the range in force when it
    // is set.
    slider->setRange(0, 100);
    slider->setValue(30);
    slider->SetToolTipVisible(true);
    auto* released = new QLabel(QStringLiteral("Click the groove: the handle jumps there"));
    // Updates the text when the signal reports a released value, so the label can be compared with
    // the moving handle.
    QObject::connect(slider, &morvu::Slider::SignalValueChangedReleased, released,
                     [released](int v) { released->setText(QStringLiteral("Released at %1").arg(v)); });
    grid->addWidget(new QLabel(QStringLiteral("Slider")), 0, 0);
    grid->addWidget(slider, 0, 1);
    grid->addWidget(released, 0, 2);

    auto* ranks = new morvu::RankSlider(Qt::Horizontal, nullptr);
    ranks->setRange(0, 100);
    ranks->SetTickStrings({QStringLiteral("Lowest"), QStringLiteral("Low"), QStringLiteral("Normal"),
                           QStringLiteral("High"), QStringLiteral("Highest")});
    ranks->SetTextPosition(morvu::RankSlider::TextBelow);
    // Counted from 0, index 2 of the five strings is "Normal", the text the label below starts
    // with. The connection is made after this call, so the label needs that starting text; change
    // both together.
    ranks->OnSetRankValue(2);
    ranks->setMinimumSize(260, 40);
    auto* rank = new QLabel(QStringLiteral("Normal"));
    // SignalRankChanged has more than one overload, so qOverload picks the one carrying the text,
    // which fits QLabel::setText directly.
    QObject::connect(ranks, qOverload<QString>(&morvu::RankSlider::SignalRankChanged), rank, &QLabel::setText);
    // No orientation is passed, so this slider relies on the default of its constructor.
    auto* vertical = new morvu::RankSlider;
    vertical->SetTickStrings({QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x")});
    vertical->SetTextPosition(morvu::RankSlider::TextBelow);
    vertical->SetTextColor(QColor(40, 90, 160));
    vertical->setFixedSize(50, 110);
    grid->addWidget(new QLabel(QStringLiteral("RankSlider")), 1, 0);
    grid->addWidget(ranks, 1, 1);
    grid->addWidget(rank, 1, 2);
    // Starts at row 1 and spans three rows, standing in column 3 beside the rank slider, the
    // slider edit and the spin box. Another row in between would need a larger span.
    grid->addWidget(vertical, 1, 3, 3, 1);

    auto* edit = new morvu::SliderLineEdit;
    // Range first here as well, so that 64 is judged against 0 to 100.
    edit->SetRange(0, 100);
    edit->SetValue(64);
    grid->addWidget(new QLabel(QStringLiteral("SliderLineEdit")), 2, 0);
    grid->addWidget(edit, 2, 1);
    auto* spin = new morvu::SpinBox;
    spin->setRange(1, 64);
    spin->setValue(16);
    grid->addWidget(new QLabel(QStringLiteral("SpinBox")), 3, 0);
    grid->addWidget(spin, 3, 1, Qt::AlignLeft);
    return box;
}

static QWidget* createVolumeSection()
{
    auto* box = new QGroupBox(QStringLiteral("Volume button and password-strength bar"));
    box->setObjectName(QStringLiteral("volumeSection"));
    auto* grid = new QGridLayout(box);

    auto* volume = new morvu::VolumeButton;
    volume->setText(QStringLiteral("Sound"));
    volume->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* report = new QLabel(QStringLiteral("Sound off"));
    // The host answers the pop-up's request with the setter.
    QObject::connect(volume, &morvu::VolumeButton::SignalSoundOpened, volume, [volume, report](bool open) {
        // Tells a request from a report. If the signal disagrees with the button's state, someone
        // asked for a change: the setter is called and the label is left alone. If they agree, the
        // change has happened and the label is written. For example, open = true while the sound
        // is off calls OpenSound(), and a later signal with the state already on takes the second
        // path. Without the comparison, a setter that signals again would call itself through this
        // handler.
        if (open != volume->IsSoundOpened()) {
            open ? volume->OpenSound() : volume->CloseSound();
            return;
        }
        report->setText(open ? QStringLiteral("Sound on, volume %1").arg(volume->GetVolumeValue())
                             : QStringLiteral("Sound off"));
    });
    QObject::connect(volume, &morvu::VolumeButton::SignalVolumeValueChanged, report,
                     [report](int v) { report->setText(QStringLiteral("Sound on, volume %1").arg(v)); });
    // Both connections exist by now, so signals caused by these calls reach the label. The volume
    // is set before opening because the "Sound on" text reads the volume at that point.
    volume->SetVolumeValue(40000);
    volume->OpenSound();
    // The pop-up frame is found by object name and used at once; findChild gives null if the name
    // or type no longer matches.
    auto* popup = volume->findChild<QFrame*>(QStringLiteral("VolumeWidgetUi"));
    popup->setStyleSheet(QStringLiteral("QFrame#VolumeWidgetUi { background: #2b3440; }"));
    grid->addWidget(new QLabel(QStringLiteral("VolumeButton")), 0, 0);
    grid->addWidget(volume, 0, 1, Qt::AlignLeft);
    grid->addWidget(report, 0, 2);
    // Takes rows 0 and 1 of column 3, which is why the block of strength bars below stops at
    // column 2.
    grid->addWidget(galleryPicture(popup), 0, 3, 2, 1);

    auto* bars = new QGridLayout;
    // Strength and mode are kept as plain integers and cast to the widget's enums in the loop, so
    // combined values such as 0x111 can be listed directly. Some rows differ in one value only:
    // "medium" and "medium, plain" share strength 0x10 and differ in mode.
    const struct
    {
        int strength;
        int mode;
        const char* name;
    } rows[] = {{0x110, 0x100, "weak"},       {0x10, 0x100, "medium"},      {0x100, 0x100, "strong"},
                {0x10, 0x0, "medium, plain"}, {0x111, 0x1, "0x111 masked"}, {0x111, 0x1000, "not rated"}};
    int r = 0;
    for (const auto& row : rows) {
        auto* bar = new morvu::PasswordStrengtrhWidget(QColor(225, 228, 232), QColor(214, 64, 64), QColor(232, 170, 40),
                                                       QColor(60, 170, 90),
                                                       morvu::PasswordStrengtrhWidget::PasswordStrength(row.strength),
                                                       morvu::PasswordStrengtrhWidget::DisplayMode(row.mode), nullptr);
        bar->setFixedSize(150, 6);
        bars->addWidget(new QLabel(QString::fromLatin1(row.name)), r, 0);
        // The counter moves with the bar, after the name has used it, so name and bar share a row.
        bars->addWidget(bar, r++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("PasswordStrengtrhWidget")), 1, 0, Qt::AlignTop);
    // Spans columns 1 and 2 only, staying clear of the pop-up picture in column 3.
    grid->addLayout(bars, 1, 1, 1, 2);
    return box;
}

// Each section has its own registrar, so one can be dropped or added without touching the others.
static GalleryPageRegistrar menus(2, QStringLiteral("Controls"), createMenusSection, 50);
static GalleryPageRegistrar sliders(2, QStringLiteral("Controls"), createSlidersSection, 51);
static GalleryPageRegistrar volume(2, QStringLiteral("Controls"), createVolumeSection, 52);
