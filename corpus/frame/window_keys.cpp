#include "corpus/frame/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/find_string_in_list.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "common/core/date_stamp_window.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/input_box.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

namespace {
bool &stopFlag() {
  static bool flag = false;
  return flag;
}
}  // namespace

bool stopRequested() { return stopFlag(); }
void SetEscapePressed() { stopFlag() = true; }

namespace {
int &searchesRunning() {
  static int n = 0;
  return n;
}
}  // namespace
bool searchInProgress() { return searchesRunning() > 0; }
SearchInProgress::SearchInProgress() { ++searchesRunning(); }
SearchInProgress::~SearchInProgress() { --searchesRunning(); }
void clearStopRequest() { stopFlag() = false; }

double &ElapsedSeconds() {
  static double seconds = 0;
  return seconds;
}

SharedWindowKey sharedWindowKeyOf(const KeyCode &k, bool withInternalEditor) {
  if (k.key == vk::Escape && k.shift == 0) return SharedWindowKey::Close;
  if (k.shift == shift::Ctrl) {
    switch (k.key) {
      case 'G': return SharedWindowKey::StorageArea;
      case 'E': return withInternalEditor ? SharedWindowKey::InternalEditor : SharedWindowKey::None;
      case 'J': return SharedWindowKey::TextTool;
      case 'K': return SharedWindowKey::WordProcessor;
      case 'M': return SharedWindowKey::FileManager;
      default: return SharedWindowKey::None;
    }
  }
  if (k.shift == shift::Alt) {
    switch (k.key) {
      case 'X': return SharedWindowKey::ExploreFolder;
      case 'L': return SharedWindowKey::DirectoryLister;
      case 'D': return SharedWindowKey::Desktop;
      case 'W': return SharedWindowKey::WebsiteList;
      default: return SharedWindowKey::None;
    }
  }
  return SharedWindowKey::None;
}

QString sharedWindowKeyCommand(SharedWindowKey key) {
  switch (key) {
    case SharedWindowKey::StorageArea: return QStringLiteral("StorageArea");
    case SharedWindowKey::InternalEditor: return QStringLiteral("InternalEditor");
    case SharedWindowKey::TextTool: return QStringLiteral("RunTextEditor");
    case SharedWindowKey::WordProcessor: return QStringLiteral("RunWordProcessor");
    case SharedWindowKey::FileManager: return QStringLiteral("RunFileManager");
    case SharedWindowKey::ExploreFolder: return QStringLiteral("ExploreCurrentFolder");
    case SharedWindowKey::DirectoryLister: return QStringLiteral("DirectoryLister");
    case SharedWindowKey::Desktop: return QStringLiteral("ToggleDesktop");
    case SharedWindowKey::WebsiteList: return QStringLiteral("WebsiteList");
    case SharedWindowKey::None:
    case SharedWindowKey::Close: break;
  }
  return QString();
}

bool handleSharedWindowKey(QWidget *window, const KeyCode &key, bool withInternalEditor) {
  const SharedWindowKey action = sharedWindowKeyOf(key, withInternalEditor);
  if (action == SharedWindowKey::None) return false;
  if (action == SharedWindowKey::Close) {
    if (window) window->close();
    return false;
  }
  CorpusCommands::shared().run(sharedWindowKeyCommand(action));
  return true;
}

QList<SharedWindowKey> sharedWindowKeysButClose() {
  return {SharedWindowKey::StorageArea,     SharedWindowKey::InternalEditor, SharedWindowKey::TextTool,
          SharedWindowKey::WordProcessor,   SharedWindowKey::FileManager,    SharedWindowKey::ExploreFolder,
          SharedWindowKey::DirectoryLister, SharedWindowKey::Desktop,        SharedWindowKey::WebsiteList};
}

SharedWindowKeys::SharedWindowKeys(QWidget *window, bool withInternalEditor)
    : QObject(window), window_(window), withInternalEditor_(withInternalEditor) {
  qApp->installEventFilter(this);
}

SharedWindowKeys *SharedWindowKeys::install(QWidget *window, bool withInternalEditor) {
  return new SharedWindowKeys(window, withInternalEditor);
}

SharedWindowKeys *SharedWindowKeys::installOnly(QWidget *window, const QList<SharedWindowKey> &keys) {
  auto *filter = new SharedWindowKeys(window, keys.contains(SharedWindowKey::InternalEditor));
  filter->only_ = keys;
  return filter;
}

bool SharedWindowKeys::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || !window_ || (w != window_ && !window_->isAncestorOf(w))) return false;
  auto *key = static_cast<QKeyEvent *>(event);
  const KeyCode code = keyCodeOf(*key);
  const SharedWindowKey action = sharedWindowKeyOf(code, withInternalEditor_);
  if (action == SharedWindowKey::None || (!only_.isEmpty() && !only_.contains(action))) return false;
  if (held_ && held_(action)) return false;
  // A key the focus widget leaves goes on to each of its parents in turn,
  // and each delivery passes this filter: Esc closes once, where the key
  // first arrives, so that a window asking before it closes asks once.
  if (action == SharedWindowKey::Close) {
    const QWidget *first = QApplication::focusWidget();
    if (first && window_->isAncestorOf(first) ? w != first : w != window_) return false;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    // Claim the key so that it comes here as a key press before any
    // control's own shortcut takes it.
    if (action == SharedWindowKey::Close) return false;
    event->accept();
    return true;
  }
  return handleSharedWindowKey(window_, code, withInternalEditor_);
}

