#include "controls/PathComboBox.h"

#include "controls/MultiStateLineEdit.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

namespace morvu {

namespace {

// Qt takes markup-like tips as rich text; a path is shown as typed, on one
// line. Ordinary paths stay as they are, so toolTip() gives them back.
QString literalToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</span>");
}

// The static QFileDialog functions run their dialog on the stack as the box's
// child: deleting the box meanwhile would destroy it under them. A heap dialog
// in a QPointer dies cleanly with the box. Returns the chosen paths, empty on
// cancel or when the box is gone (box is then null).
QStringList runDialog(QPointer<PathComboBox>& box, QFileDialog::FileMode mode, const QString& caption,
                      const QString& start, const QString& filter)
{
    QPointer<QFileDialog> dialog = new QFileDialog(box, caption, start, filter);
    dialog->setFileMode(mode);
    if (mode == QFileDialog::AnyFile)
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    const int result = dialog->exec();
    if (!box || !dialog)
        return QStringList();
    const QStringList chosen = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    delete dialog.data();
    return chosen;
}

} // namespace

PathComboBox::PathComboBox(QWidget* parent) : QComboBox(parent), m_eFileMode(QFileDialog::Directory)
{
    auto* edit = new MultiStateLineEdit(this);
    edit->setObjectName(QStringLiteral("PathComboBox_LineEdit"));
    setLineEdit(edit);
}

PathComboBox::~PathComboBox() = default;

void PathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
    setToolTip(literalToolTip(currentText()));
}

void PathComboBox::SetTitle(const QString& title)
{
    m_strTitle = title;
}

void PathComboBox::SetFilter(const QString& filter)
{
    m_strFilter = filter;
}

void PathComboBox::SetDirectory(const QString& directory)
{
    m_strDirectory = directory;
}

void PathComboBox::setErrorState(bool error)
{
    setObjectName(error ? QStringLiteral("pathComboBoxError") : QString());
    // Setting a style sheet, even an empty one, restyles the box, so rules on
    // the object name take effect or stop.
    setStyleSheet(QString());
}

void PathComboBox::showPopup()
{
    const QString start = currentText().isEmpty() ? m_strDirectory : currentText();
    emit signalCloseMenuWidget(false);
    QPointer<PathComboBox> self(this);

    switch (m_eFileMode) {
    case QFileDialog::AnyFile:
    case QFileDialog::ExistingFile: {
        const QStringList chosen = runDialog(self, m_eFileMode, m_strTitle, start, m_strFilter);
        if (!self)
            return;
        if (chosen.isEmpty())
            break;
        clear();
        addItem(chosen.first());
        setToolTip(literalToolTip(chosen.first()));
        break;
    }
    case QFileDialog::Directory: {
        if (m_strTitle.isEmpty())
            m_strTitle = tr("Select Directory");
        const QStringList chosen = runDialog(self, m_eFileMode, m_strTitle, start, QString());
        if (!self)
            return;
        if (chosen.isEmpty())
            break;
        QString path = QDir::fromNativeSeparators(chosen.first());
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        clear();
        addItem(path);
        setToolTip(literalToolTip(path));
        break;
    }
    case QFileDialog::ExistingFiles: {
        const QStringList chosen = runDialog(self, m_eFileMode, m_strTitle, start, m_strFilter);
        if (!self)
            return;
        if (chosen.isEmpty())
            break;
        clear();
        addItems(chosen);
        break;
    }
    default:
        break;
    }
    emit signalCloseMenuWidget(true);
}

void PathComboBox::mousePressEvent(QMouseEvent* e)
{
    // Only the arrow area opens the dialog. It is opened here rather than by
    // QComboBox's handler, which goes on with the box after showPopup returns:
    // the box may have been deleted while the dialog ran.
    e->accept();
    if (e->pos().x() >= width() - 23 && e->button() == Qt::LeftButton)
        showPopup();
}

void PathComboBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && lineEdit()) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

} // namespace morvu
