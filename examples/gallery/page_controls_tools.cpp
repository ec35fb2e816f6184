// Controls page: state and tool buttons, the scroll bars and scroll area, the
// byte-limited text edit and the text browser.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCodec>
#include <QVBoxLayout>

// Builds three independent groups of sample controls and registers a factory function for each
// under the same "Controls" heading. A factory returns a group box without a parent, whose layouts
// take in the widgets as they are added, so whoever calls it must give the box an owner. The
// samples report through labels: a lambda connected to the control's signal writes the text, with
// a widget as context object so that the connection ends with that widget. Where a label is to
// show the initial value, the connection has to be made before the value is set.
static QString pictures()
{
    return QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png");
}

static QWidget* createToolButtonsSection()
{
    auto* box = new QGroupBox(QStringLiteral("State button and tool buttons"));
    box->setObjectName(QStringLiteral("toolButtonsSection"));
    // Qt style sheets write the "::" of a namespace as "--", so these rules select
    // morvu::MultiStatePushButton. The bracketed rules compare the button's "state" property with
    // a string, so "Error" and "Tip" must match the property's spelling exactly.
    box->setStyleSheet(QStringLiteral(
        "morvu--MultiStatePushButton { padding: 4px 12px; border: 1px solid #8a96a3; border-radius: 3px;"
        "  background: #f4f6f8; }"
        "morvu--MultiStatePushButton[state=\"Error\"] { border-color: #d33; background: #fde8e8; color: #a00; }"
        "morvu--MultiStatePushButton[state=\"Tip\"] { border-color: #d9a441; background: #fff6e0; }"));
    auto* grid = new QGridLayout(box);

    // Three state buttons, one per state, and one that cycles when clicked.
    auto* states = new QHBoxLayout;
    const morvu::MultiStatePushButton::State all[] = {
        morvu::MultiStatePushButton::NORMAL, morvu::MultiStatePushButton::ERROR, morvu::MultiStatePushButton::TIP};
    for (auto s : all) {
        auto* b = new morvu::MultiStatePushButton;
        // The state has to be set before the text, because the text is read back from the "state"
        // property. The button therefore displays the very string that the style sheet compares.
        b->setButtonState(s);
        b->setText(b->property("state").toString());
        states->addWidget(b);
    }
    auto* cycling = new morvu::MultiStatePushButton;
    cycling->setText(QStringLiteral("Click to change state"));
    // The property is the only record of the current state: "Normal" leads to ERROR, "Error" to
    // TIP, and "Tip" or any other string falls through to NORMAL. Four clicks from Normal thus
    // give Error, Tip, Normal, Error.
    QObject::connect(cycling, &QPushButton::clicked, cycling, [cycling] {
        const QString now = cycling->property("state").toString();
        cycling->setButtonState(now == QLatin1String("Normal")  ? morvu::MultiStatePushButton::ERROR
                                : now == QLatin1String("Error") ? morvu::MultiStatePushButton::TIP
                                                                : morvu::MultiStatePushButton::NORMAL);
    });
    states->addWidget(cycling);
    states->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("MultiStatePushButton")), 0, 0);
    grid->addLayout(states, 0, 1);

    auto* guardRow = new QHBoxLayout;
    auto* guarded = new morvu::ToolButton;
    guarded->setText(QStringLiteral("Guarded (1 s)"));
    // The interval is in milliseconds and is switched on by a separate call. The button text and
    // the tool tip repeat the one second, so change all three together.
    guarded->SetClickInterval(1000);
    guarded->SetClickIntervalEnable(true);
    guarded->setCustomToolTip(QStringLiteral("Clicks within a second of the last one are refused"));
    auto* clicks = new QLabel(QStringLiteral("0 clicks accepted"));
    // The counter lives inside the lambda, which must be mutable to change it. The connection
    // keeps that one copy, so n carries over from click to click: the first accepted click shows
    // 1, the second 2.
    QObject::connect(guarded, &QToolButton::clicked, clicks,
                     [clicks, n = 0]() mutable { clicks->setText(QStringLiteral("%1 clicks accepted").arg(++n)); });
    guardRow->addWidget(guarded);
    guardRow->addWidget(clicks);
    guardRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("ToolButton")), 1, 0);
    grid->addLayout(guardRow, 1, 1);

    auto* hoverRow = new QHBoxLayout;
    auto* delayed = new morvu::DelayMouseEnterToolButton;
    delayed->setText(QStringLiteral("Hover me"));
    auto* hover = new QLabel(QStringLiteral("Hover is reported after 500 ms"));
    // The label is the context object of both hover connections, so neither lambda can run once
    // the label is gone. The 500 ms exist here only as text; no delay is set on the button.
    QObject::connect(delayed, &morvu::DelayMouseEnterToolButton::SignalMouseEnter, hover,
                     [hover] { hover->setText(QStringLiteral("SignalMouseEnter")); });
    QObject::connect(delayed, &morvu::DelayMouseEnterToolButton::SignalMouseLeave, hover,
                     [hover] { hover->setText(QStringLiteral("SignalMouseLeave")); });
    hoverRow->addWidget(delayed);
    hoverRow->addWidget(hover);
    hoverRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("DelayMouseEnterToolButton")), 2, 0);
    grid->addLayout(hoverRow, 2, 1);

    auto* plainRow = new QHBoxLayout;
    auto* flat = new morvu::ToolPushButton;
    flat->setIcon(QIcon(pictures()));
    flat->setText(QStringLiteral("ToolPushButton"));
    auto* icon = new morvu::IconToolButton(nullptr);
    icon->setIcon(QIcon(pictures()));
    icon->setToolTip(QStringLiteral("IconToolButton"));
    auto* path = new morvu::FilePathButton;
    path->setText(QStringLiteral("..."));
    path->setToolTip(QStringLiteral("FilePathButton (styled as a QToolButton)"));
    plainRow->addWidget(flat);
    plainRow->addWidget(icon);
    plainRow->addWidget(path);
    plainRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Plain tool buttons")), 3, 0);
    grid->addLayout(plainRow, 3, 1);
    // Column 1 takes the spare width, so the name column stays as narrow as its longest label.
    grid->setColumnStretch(1, 1);
    return box;
}

