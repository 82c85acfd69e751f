#pragma once
// Windows give their controls the names the program's code and tests know
// them by (cmdOk, txtFileName, ...), so a test finds a control by name.

#include <QLatin1String>

namespace vh {

template <class W>
W *objectNamed(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace vh
