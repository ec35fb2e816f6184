#ifndef BRENQUIL_WINDOWS_BASETITLE_H
#define BRENQUIL_WINDOWS_BASETITLE_H

#include "brenquil_global.h"
#include "windows/FancyTitle.h"

#include <QIcon>
#include <QString>

class QAbstractButton;
class Ui_BaseTitle;

namespace morvu {

// The title bar of the toolkit's dialogs: application button, title, a row for
// the host's buttons, then option, minimise, maximise and close. Clicks are only
// reported; the dialog decides what they do. The index order of the signals is
// part of the interface.
class BRENQUIL_EXPORT BaseTitle : public FancyTitle
{
    Q_OBJECT
    Q_PROPERTY(bool appButtonShow READ appButtonShow WRITE setAppButtonShow NOTIFY signalAppButtonShowChanged)
    Q_PROPERTY(
        bool optionButtonShow READ optionButtonShow WRITE setOptionButtonShow NOTIFY signalOptionButtonShowChanged)
    Q_PROPERTY(bool minButtonShow READ minButtonShow WRITE setMinButtonShow NOTIFY signalMinButtonShowChanged)
    Q_PROPERTY(bool maxButtonShow READ maxButtonShow WRITE setMaxButtonShow NOTIFY signalMaxButtonShowChanged)
    Q_PROPERTY(bool closeButtonShow READ closeButtonShow WRITE setCloseButtonShow NOTIFY signalCloseButtonShowChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY signalTitleChanged)

public:
    BaseTitle(bool app = true, bool option = true, bool min = true, bool max = true, bool close = true,
              QWidget* parent = nullptr);
    // Write BaseTitle(nullptr), not BaseTitle(0): 0 also converts to bool.
    explicit BaseTitle(QWidget* parent);
    ~BaseTitle() override;

    // True only while the button is visible (which needs the window shown) and
    // enabled.
    bool appButtonShow() const;
    bool optionButtonShow() const;
    bool minButtonShow() const;
    bool maxButtonShow() const;
    bool closeButtonShow() const;
    QString title() const;

Q_SIGNALS:
    void signalAppButtonShowChanged(bool showIt);
    void signalOptionButtonShowChanged(bool showIt);
    void signalMinButtonShowChanged(bool showIt);
    void signalMaxButtonShowChanged(bool showIt);
    void signalCloseButtonShowChanged(bool showIt);
    void signalTitleChanged(QString title);
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

public Q_SLOTS:
    // Each setter shows and enables (or hides and disables) its button and
    // emits its signal every time, also when nothing changed.
    void setAppButtonShow(bool showIt);
    void setOptionButtonShow(bool showIt);
    void setMinButtonShow(bool showIt);
    void setMaxButtonShow(bool showIt);
    void setCloseButtonShow(bool showIt);
    // Appends btn left of the option button; the title bar becomes its parent.
    void addCustomButton(QAbstractButton* btn);
    // The label renders rich text: escape outside text before passing it.
    void setTitle(const QString& title);
    void setTitleIcon(const QIcon& icon);

private:
    Ui_BaseTitle* ui;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_BASETITLE_H