bool toggleFormattingByKey(TextControl &text, int key, int shiftSum) {
  using namespace vh::shift;
  const bool ctrlShift = shiftSum == (Ctrl | Shift), alt = shiftSum == Alt;
  const auto flip = [](int value) { return value == 1 ? 0 : 1; };
  if ((ctrlShift || alt) && key == 'B')
    text.setFontBold(flip(text.fontBold()));
  else if ((ctrlShift || alt) && key == 'U')
    text.setFontUnderline(flip(text.fontUnderline()));
  else if ((ctrlShift || alt) && key == 'I')
    text.setFontItalic(flip(text.fontItalic()));
  else if (ctrlShift && key == 'X')
    text.setFontStrikethru(flip(text.fontStrikethru()));
  else
    return false;
  return true;
}

void installProgramSmallWindows() {
  frmShowTimer::setPreparer([](frmShowTimer &clock) { SharedWindowKeys::install(&clock); });
  // "Set your browser" and "Set your program".
  frmProgramPath::setPreparer([](frmProgramPath &window) { SharedWindowKeys::install(&window); });
  frmOpenFileWith::setPreparer([](frmOpenFileWith &window) { SharedWindowKeys::install(&window); });
  // "Find file in list" of the file window and the word-list windows.
  frmFindStingInList::setPreparer([](frmFindStingInList &window) { SharedWindowKeys::install(&window); });
  // The field list and the link window answer the program's keys; Esc is
  // their own (the list puts the caret back as it leaves).  In the field
  // editor Ctrl+G is its menu's "&Get file for field".
  const QList<SharedWindowKey> allButClose = sharedWindowKeysButClose();
  frmListFields::setPreparer(
      [allButClose](frmListFields &window) { SharedWindowKeys::installOnly(&window, allButClose); });
  frmShowFieldContents::setPreparer(
      [allButClose](frmShowFieldContents &window) { SharedWindowKeys::installOnly(&window, allButClose); });
  QList<SharedWindowKey> editorKeys = allButClose;
  editorKeys.removeAll(SharedWindowKey::StorageArea);
  frmViewEditField::setPreparer(
      [editorKeys](frmViewEditField &window) { SharedWindowKeys::installOnly(&window, editorKeys); });
  frmDateType::setPreparer([](frmDateType &chooser) {
    chooser.cmdCancel->setText(QStringLiteral("&Cancel"));
    SharedWindowKeys::install(&chooser, false);
  });
  // The file window's small windows: some open the internal editor with
  // Ctrl+E, the others leave that key alone.
  const auto withEditor = [](QWidget &window) { SharedWindowKeys::install(&window, true); };
  const auto withoutEditor = [](QWidget &window) { SharedWindowKeys::install(&window, false); };
  frmRenFile::setPreparer(withEditor);
  frmDupFile::setPreparer(withEditor);
  frmAskCopyMove::setPreparer(withEditor);
  frmDirectoryInfo::setPreparer(withEditor);
  frmFileDate::setPreparer(withEditor);
  frmSetType::setPreparer(withEditor);
  frmEnterFileName::setPreparer(withEditor);
  frmUnicodeFiles::setPreparer([](frmUnicodeFiles &window) {
    // The program calls the switch between the two grids its view mode.
    window.btnHideNonUnicode->setText(QStringLiteral("&Toggle view mode"));
    for (QAction *a : window.menuBar->actions())
      if (a->objectName() == QLatin1String("mnuHide")) a->setText(QStringLiteral("&Toggle view mode"));
    // Space and Enter view a file from the full grid only.
    window.viewKeysInUnicodeGrid = false;
    SharedWindowKeys::install(&window, true);
  });
  frmCopyMove::setPreparer(withoutEditor);
  frmRenDir::setPreparer(withoutEditor);
  frmNewDir::setPreparer(withoutEditor);
  frmCustomTemplate::setPreparer(withoutEditor);
  frmListerProgram::setPreparer(withoutEditor);
}

// --- frmInterrupt -----------------------------------------------------------------

int &InterruptKind() {
  static int kind = 0;
  return kind;
}

QString &InterruptFindsText() {
  static QString text;
  return text;
}

QString interruptText(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("Word list cancelled by user !");
    case 2: return QStringLiteral("Lexical clustering cancelled !");
    case 3: return QStringLiteral("Concordance cancelled !");
    default: return QStringLiteral("Search cancelled by user !");
  }
}

bool interruptShowsFinds(int kind) { return kind < 1 || kind > 3; }

void showInterruptNotice(QWidget *parent) {
  frmInterrupt notice(parent ? parent : QApplication::activeWindow());
  notice.lblFinds->setText(InterruptFindsText());
  SetEscapePressed();
  const int kind = InterruptKind();
  notice.lblMessage->setText(interruptText(kind));
  notice.lblFinds->setVisible(interruptShowsFinds(kind) && !InterruptFindsText().isEmpty());
  InterruptKind() = 0;
  SharedWindowKeys::install(&notice);
  notice.run();
}

void installProgramInputBox() {
  setInputPresenter([](const InputRequest &request, QWidget *parent) { return presentInputBox(request, parent); });
  setInputBoxPreparer([](QDialog &box) { SharedWindowKeys::install(&box); });
}

}  // namespace vh::corpus
