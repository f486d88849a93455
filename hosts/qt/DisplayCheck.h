#pragma once

#include <QtGlobal>

namespace qthost {

// Guards the making of the application object. Without a usable display (none set, one that cannot be
// reached, a platform plugin that cannot load) Qt warns and then raises a fatal message, on which it would
// abort. While a guard lives, Qt's messages are held back, and a fatal one ends the program with one line on
// the standard error and exit status 1. Release() hands the held messages on as Qt would have shown them.
// Some platforms (linuxfb without its framebuffer) start without a fatal message but with no screen, and Qt
// would abort on the first window: releaseOnScreen() says so in the same one line instead.
class DisplayCheck {
  public:
    static constexpr int kNoDisplayStatus = 1;

    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application object is made: from here on Qt's messages go where they went before.
    void release();
    // The application object is made: release() when it has a screen; otherwise the program ends as on a
    // fatal message, with the one line (which names the held messages' cause) and exit status 1.
    void releaseOnScreen();

  private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace qthost
