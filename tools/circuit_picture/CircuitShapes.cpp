#include "CircuitShapes.h"

namespace circuit {

namespace {

using drawing::clBlack;
using drawing::clSilver;

const Fill kCircuitFills[] = {
    // Channel block: a 3-pixel black outline round the yellow n-type channel.
    {clBlack, 181, 422, 40, 167},
    {kChannelYellow, 184, 419, 43, 164},
    // Upper depletion layer, its two lower corners rounded off by one and two pixels.
    {clSilver, 229, 372, 43, 70},
    {clSilver, 230, 371, 71, 71},
    {clSilver, 231, 370, 72, 72},
    // Lower depletion layer, the mirror image (row y of the upper layer becomes row 207 - y).
    {clSilver, 229, 372, 137, 164},
    {clSilver, 230, 371, 136, 136},
    {clSilver, 231, 370, 135, 135},
    // Upper gate region: teal p-type, outlined on three sides; its top edge is the block's outline.
    {clBlack, 235, 366, 43, 66},
    {kGateTeal, 238, 363, 43, 63},
    // Lower gate region.
    {clBlack, 235, 366, 141, 164},
    {kGateTeal, 238, 363, 144, 164},
    // Gate contacts: bars of four rows with cut corners on the block's top and bottom outline.
    {clBlack, 257, 344, 37, 38},
    {clBlack, 258, 343, 36, 36},
    {clBlack, 258, 343, 39, 39},
    {clBlack, 257, 344, 169, 170},
    {clBlack, 258, 343, 168, 168},
    {clBlack, 258, 343, 171, 171},
    // Source and drain contacts: bars four columns wide with pointed ends, centred on row 103.
    {clBlack, 177, 180, 89, 117},
    {clBlack, 178, 179, 88, 88},
    {clBlack, 178, 179, 118, 118},
    {clBlack, 423, 426, 89, 117},
    {clBlack, 424, 425, 88, 88},
    {clBlack, 424, 425, 118, 118},
    // Gate loop, wires 3 pixels wide joining the two gates.
    {clBlack, 45, 303, 13, 15},
    {clBlack, 45, 47, 13, 194},
    {clBlack, 45, 303, 192, 194},
    {clBlack, 301, 303, 16, 35},
    {clBlack, 301, 303, 172, 191},
    // Gate-source branch, broken between the U_GS battery's plates, and its two junction dots.
    {clBlack, 45, 99, 102, 104},
    {clBlack, 106, 176, 102, 104},
    {clBlack, 44, 48, 101, 105},
    {clBlack, 148, 152, 101, 105},
    // Source lead down to the bottom wire.
    {clBlack, 149, 151, 105, 259},
    // Bottom wire, broken between the U_DS battery's plates.
    {clBlack, 149, 298, 257, 259},
    {clBlack, 305, 445, 257, 259},
    // Drain lead: its corner pixel (445, 102) stays white; down into the meter and on from it.
    {clBlack, 427, 444, 102, 102},
    {clBlack, 427, 445, 103, 104},
    {clBlack, 443, 445, 105, 183},
    {clBlack, 443, 445, 236, 256},
};

// The U_GS battery: short thick plate (negative) left, long thin plate (positive) right, facing the source.
const Fill kBatteryPlates[] = {
    {clBlack, 96, 99, 96, 110},   {clBlack, 97, 98, 95, 95},   {clBlack, 97, 98, 111, 111},
    {clBlack, 106, 108, 85, 121}, {clBlack, 107, 107, 84, 84}, {clBlack, 107, 107, 122, 122},
};

const Fill kBatteryPlusSign[] = {
    {clBlack, 113, 114, 112, 117},
    {clBlack, 111, 116, 114, 115},
};

// The arrow's upper shaft and head, ending in the tip (119, 86): an adjustable source.
const RowRuns kBatteryArrowHead[] = {
    {86, 86, {{119, 119}}},
    {87, 87, {{117, 119}}},
    {88, 88, {{115, 118}}},
    {89, 89, {{113, 118}}},
    {90, 90, {{112, 113}, {115, 117}}},
    {91, 91, {{114, 117}}},
    {92, 92, {{113, 114}, {116, 116}}},
    {93, 93, {{112, 113}, {116, 116}}},
    {94, 94, {{111, 112}}},
    {95, 95, {{110, 111}}},
    {96, 96, {{109, 110}}},
    {97, 97, {{109, 109}}},
};

// An upright oval ring two pixels thick within columns 421-466, rows 184-235.
const RowRuns kMeterRingUpperHalf[] = {
    {184, 184, {{437, 450}}},
    {185, 185, {{435, 452}}},
    {186, 186, {{433, 437}, {450, 454}}},
    {187, 187, {{432, 435}, {452, 455}}},
    {188, 188, {{431, 433}, {454, 456}}},
    {189, 189, {{429, 432}, {455, 458}}},
    {190, 190, {{428, 431}, {456, 459}}},
    {191, 191, {{427, 429}, {458, 460}}},
    {192, 192, {{426, 428}, {459, 461}}},
    {193, 193, {{426, 427}, {460, 461}}},
    {194, 195, {{425, 426}, {461, 462}}},
    {196, 196, {{424, 425}, {462, 463}}},
    {197, 198, {{423, 425}, {462, 464}}},
    {199, 199, {{423, 424}, {463, 464}}},
    {200, 204, {{422, 423}, {464, 465}}},
    {205, 209, {{421, 422}, {465, 466}}},
};

const RowRuns kMeterRingRowException{222, 222, {{424, 425}, {462, 463}}};

// An arc from the lower left up to a flat top (row 200) and down to the lower right, crossed by seven ticks.
const RowRuns kMeterScale[] = {
    {198, 198, {{435, 435}, {443, 443}, {451, 451}}},
    {199, 199, {{435, 435}, {443, 443}, {450, 450}}},
    {200, 200, {{430, 430}, {436, 447}, {450, 450}, {456, 456}}},
    {201, 201, {{430, 430}, {433, 436}, {443, 443}, {448, 452}, {456, 456}}},
    {202, 202, {{431, 432}, {437, 437}, {449, 449}, {453, 455}}},
    {203, 203, {{425, 425}, {429, 431}, {455, 458}, {461, 461}}},
    {204, 204, {{426, 428}, {431, 431}, {459, 460}}},
    {205, 205, {{425, 427}, {460, 461}}},
    {206, 206, {{427, 428}, {459, 459}}},
};

} // namespace

std::span<const Fill> circuitFills() {
    return kCircuitFills;
}
std::span<const Fill> batteryPlates() {
    return kBatteryPlates;
}
std::span<const Fill> batteryPlusSign() {
    return kBatteryPlusSign;
}
std::span<const RowRuns> batteryArrowHead() {
    return kBatteryArrowHead;
}
std::span<const RowRuns> meterRingUpperHalf() {
    return kMeterRingUpperHalf;
}
const RowRuns& meterRingRowException() {
    return kMeterRingRowException;
}
std::span<const RowRuns> meterScale() {
    return kMeterScale;
}

} // namespace circuit
