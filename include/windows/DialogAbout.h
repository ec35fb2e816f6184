#ifndef BRENQUIL_WINDOWS_DIALOGABOUT_H
#define BRENQUIL_WINDOWS_DIALOGABOUT_H

#include "brenquil_global.h"

#include <QColor>
#include <QPointer>
#include <QSplashScreen>
#include <QWidgetAction>

class QLabel;
class Ui_AboutClass;

namespace morvu {

class Widget;

// The application's about panel as a menu action: a fixed 312x154 panel with
// an icon, a name line, a version line ending in the library's build date,
// two bottom buttons between separators and a small corner button.
class BRENQUIL_EXPORT DialogAbout : public QWidgetAction
{
    Q_OBJECT
public:
    explicit DialogAbout(QObject* parent = nullptr);
    ~DialogAbout() override;

    void SetNameValue(const QString& name);
    void SetVersionValue(const QString& version);
    void SetBtn1Text(const QString& text);
    void SetBtn2Text(const QString& text);
    void setConerText(const QString& text);
    void setConerBtnVisible(bool visible);
    void setBottomBtnsVisible(bool visible);
    // The line above the buttons shows while at least one bottom button is
    // set visible, the divider between them only while both are (the
    // buttons' own setting counts, not whether the panel is on screen).
    void setBtn1Visible(bool visible);
    void setBtn2Visible(bool visible);

    QLabel* getIconLabel() const;
    Widget* getContentWidget() const;

Q_SIGNALS:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    virtual void focusOutEvent(QFocusEvent* event);
    void updateSeparators();

    // A menu showing the panel takes it as a child and may delete it first.
    QPointer<Widget> m_pAboutPanel;
    Ui_AboutClass* ui;
};

// A splash screen that draws a message and a version text in two fixed
// bands of its pixmap; a click does not hide it.
class BRENQUIL_EXPORT SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    explicit SplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    SplashScreen(QWidget* parent, const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~SplashScreen() override;

    void SetMessageInfo(const QString& message, Qt::Alignment alignment, const QColor& color);
    void SetVersionInfo(const QString& version);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    QString m_strMessage;
    QString m_strVersion;
    Qt::Alignment m_messageAlignment = Qt::AlignCenter;
    QColor m_messageColor = Qt::black;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_DIALOGABOUT_H
