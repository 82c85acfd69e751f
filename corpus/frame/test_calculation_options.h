#pragma once
// The tests of the windows whose menus open the plain calculator share its
// check and its clean-up.

#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/format_dialogs/calculation_window.h"
#include "corpus/frame/calculation_options.h"

namespace vh::corpus {

// Serves the program's calculation command; every showing is counted,
// checked to be the plain calculator (no numbers, nothing to hand back)
// and driven by `drive`, which closes it.
inline void servePlainCalculator(CorpusMainWindow &window, int &shown,
                                 std::function<void(frmCalcOptions &)> drive) {
  installCalculationOptions(window);
  frmCalcOptions::setRunner([&shown, drive = std::move(drive)](frmCalcOptions &calc) {
    ++shown;
    EXPECT_FALSE(calc.cmdTransferResult->isEnabled());
    EXPECT_EQ(calc.lstInput->count(), 0);
    drive(calc);
  });
}

inline void stopServingCalculator() {
  frmCalcOptions::setRunner({});
  frmCalcOptions::setPreparer({});
  frmCalcPercentages::setPreparer({});
}

}  // namespace vh::corpus
