// A host outside the source tree: includes the umbrella header and uses the
// library through its installed package.
#include <Brenquil/Brenquil.h>

#include <QApplication>
#include <QTextCodec>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    morvu::Widget panel;
    panel.resize(40, 30);
    morvu::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    const QByteArray bytes = morvu::ConvertFromUnicode(QStringLiteral("\u00e9"));
    const morvu::GUIToolkEvent event(morvu::GUIToolkEvent::Checked);
    if (bytes != QByteArray("\xc3\xa9") || event.type() != QEvent::User || event.GetStateType() != 1) {
        std::puts("consumer: unexpected result");
        return 1;
    }
    static_assert(BRENQUIL_VERSION
                      == QT_VERSION_CHECK(BRENQUIL_VERSION_MAJOR, BRENQUIL_VERSION_MINOR, BRENQUIL_VERSION_PATCH),
                  "BRENQUIL_VERSION is built as QT_VERSION_CHECK builds it");
    std::printf("consumer: ok, Brenquil %s (0x%06x)\n", BRENQUIL_VERSION_STRING, unsigned(BRENQUIL_VERSION));
    return 0;
}
