#ifndef BRENQUIL_CONTROLS_RADIOBUTTON_H
#define BRENQUIL_CONTROLS_RADIOBUTTON_H

#include "brenquil_global.h"

#include <QFrame>
#include <QRadioButton>
#include <QString>

QT_BEGIN_NAMESPACE
class QEvent;
class QHBoxLayout;
class QValidator;
QT_END_NAMESPACE

namespace morvu {

class Label;
class ValidateLineEdit;

// A QRadioButton of its own type, for style sheets.
class BRENQUIL_EXPORT RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);
    ~RadioButton() override;
};

// One named choice in a row: a radio button, a validating line edit and a
// label carrying the same text, of which the owner shows one. A click on the
// radio button or focus in the edit emits SignalSelected(id); the owner
// answers with SetSelected on each of its rows (IsSelected stays false until
// then). Return, Enter or Select in the edit commits its text.
//
// SetText puts the text into all three children: the edit refuses characters
// it forbids (with its warning) while the label and the radio button still
// show them. The text is shown literally: the label takes no markup and the
// radio button makes no shortcut of "&".
class BRENQUIL_EXPORT RadioEditComb : public QFrame
{
    Q_OBJECT
public:
    enum ShowOption { ShowAll = 0, ShowRadio = 1, ShowEdit = 2, ShowLabel = 3 };

    explicit RadioEditComb(QWidget* parent = nullptr);
    explicit RadioEditComb(const QString& text, QWidget* parent = nullptr);
    ~RadioEditComb() override;

    // Shows one child at the row's width less 10 px; ShowAll and the current
    // option are ignored.
    void SetShowOption(ShowOption option);
    void SetText(const QString& text);
    QString GetText() const;
    void SetId(int id);
    int GetId() const;
    // restyle: object name "SelectRadioEditComb" or "RadioEditComb", polished.
    void SetSelected(bool selected, bool restyle);
    bool IsSelected() const;
    void SetFocus();
    void SetValidator(const QValidator* validator);
    const QValidator* Validator() const;
    // The toolkit tool tip at the edit's top-left corner.
    void ShowTooltip(const QString& text);

Q_SIGNALS:
    void SignalSelected(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private Q_SLOTS:
    void OnSetSelected();
    void OnSetText(QString text);

private:
    void BuildRow();

    ShowOption m_eShowOption = ShowAll;
    QHBoxLayout* m_pLayout = nullptr;
    RadioButton* m_pRadioButton = nullptr;
    ValidateLineEdit* m_pLineEdit = nullptr;
    Label* m_pLabel = nullptr;
    QString m_strText;
    int m_nId = -1;
    bool m_bSelected = false;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_RADIOBUTTON_H
