#ifndef BRENQUIL_TESTS_CUSTOMLAYOUTFILEGUARD_H
#define BRENQUIL_TESTS_CUSTOMLAYOUTFILEGUARD_H

#include "core/CommonFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Puts the custom-layout file beside the binary back as it was (content or
// absence), also when a check fails. Tests using it take the CTest resource
// lock "custom_layout_file".
struct CustomLayoutFileGuard
{
    CustomLayoutFileGuard()
        : path(morvu::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"))),
          existed(QFile::exists(path))
    {
        QFile f(path);
        if (existed && f.open(QIODevice::ReadOnly))
            content = f.readAll();
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    ~CustomLayoutFileGuard()
    {
        QFile::remove(path);
        if (!existed)
            return;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
    }
    void write(const QByteArray& bytes) const
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    QByteArray read() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString path;
    bool existed;
    QByteArray content;
};

#endif // BRENQUIL_TESTS_CUSTOMLAYOUTFILEGUARD_H
