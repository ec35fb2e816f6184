#ifndef BRENQUIL_TEST_MODELSCRIPT_H
#define BRENQUIL_TEST_MODELSCRIPT_H

// Scripted source changes shared by the combination model tests: a script is a
// list of steps ("ins A 0", "rmc T 1 0" …) replayed over named sources, and a
// dump turns a model's rows into text that can be compared with one built from
// the sources themselves.
#include <QAbstractItemModel>
#include <QMap>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>
#include <QStringListModel>

namespace BrenquilTest {

// The text of a level: "a,b[b.0,b.1],c" (column 0, children in brackets;
// "|x" adds column 1's text when it has one).
inline QString dumpLevel(const QAbstractItemModel* model, const QModelIndex& parent, int depth = 0)
{
    QStringList rows;
    const int n = model->rowCount(parent);
    for (int r = 0; r < n; ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        QString text = index.data().toString();
        const QModelIndex second = model->index(r, 1, parent);
        if (second.isValid() && second.data().isValid())
            text += QLatin1Char('|') + second.data().toString();
        if (depth < 8 && model->hasChildren(index))
            text += QLatin1Char('[') + dumpLevel(model, index, depth + 1) + QLatin1Char(']');
        rows << text;
    }
    return rows.join(QLatin1Char(','));
}

inline QString dumpSources(const QList<QAbstractItemModel*>& sources)
{
    QStringList parts;
    for (const QAbstractItemModel* source : sources) {
        const QString level = dumpLevel(source, QModelIndex());
        if (!level.isEmpty())
            parts << level;
    }
    return parts.join(QLatin1Char(','));
}

// A tree source of two columns: rows "t0" … with children "t0.0" ….
inline QStandardItemModel* makeTree(const QString& name, int rows, int children, QObject* parent = nullptr)
{
    auto* model = new QStandardItemModel(parent);
    model->setObjectName(name);
    model->setColumnCount(2);
    for (int r = 0; r < rows; ++r) {
        auto* item = new QStandardItem(QStringLiteral("%1%2").arg(name).arg(r));
        for (int c = 0; c < children; ++c)
            item->appendRow({new QStandardItem(QStringLiteral("%1%2.%3").arg(name).arg(r).arg(c)),
                             new QStandardItem(QStringLiteral("v%1").arg(c))});
        model->appendRow({item, new QStandardItem(QStringLiteral("w%1").arg(r))});
    }
    return model;
}

inline QStringListModel* makeList(const QString& name, int rows, QObject* parent = nullptr)
{
    QStringList texts;
    for (int r = 0; r < rows; ++r)
        texts << QStringLiteral("%1%2").arg(name).arg(r);
    auto* model = new QStringListModel(texts, parent);
    model->setObjectName(name);
    return model;
}

// Runs one step on the named sources. Returns false for a step that does not
// apply to that source (the caller skips it).
inline bool runSourceStep(const QStringList& step, QMap<QString, QPointer<QAbstractItemModel>>& sources, int& serial)
{
    const QString op = step.value(0);
    QAbstractItemModel* model = sources.value(step.value(1));
    if (!model)
        return false;
    auto* tree = qobject_cast<QStandardItemModel*>(model);
    auto* list = qobject_cast<QStringListModel*>(model);
    const int a = step.value(2).toInt();
    const int b = step.value(3).toInt();
    const QString fresh = QStringLiteral("n%1").arg(serial++);
    if (op == QLatin1String("ins")) {
        if (tree) {
            tree->insertRow(a, {new QStandardItem(fresh), new QStandardItem(QStringLiteral("x"))});
        } else if (!list || !list->insertRows(a, 1)) {
            return false;
        } else {
            list->setData(list->index(a), fresh);
        }
    } else if (op == QLatin1String("insc")) {
        if (!tree || !tree->item(a))
            return false;
        tree->item(a)->insertRow(qMin(b, tree->item(a)->rowCount()), {new QStandardItem(fresh), new QStandardItem});
    } else if (op == QLatin1String("rm")) {
        model->removeRows(a, qMax(b, 1));
    } else if (op == QLatin1String("rmc")) {
        if (!tree || !tree->item(a) || !tree->item(a)->rowCount())
            return false;
        tree->item(a)->removeRow(qMin(b, tree->item(a)->rowCount() - 1));
    } else if (op == QLatin1String("set")) {
        model->setData(model->index(a, 0), fresh);
    } else if (op == QLatin1String("setc")) {
        if (!tree || !tree->item(a) || !tree->item(a)->child(b))
            return false;
        tree->item(a)->child(b)->setText(fresh);
    } else if (op == QLatin1String("mv")) {
        if (!list)
            return false;
        list->moveRows(QModelIndex(), a, 1, QModelIndex(), b);
    } else if (op == QLatin1String("clear")) {
        if (tree)
            tree->clear();
        else if (list)
            list->setStringList({});
    } else if (op == QLatin1String("fill")) {
        for (int i = 0; i < a; ++i) {
            const QString text = QStringLiteral("f%1").arg(serial++);
            if (tree) {
                auto* item = new QStandardItem(text);
                // "fill T n bare" leaves the new rows without children.
                if (step.value(3) != QLatin1String("bare"))
                    item->appendRow(new QStandardItem(text + QStringLiteral(".0")));
                tree->appendRow(item);
            } else if (list) {
                list->insertRows(list->rowCount(), 1);
                list->setData(list->index(list->rowCount() - 1), text);
            }
        }
    } else if (op == QLatin1String("inscol")) {
        model->insertColumns(a, 1);
    } else if (op == QLatin1String("rmcol")) {
        model->removeColumns(a, 1);
    } else if (op == QLatin1String("sort")) {
        model->sort(0, Qt::DescendingOrder);
    } else {
        return false;
    }
    return true;
}

} // namespace BrenquilTest

#endif // BRENQUIL_TEST_MODELSCRIPT_H
