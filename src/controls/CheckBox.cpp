#include "controls/CheckBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace morvu {

// ------------------------------------------------------------------ CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

CheckBox::~CheckBox() = default;

void CheckBox::setCustomToolTip(const QString& text)
{
    m_strCustomToolTip = text;
}

bool CheckBox::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && !m_strCustomToolTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), m_strCustomToolTip, this);
        return true;
    }
    return QCheckBox::event(e);
}

// ---------------------------------------------------------- CMiddleSwitchBox

CMiddleSwitchBox::CMiddleSwitchBox(QWidget* parent) : QCheckBox(parent) {}

CMiddleSwitchBox::CMiddleSwitchBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

CMiddleSwitchBox::~CMiddleSwitchBox() = default;

// --------------------------------------------------------------- CheckWidget

CheckWidget::BackWidget::BackWidget(QWidget* parent) : QWidget(parent) {}

CheckWidget::BackWidget::~BackWidget() = default;

void CheckWidget::BackWidget::paintEvent(QPaintEvent* e)
{
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QWidget::paintEvent(e);
}

CheckWidget::CheckWidget(QWidget* parent) : Widget(parent)
{
    // The form's object names are what host style sheets select on.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CheckWidget"));
    resize(400, 300);

    m_verticalLayout2 = new QVBoxLayout(this);
    m_verticalLayout2->setSpacing(0);
    m_verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_verticalLayout2->setContentsMargins(0, 0, 0, 0);

    m_borderLayout = new QVBoxLayout();
    m_borderLayout->setSpacing(6);
    m_borderLayout->setObjectName(QStringLiteral("m_borderLayout"));
    m_borderLayout->setContentsMargins(0, 0, 0, 0);

    m_borderWidget = new BackWidget(this);
    m_borderWidget->setObjectName(QStringLiteral("m_borderWidget"));

    m_backLayout = new QVBoxLayout(m_borderWidget);
    m_backLayout->setContentsMargins(0, 0, 0, 0);

    m_btnClick = new QToolButton(m_borderWidget);
    m_btnClick->setObjectName(QStringLiteral("m_btnClick"));
    m_btnClick->setCheckable(true);

    m_backLayout->addWidget(m_btnClick);
    m_borderLayout->addWidget(m_borderWidget);
    m_verticalLayout2->addLayout(m_borderLayout);

    setWindowTitle(QCoreApplication::translate("CheckWidget", "CheckWidget", nullptr));

    connect(m_btnClick, &QToolButton::clicked, this, &CheckWidget::clicked);
    connect(m_btnClick, &QToolButton::pressed, this, &CheckWidget::pressed);
    connect(m_btnClick, &QToolButton::released, this, &CheckWidget::released);
    // toggle() has no button signal to follow (a tool button only has the slot).
}

CheckWidget::~CheckWidget() = default;

bool CheckWidget::isChecked() const
{
    return m_btnClick->isChecked();
}

bool CheckWidget::isCheckable() const
{
    return m_btnClick->isCheckable();
}

void CheckWidget::setChecked(bool checked)
{
    m_btnClick->setChecked(checked);
}

void CheckWidget::setBackgroundImage(QImage image)
{
    m_borderWidget->m_background = QPixmap::fromImage(image);
}

void CheckWidget::resizeEvent(QResizeEvent* e)
{
    // The button always covers the whole widget.
    m_btnClick->setFixedSize(e->size());
    QWidget::resizeEvent(e);
}

// -------------------------------------------------------------------- Switch

Switch::Switch(QWidget* parent) : Widget(parent), m_bChecked(true)
{
    initUI();
    retranslateUi();
}

Switch::Switch(bool on, QWidget* parent) : Widget(parent), m_bChecked(on)
{
    initUI();
    retranslateUi();
    setSwitch(on);
}

Switch::~Switch()
{
    delete m_btnON;
    delete m_btnOFF;
    delete m_layout;
}

void Switch::initUI()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Switcher"));
    resize(150, 23);

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_btnON = new QPushButton(this);
    m_btnON->setObjectName(QStringLiteral("m_btnON"));
    m_btnON->setCheckable(true);
    m_btnON->setChecked(true);
    m_layout->addWidget(m_btnON);

    m_btnOFF = new QPushButton(this);
    m_btnOFF->setObjectName(QStringLiteral("m_btnOFF"));
    m_btnOFF->setCheckable(true);
    m_layout->addWidget(m_btnOFF);

    connect(m_btnON, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    connect(m_btnOFF, &QPushButton::toggled, this, &Switch::onBtnsToggled);
}

void Switch::retranslateUi()
{
    // Not translated: style sheets and hosts match these texts.
    m_btnON->setText(QStringLiteral("ON"));
    m_btnOFF->setText(QStringLiteral("OFF"));
}

bool Switch::isChecked() const
{
    return m_bChecked;
}

QString Switch::checked() const
{
    return m_bChecked ? QStringLiteral("ON") : QStringLiteral("OFF");
}

void Switch::setChecked(QString text)
{
    const bool on = text.toUpper() == QLatin1String("ON");
    if (on == m_bChecked)
        return;
    m_bChecked = on;
    Q_EMIT checkedChanged(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    Q_EMIT signalSwitch(on);
    if (on)
        Q_EMIT signalON();
    else
        Q_EMIT signalOFF();
}

void Switch::setSwitch(bool on)
{
    m_btnON->blockSignals(true);
    m_btnOFF->blockSignals(true);
    m_btnON->setChecked(on);
    m_btnOFF->setChecked(!on);
    m_btnON->blockSignals(false);
    m_btnOFF->blockSignals(false);

    setProperty("checked", on ? QStringLiteral("ON") : QStringLiteral("OFF"));

    // Property selectors are matched at polish time only.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_btnON), static_cast<QWidget*>(m_btnOFF)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    update();
}

void Switch::switchOn()
{
    setSwitch(true);
}

void Switch::switchOff()
{
    setSwitch(false);
}

void Switch::onBtnsToggled(bool)
{
    // Whichever side was clicked ends checked, also when it already was.
    if (sender() == m_btnON)
        setSwitch(true);
    else if (sender() == m_btnOFF)
        setSwitch(false);
}

void Switch::resizeEvent(QResizeEvent* e)
{
    m_btnON->setFixedHeight(e->size().height());
    m_btnOFF->setFixedHeight(e->size().height());
    QWidget::resizeEvent(e);
}

void Switch::setOnText(const QString& text)
{
    m_btnON->setText(text);
}

void Switch::setOffText(const QString& text)
{
    m_btnOFF->setText(text);
}

void Switch::setOnIcon(const QIcon& icon, int size)
{
    m_btnON->setIcon(icon);
    m_btnON->setIconSize(QSize(size, size));
}

void Switch::setOffIcon(const QIcon& icon, int size)
{
    m_btnOFF->setIcon(icon);
    m_btnOFF->setIconSize(QSize(size, size));
}

} // namespace morvu
