#pragma once

class QWidget;

namespace vh {

// Un-maximises the window, gives it `share` of the host's main window's
// width and height and centres it on that window; without a main window
// the suite's centring (nine tenths) applies.
void CentreFormOnMainAtShare(QWidget *form, double share);

}  // namespace vh