// Shows a bar's two page buttons, which the bar itself keeps hidden.
template <typename Bar>
static Bar* barWithButtons(Qt::Orientation orientation)
{
    auto* bar = new Bar;
    bar->setRange(0, 100);
    // A page step of 20 on a range of 0 to 100 crosses the whole range in five steps.
    bar->setPageStep(20);
    // The "template" keyword is required because the type of bar depends on Bar; without it the
    // compiler would read the "<" as a comparison. If the bar has no such children, the loop does
    // nothing.
    for (auto* b : bar->template findChildren<morvu::ToolButton*>()) {
        if (orientation == Qt::Horizontal)
            b->setFixedSize(18, bar->sizeHint().height());
        else
            b->setFixedSize(bar->sizeHint().width(), 18);
        // The sign comes from the object name: m_pLeftToolButton and m_pPreToolButton get "-", and
        // the others, such as m_pRightToolButton and m_pNextToolButton, get "+". The comparison is
        // case sensitive, so renaming a button can flip its sign.
        b->setText(b->objectName().contains(QLatin1String("Left")) || b->objectName().contains(QLatin1String("Pre"))
                       ? QStringLiteral("-")
                       : QStringLiteral("+"));
        // Qt does not show an explicitly hidden child along with its parent, so each button needs
        // its own show().
        b->show();
    }
    return bar;
}

