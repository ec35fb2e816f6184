/*
 * Runs a window's title bar: a title text, five standard buttons and a row for custom ones. The
 * bar does not act on the window itself; clicks on the standard buttons go out as signals. The
 * getters and setters for the standard buttons work through shown() and apply(), which treat
 * visible and enabled as one state. The setters emit their change signal on each call, even when
 * the value is the same.
 */
#include "windows/BaseTitle.h"
#include "brenquil_logging_p.h"

#include "ui_BaseTitle.h"

#include <QDebug>

namespace morvu {

namespace {
// isVisible() is also false while a parent is hidden, so before the window is shown this answers
// false even for a button that is switched on.
bool shown(const QWidget* button)
{
    return button->isVisible() && button->isEnabled();
}

void apply(QWidget* button, bool showIt)
{
    button->setVisible(showIt);
    button->setEnabled(showIt);
}
} // namespace

BaseTitle::BaseTitle(bool app, bool option, bool min, bool max, bool close, QWidget* parent)
    : FancyTitle(parent),
      ui(new Ui_BaseTitle)
{
    // Creates the buttons, so it has to come before the first use of ui->btn pointers below.
    ui->setupUi(this);
    // The starting states go straight through apply(), as nothing can be connected to the change
    // signals yet.
    apply(ui->btnApp, app);
    apply(ui->btnOption, option);
    apply(ui->btnMin, min);
    apply(ui->btnMax, max);
    apply(ui->btnClose, close);
    connect(ui->btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(ui->btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(ui->btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(ui->btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(ui->btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

BaseTitle::BaseTitle(QWidget* parent) : BaseTitle(true, true, true, true, true, parent) {}

BaseTitle::~BaseTitle()
{
    // The buttons themselves go with the title bar as its children.
    while (QLayoutItem* item = ui->m_hlayoutCustomButtons->takeAt(0))
        delete item;
    // Frees the struct of pointers, not the widgets, and comes last because the loop above still
    // reads it.
    delete ui;
}

bool BaseTitle::appButtonShow() const
{
    return shown(ui->btnApp);
}
bool BaseTitle::optionButtonShow() const
{
    return shown(ui->btnOption);
}
bool BaseTitle::minButtonShow() const
{
    return shown(ui->btnMin);
}
bool BaseTitle::maxButtonShow() const
{
    return shown(ui->btnMax);
}
bool BaseTitle::closeButtonShow() const
{
    return shown(ui->btnClose);
}

QString BaseTitle::title() const
{
    return ui->labelTitle->text();
}

void BaseTitle::setAppButtonShow(bool showIt)
{
    apply(ui->btnApp, showIt);
    Q_EMIT signalAppButtonShowChanged(showIt);
}

void BaseTitle::setOptionButtonShow(bool showIt)
{
    apply(ui->btnOption, showIt);
    Q_EMIT signalOptionButtonShowChanged(showIt);
}

void BaseTitle::setMinButtonShow(bool showIt)
{
    apply(ui->btnMin, showIt);
    Q_EMIT signalMinButtonShowChanged(showIt);
}

void BaseTitle::setMaxButtonShow(bool showIt)
{
    apply(ui->btnMax, showIt);
    Q_EMIT signalMaxButtonShowChanged(showIt);
}

void BaseTitle::setCloseButtonShow(bool showIt)
{
    apply(ui->btnClose, showIt);
    Q_EMIT signalCloseButtonShowChanged(showIt);
}

void BaseTitle::addCustomButton(QAbstractButton* btn)
{
    if (!btn) {
        qCDebug(lcWindows) << "BaseTitle::addCustomButton: null button ignored";
        return;
    }
    // The layout gives the button a parent inside the bar, which deletes it from then on. Its
    // clicks are not connected here; that is left to the caller.
    ui->m_hlayoutCustomButtons->addWidget(btn);
}

void BaseTitle::setTitle(const QString& title)
{
    ui->labelTitle->setText(title);
    Q_EMIT signalTitleChanged(title);
}

void BaseTitle::setTitleIcon(const QIcon& icon)
{
    // The icon belongs to the app button, so it disappears when that button is hidden.
    ui->btnApp->setIcon(icon);
}

} // namespace morvu
