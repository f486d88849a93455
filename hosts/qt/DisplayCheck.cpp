#include "DisplayCheck.h"

#include "desktop/About.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace qthost {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// Qt's message handler is one plain function for the whole process, so what it holds lives here.
std::vector<HeldMessage> heldMessages;

// Warnings that come with starting any platform plugin and never say why there is no display: a missing
// runtime folder (eglfs and linuxfb warn of it before their own fault).
bool isBesideThePoint(const HeldMessage& message) {
    return message.text.startsWith(QLatin1String("QStandardPaths:"));
}

// The reason Qt gave: its first warning on the display (such as "could not connect to display :1"), else the
// fatal message's first line (eglfs says only "Could not find DRM device!").
QString reason(const QString& fatal) {
    for (const HeldMessage& message : heldMessages)
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) && !isBesideThePoint(message))
            return message.text.trimmed();
    return fatal.section('\n', 0, 0).trimmed();
}

void sayNoDisplay(const QString& fatal) {
    std::fprintf(stderr, "%s: cannot open the window, no usable display: %s\n", about::kProgramName,
                 qUtf8Printable(reason(fatal)));
    std::fflush(stderr);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    sayNoDisplay(text);
    ::_exit(DisplayCheck::kNoDisplayStatus); // Qt would abort after a fatal message; nothing is left to save
}

} // namespace

DisplayCheck::DisplayCheck() : m_previous(qInstallMessageHandler(holdMessage)) {}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::releaseOnScreen() {
    if (QGuiApplication::screens().isEmpty())
        holdMessage(QtFatalMsg, QMessageLogContext(), QStringLiteral("no screens available"));
    release();
}

void DisplayCheck::release() {
    if (m_previous == nullptr)
        return;
    qInstallMessageHandler(m_previous);
    std::vector<HeldMessage> messages;
    messages.swap(heldMessages);
    for (const HeldMessage& message : messages) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         category.isEmpty() ? "default" : category.constData());
        m_previous(message.type, context, message.text);
    }
    m_previous = nullptr;
}

} // namespace qthost
