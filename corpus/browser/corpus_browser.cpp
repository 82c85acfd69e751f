#include "corpus/browser/corpus_browser.h"

#include <QDir>
#include <QMenuBar>
#include <QPointer>

#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/browser_window/browser_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

namespace browserline {
inline constexpr int HomeAddress = 70, Left = 327, Top = 328, Width = 329, Height = 330;
}
constexpr int kHtmlFileMode = 10;
constexpr int kLeastWidth = 8400, kLeastHeight = 6000;  // twips

void showBrowser(CorpusMainWindow &w, const QString &page, int anchor) {
  CorpusSettings &s = w.settings;
  BrowserState state;
  state.place = [&s, &w](QWidget &window) {
    restoreWindowPlacement(&window,
                           TwipsRect{int(s.number(browserline::Left)), int(s.number(browserline::Top)),
                                     int(s.number(browserline::Width)), int(s.number(browserline::Height))},
                           &w);
  };
  state.keepPlace = [&s](QWidget &window) {
    const TwipsRect place = placementOf(&window);
    s.set(browserline::Left, place.left);
    s.set(browserline::Top, place.top);
    s.set(browserline::Width, place.width);
    s.set(browserline::Height, place.height);
  };
  state.homeAddress = s.text(browserline::HomeAddress);
  QPointer<CorpusMainWindow> guard(&w);
  state.chooseFile = [guard]() -> QString {
    if (!guard) return {};
    const QString before = QDir::currentPath();
    guard->fileDialog.FileDialogMode = kHtmlFileMode;
    guard->fileDialog.FileDialogSaving = 0;
    guard->fileDialog.ChosenFile.clear();
    runFileDialogRequest(guard->fileDialog, guard->settings, guard);
    QDir::setCurrent(before);
    return guard->fileDialog.ChosenFile;
  };
  frmBrowser::showModal(state, page, anchor, &w);
  s.set(browserline::HomeAddress, state.homeAddress);
}

}  // namespace

void installBrowserWiring(CorpusMainWindow &window) {
  // Like the program's other secondary windows; Esc closes it through its
  // close handling, so the address and place are kept.
  QPointer<CorpusMainWindow> guard(&window);
  frmBrowser::setPreparer([guard](frmBrowser &browser) {
    SharedWindowKeys::install(&browser);
    // Its menus are in the program's menu font, as the main window's are.
    if (guard) browser.menuBar->setFont(menuFontOf(guard->settings, browser.menuBar->font()));
    // However it is dragged, the page keeps room for the tool bar.
    browser.setMinimumSize(twipsToPixels(kLeastWidth), twipsToPixels(kLeastHeight));
  });
  pageShower() = [guard](const QString &page, int anchor) {
    if (guard) showBrowser(*guard, page, anchor);
  };
  // "&Help text" (F1) and the context help both open the program's help page.
  for (const char *command : {"ContextHelp", "HelpText"})
    CorpusCommands::shared().provide(QString::fromLatin1(command), [] { showProgramPage(contextHelpPage()); });
  // The tool bar's context help: the part of the page on the main window.
  CorpusCommands::shared().provide(QStringLiteral("MainWindowHelp"),
                                   [] { showProgramPage(contextHelpPage(), kMainWindowHelpAnchor); });
}

}  // namespace vh::corpus
