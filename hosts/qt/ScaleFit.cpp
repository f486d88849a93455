/*
 * Tries factors downward on the window itself, setting each one before asking for the client size
 * it gives.
 */
#include "ScaleFit.h"

#include "components/HostWindow.h"

namespace qthost {

int LargestFittingFactor(components::HostWindow& window, int wanted, components::Size available,
                         double devicePixelsPerUnit) {
    window.SetScreen(devicePixelsPerUnit, devicePixelsPerUnit);
    int factor = wanted;
    for (; factor > 1; --factor) {
        window.SetFixedFactor(factor);
        const components::Size client = window.ClientSizeForPanel();
        if (client.width <= available.width && client.height <= available.height)
            break;
    }
    // The loop never sets 1 or a smaller wanted value, so it is set here.
    window.SetFixedFactor(factor);
    return factor;
}

} // namespace qthost
