#pragma once
// The suite's modules: parts built as <suite>/lib/<name>.so that a program
// loads the first time it needs them (QuickView's page view, the browser
// window's page, the sound window's player and decoder, the conversion's
// PDF text reader, the PDF protection of a text window's export), so that
// the libraries behind them (Qt WebEngine, Qt Multimedia, poppler, libqpdf
// with GnuTLS) are not loaded and bound at every start of a program that
// may never use them.  A module links Qt and the outside library it wraps,
// never the suite's static libraries: it holds no second copy of their code
// or state (the message service, the settings); what it needs of them it is
// handed when called.

#include <QString>
#include <functional>

namespace vh {

// The function `symbol` of module `name` ("vh_local_page"), loaded once
// from the suite's "lib" folder beside the programs' folders (for the
// build's tests and tools, build/suite/lib); nullptr, with the module's
// file and the reason in `why`, when it cannot be loaded.  A failed load is
// tried again the next time.  Safe from any thread: a module asked for by
// two threads at once is loaded once, the second waiting for the first.
QFunctionPointer suiteModuleFunction(const QString &name, const char *symbol, QString *why);

template <typename F>
F suiteModuleFunctionAs(const QString &name, const char *symbol, QString *why) {
  return reinterpret_cast<F>(suiteModuleFunction(name, symbol, why));
}

// Where module `name` is taken from instead of the suite's folder (tests
// that make it fail to load); empty restores the suite's.
void setSuiteModuleForTests(const QString &name, const QString &path);

// Called with the module's name just before its file is loaded, with the
// table held (tests that make a second thread arrive while a load is under
// way); an empty function ends it.
void setSuiteModuleLoadPauseForTests(std::function<void(const QString &name)> pause);

}  // namespace vh