static QWidget* createScrollBarsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Scroll bars and scroll area"));
    box->setObjectName(QStringLiteral("scrollBarsSection"));
    // Each selector asks for both the class and the object name, so other tool buttons inside this
    // box keep their normal look.
    box->setStyleSheet(QStringLiteral("morvu--ToolButton#m_pLeftToolButton, morvu--ToolButton#m_pRightToolButton,"
                                      "morvu--ToolButton#m_pPreToolButton, morvu--ToolButton#m_pNextToolButton"
                                      " { background: #4a90d9; color: white; border: none; font-weight: bold; }"));
    auto* row = new QHBoxLayout(box);

    auto* column = new QVBoxLayout;
    auto* value = new QLabel;
    auto* plain = new morvu::HorScrollBar;
    plain->setRange(0, 100);
    plain->setValue(30);
    auto* paged = barWithButtons<morvu::HorScrollBar>(Qt::Horizontal);
    // Connected before setValue(40) because the label starts empty: the change from 0 to 40 emits
    // valueChanged and fills in the first text. In the other order it would stay blank until the
    // bar moved.
    QObject::connect(paged, &QAbstractSlider::valueChanged, value,
                     [value](int v) { value->setText(QStringLiteral("Page buttons shown, value %1").arg(v)); });
    paged->setValue(40);
    column->addWidget(new QLabel(QStringLiteral("HorScrollBar (page buttons hidden, as built)")));
    column->addWidget(plain);
    column->addWidget(value);
    column->addWidget(paged);

    auto* area = new morvu::ScrollArea;
    auto* content = new QLabel;
    content->setText(QStringLiteral("ScrollArea content\n").repeated(30));
    content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content->setMargin(6);
    // The height comes from the size hint, so text and margin must be set first. A width of 1400
    // and thirty lines of text against an area 130 pixels high leave something to scroll in both
    // directions.
    content->setFixedSize(1400, content->sizeHint().height());
    area->setWidget(content);
    area->setFixedHeight(130);
    column->addWidget(new QLabel(QStringLiteral("ScrollArea with VerScrollBar and HorScrollBar")));
    column->addWidget(area);
    row->addLayout(column, 1);

    auto* ver = barWithButtons<morvu::VerScrollBar>(Qt::Vertical);
    ver->setMinimumHeight(200);
    row->addWidget(ver);
    return box;
}

static QWidget* createTextEditSection()
{
    auto* box = new QGroupBox(QStringLiteral("Text edit and text browser"));
    box->setObjectName(QStringLiteral("textEditSection"));
    auto* grid = new QGridLayout(box);

    auto* limited = new morvu::TextEdit;
    // The limit of 24 is repeated in the report text and in the caption below, and must be changed
    // in all of them.
    limited->SetMaxTextLength(24);
    limited->setFixedHeight(90);
    QTextCodec* codec = morvu::GetGuiTextCodec();
    auto* count = new QLabel;
    // The report counts encoded bytes, not characters, by converting the text with the same codec
    // it names. The initial text has 22 ASCII characters, so with an ASCII-compatible codec it
    // takes 22 of the 24 bytes.
    QObject::connect(limited, &morvu::TextEdit::SignalTextChanged, count, [count, codec](const QString& text) {
        count->setText(QStringLiteral("%1 of 24 bytes (%2)")
                           .arg(morvu::ConvertFromUnicode(text, codec).size())
                           .arg(QString::fromLatin1(codec->name())));
    });
    // Set after the connection, so that a change signal caused by this call can already fill the
    // empty count label.
    limited->setPlainText(QStringLiteral("At most 24 bytes here."));
    grid->addWidget(new QLabel(QStringLiteral("TextEdit, limit 24 bytes")), 0, 0);
    grid->addWidget(limited, 1, 0);
    grid->addWidget(count, 2, 0);

    auto* plain = new morvu::TextEdit;
    plain->setHtml(QStringLiteral("<p>Without a limit a <b>TextEdit</b> keeps <i>rich</i> text:</p>"
                                  "<table border=\"1\" cellpadding=\"3\"><tr><td>Channel</td><td>State</td></tr>"
                                  "<tr><td>1</td><td>Recording</td></tr></table>"));
    plain->setFixedHeight(90);
    grid->addWidget(new QLabel(QStringLiteral("TextEdit, no limit")), 0, 1);
    grid->addWidget(plain, 1, 1);

    auto* browser = new morvu::TextBrowser;
    browser->setHtml(QStringLiteral("<h4>Notice</h4><p>The recording of <b>channel 2</b> has stopped. "
                                    "The disk is full.</p><p>Free some space and start it again.</p>"
                                    "<p>This text scrolls with the toolkit's vertical bar.</p>"));
    browser->setFixedHeight(90);
    grid->addWidget(new QLabel(QStringLiteral("TextBrowser")), 0, 2);
    grid->addWidget(browser, 1, 2);
    return box;
}

// These static objects are constructed during static initialisation, normally before main()
// creates the application object. They are therefore given function pointers and not finished
// widgets, since Qt allows no QWidget before a QApplication exists.
static GalleryPageRegistrar toolButtons(2, QStringLiteral("Controls"), createToolButtonsSection, 30);
static GalleryPageRegistrar scrollBars(2, QStringLiteral("Controls"), createScrollBarsSection, 31);
static GalleryPageRegistrar textEdits(2, QStringLiteral("Controls"), createTextEditSection, 32);
