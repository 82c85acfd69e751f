#pragma once
// The keys every secondary window of the corpus program answers (Esc
// closes; Ctrl+G storage area, Ctrl+E internal editor, Ctrl+J text tool,
// Ctrl+K word processor, Ctrl+M file manager, Alt+X explorer on the current
// folder, Alt+L directory lister, Alt+D desktop, Alt+W website list), the
// shared stop request of long loops, and the interrupt notice.

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/platform/system/keys.h"


namespace vh {
class TextControl;
}

namespace vh::corpus {

// --- The stop request of long operations ---
bool stopRequested();
void SetEscapePressed();  // Esc: StopRequested = True
void clearStopRequest();

// The seconds of the program's last completed search or list build,
// whichever window ran it (a stopped run leaves it as it was).
double &ElapsedSeconds();

// True while a search or a word list walks the texts; the file list's
// heading rule keeps still meanwhile.
bool searchInProgress();
class SearchInProgress {
 public:
  SearchInProgress();
  ~SearchInProgress();
  SearchInProgress(const SearchInProgress &) = delete;
  SearchInProgress &operator=(const SearchInProgress &) = delete;
};

enum class SharedWindowKey {
  None,
  Close,
  StorageArea,
  InternalEditor,
  TextTool,
  WordProcessor,
  FileManager,
  ExploreFolder,
  DirectoryLister,
  Desktop,
  WebsiteList
};

// The key's action; the modifiers must match exactly (Ctrl alone, Alt
// alone).  The date chooser and the window-size dialog have no Ctrl+E.
SharedWindowKey sharedWindowKeyOf(const KeyCode &key, bool withInternalEditor = true);
// The command a key runs through CorpusCommands ("" for None and Close).
QString sharedWindowKeyCommand(SharedWindowKey key);

// Runs the key in window; true when the key is consumed (every handled key
// but Esc, which closes the window and goes on).
bool handleSharedWindowKey(QWidget *window, const KeyCode &key, bool withInternalEditor = true);

// A window-level key preview: the window answers the shared keys whichever
// of its controls has the focus.  Owned by the window.
// Every shared key but Esc, for a window whose Esc is its own.
QList<SharedWindowKey> sharedWindowKeysButClose();

class SharedWindowKeys : public QObject {
 public:
  static SharedWindowKeys *install(QWidget *window, bool withInternalEditor = true);
  // Only these of the keys, for a window whose own commands hold the rest.
  static SharedWindowKeys *installOnly(QWidget *window, const QList<SharedWindowKey> &keys);
  // A key the window's own menu or a button shown at the moment holds (its
  // access key) is left to it while `held` says so.
  void leaveKeysWhen(std::function<bool(SharedWindowKey)> held) { held_ = std::move(held); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  SharedWindowKeys(QWidget *window, bool withInternalEditor);
  QPointer<QWidget> window_;
  bool withInternalEditor_ = true;
  QList<SharedWindowKey> only_;  // empty: all
  std::function<bool(SharedWindowKey)> held_;
};

// The character formats the program's rich-text windows (the internal
// editor, the storage area) switch by key: bold on Ctrl+Shift+B or Alt+B,
// underline on U, italic on I, strike-through on Ctrl+Shift+X.  True when
// the key was one of them.
bool toggleFormattingByKey(TextControl &text, int key, int shift);

// --- frmInterrupt ---

// Set by a long operation before it shows the notice: 1 word list,
// 2 lexical clustering, 3 concordance, anything else a search.
int &InterruptKind();
QString &InterruptFindsText();

// The notice's text for a kind, and whether the finds are shown.
QString interruptText(int kind);
bool interruptShowsFinds(int kind);

// The suite's notice (frmInterrupt) in the program's words: sets
// StopRequested, says what was stopped by InterruptKind (with the finds of
// a search), resets the kind, answers the shared window keys.
void showInterruptNotice(QWidget *parent = nullptr);

// The program's prompts: the suite's input box, answering the shared
// window keys.
void installProgramInputBox();
// The suite's clock and date chooser in the program's form: both answer the
// shared window keys (the date chooser without Ctrl+E), and the date
// chooser's way out reads "&Cancel".  So do the file window's small
// windows (copy and move, names, folders, dates, templates, the viewer
// program, the file name and the Unicode names), each with or without
// Ctrl+E as the program has it, and "Find file in list".
void installProgramSmallWindows();

}  // namespace vh::corpus
