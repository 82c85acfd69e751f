#pragma once
// The picture characters of the Wingdings font as the Unicode characters
// they show.  The rich-text reader takes them for text set in Wingdings,
// and the shapes window inserts them, so both show a shape alike.

namespace vh {

// The character that Wingdings shows at the byte, 0 for a byte without one
// here (the reader then keeps the code page's character).
char32_t wingdingsCharacter(unsigned char code);

}  // namespace vh
