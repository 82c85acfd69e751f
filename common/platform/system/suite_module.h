#pragma once
// The suite's modules: parts built as <suite>/lib/<name>.so that a program
// loads the first time a window needs them (QuickView's page view, the
// browser window's page, the sound window's player), so that the Qt
// libraries behind them (Qt WebEngine, Qt Multimedia) are not loaded and
// bound at every start of a program that may never open that window.  A
// module links Qt alone, never the suite's static libraries: it holds no
// second copy of their code or state (the message service, the settings);
// what it needs of them it is handed when called.

#include <QString>

namespace vh {

// The function `symbol` of module `name` ("vh_local_page"), loaded once
// from the suite's "lib" folder beside the programs' folders (for the
// build's tests and tools, build/suite/lib); nullptr, with the module's
// file and the reason in `why`, when it cannot be loaded.  A failed load is
// tried again the next time.
QFunctionPointer suiteModuleFunction(const QString &name, const char *symbol, QString *why);

template <typename F>
F suiteModuleFunctionAs(const QString &name, const char *symbol, QString *why) {
  return reinterpret_cast<F>(suiteModuleFunction(name, symbol, why));
}

// Where module `name` is taken from instead of the suite's folder (tests
// that make it fail to load); empty restores the suite's.
void setSuiteModuleForTests(const QString &name, const QString &path);

}  // namespace vh
