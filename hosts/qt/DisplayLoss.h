#pragma once

#include <QtGlobal>

namespace qthost {

// Watches for the end of the connection to the X server (the server stopped or its machine went away). Qt
// then warns in its own words and ends the program with status 1; while a watch lives, that ending says it
// in the program's one line instead: "jfet: the connection to the display was lost". On any other platform,
// and while the connection holds, Qt's messages go where they went before.
class DisplayLoss {
  public:
    DisplayLoss();
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

} // namespace qthost
