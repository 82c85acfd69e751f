#include "common/platform/documents/symbol_fonts.h"

namespace vh {

char32_t wingdingsCharacter(unsigned char code) {
  switch (code) {
    case 0x21: return 0x270F;   // pencil
    case 0x24: return 0x1F453;  // spectacles
    case 0x26: return 0x1F56E;  // open book
    case 0x28: return 0x260E;   // telephone
    case 0x2A: return 0x2709;   // envelope
    case 0x2B: return 0x1F583;  // stamped envelope
    case 0x2D: return 0x1F58E;  // left writing hand
    case 0x30: return 0x1F4C1;  // folder
    case 0x31: return 0x1F4C2;  // open folder
    case 0x32: return 0x1F4C4;  // page
    case 0x33: return 0x1F5CF;  // document
    case 0x34: return 0x1F5D0;  // pages
    case 0x35: return 0x1F5C4;  // file cabinet
    case 0x36: return 0x231B;   // hourglass
    case 0x37: return 0x2328;   // keyboard
    case 0x38: return 0x1F5B0;  // mouse
    case 0x3A: return 0x1F5B3;  // computer
    case 0x3B: return 0x1F5B4;  // hard disk
    case 0x3C: return 0x1F5AB;  // floppy disk
    case 0x3F: return 0x2707;   // tape drive
    case 0x40: return 0x270D;   // writing hand
    case 0x45: return 0x261C;   // index pointing left
    case 0x46: return 0x261E;   // index pointing right
    case 0x4A: return 0x263A;   // smiling face
    case 0x4B: return 0x1F610;  // neutral face
    case 0x4C: return 0x2639;   // frowning face
    case 0x55: return 0x271E;   // shadowed cross
    case 0x6C: return 0x25CF;   // black circle
    case 0x6D: return 0x274D;   // shadowed circle
    case 0x6E: return 0x25A0;   // black square
    case 0x6F: return 0x25A1;   // white square
    case 0x71: return 0x2751;   // shadowed squares
    case 0x72: return 0x2752;
    case 0x73: return 0x2B27;   // lozenges and diamonds
    case 0x74: return 0x29EB;
    case 0x75: return 0x25C6;
    case 0x76: return 0x2756;
    case 0x77: return 0x2B25;
    case 0x7A: return 0x2318;   // place of interest
    case 0xA1: return 0x25CB;   // white circle
    case 0xA7: return 0x25AA;   // small black square
    case 0xA8: return 0x25FB;   // white square
    case 0xC4: return 0x2BB1;   // ribbon arrows
    case 0xC7: return 0x2BB4;
    case 0xD8: return 0x27A2;   // arrowhead
    case 0xDF: return 0x1F850;  // wide-headed arrows
    case 0xE0: return 0x1F852;
    case 0xE1: return 0x1F851;
    case 0xE2: return 0x1F853;
    case 0xE3: return 0x1F854;
    case 0xE4: return 0x1F855;
    case 0xE5: return 0x1F857;
    case 0xE6: return 0x1F856;
    case 0xEF: return 0x21E6;   // white arrows
    case 0xF0: return 0x21E8;
    case 0xF1: return 0x21E7;
    case 0xF2: return 0x21E9;
    case 0xFB: return 0x2717;   // ballot x
    case 0xFC: return 0x2713;   // check mark
    case 0xFD: return 0x2612;   // box with x
    case 0xFE: return 0x2611;   // box with check
    default: return 0;
  }
}

}  // namespace vh
