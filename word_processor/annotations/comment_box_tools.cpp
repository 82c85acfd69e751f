#include "word_processor/annotations/comment_box_tools.h"

#include <QApplication>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/core/window_keys.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/storage_area_text.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {
constexpr int kBoxBrowserLine = 638;
}

CommentBoxTools::CommentBoxTools(TextControl *box, int callerCode, QWidget *owner, std::function<void()> inserted)
    : box_(box), code_(callerCode), owner_(owner), inserted_(std::move(inserted)) {}

CommentBoxTools::~CommentBoxTools() {
  if (!registered_) return;
  SetSmallStringsTarget(code_, {});
  unregisterTextReceiver(code_);
}

void CommentBoxTools::registerTargets() {
  registered_ = true;
  SetSmallStringsTarget(code_, [this](const QString &fontName, const QString &text) {
    if (!box_) return;
    if (!fontName.isEmpty()) box_->setFontName(fontName);
    box_->setSelText(text);
  });
  registerTextReceiver(code_, [this] { return TextReceiver{box_, inserted_}; });
}

template <class F>
void CommentBoxTools::underCode(F &&run) {
  if (!box_) return;
  // The shared pickers write into the box while its code stands; the code
  // before is given back afterwards.
  int &insert = G().InsertCallerCode;
  const int before = insert;
  insert = code_;
  const QString text = box_->text();
  run();
  insert = before;
  if (box_) {
    if (box_->text() != text && inserted_) inserted_();
    box_->setFocus();
  }
}

void CommentBoxTools::smallStrings() { underCode([this] { frmSmallStrings::showModal(owner_); }); }

void CommentBoxTools::symbolTables() { underCode([this] { frmSymbolTables::showModal(box_, 0, owner_); }); }

void CommentBoxTools::asciiTable() {
  underCode([this] {
    const QString c = frmASCIIBox::ask({}, owner_);
    if (!c.isEmpty()) box_->setSelText(c);
  });
}

void CommentBoxTools::viewAndPaste() { underCode([this] { showClipboardViewerFor(code_); }); }

void CommentBoxTools::cumulativeClip() { underCode([this] { showStorageAreaFor(code_, *box_); }); }

void CommentBoxTools::wordList() {
  underCode([this] {
    HeldWordListHooks hooks = WordListFileHooks(owner_);
    HeldWordListState &state = findState().WordList;
    if (box_->selLength() > 0) {
      // A line ends at a line feed or after 1,024 characters.
      for (const QString &line : box_->selText().split(QLatin1Char('\n')))
        for (qsizetype at = 0; at < line.size(); at += 1024)
          state.waitingLines += line.mid(at, 1024).trimmed() + QLatin1Char('\r');
      frmHoldWordList::pickEntry(state, std::move(hooks), owner_);
    } else {
      const QString word = frmHoldWordList::pickEntry(state, std::move(hooks), owner_);
      if (!word.isEmpty() && box_) box_->setSelText(word);
    }
  });
}

void CommentBoxTools::dateString() {
  underCode([this] {
    if (const QString date = frmDateType::chooseText(owner_); !date.isEmpty() && box_) box_->setSelText(date);
  });
}

void CommentBoxTools::moreSymbols() { underCode([this] { SymbolDialog::run(*box_, owner_); }); }

void CommentBoxTools::find(bool replace) {
  if (!box_) return;
  if (replace) FindReplaceDialog::run(*box_, owner_);
  else FindReplaceDialog::runFind(*box_, owner_);
  if (box_) box_->setFocus();
}

void CommentBoxTools::formatTags(int kind) {
  if (!box_) return;
  InsertMarkupTags(kind, box_);
  box_->setFocus();
}

void CommentBoxTools::removeFormatTags() {
  if (!box_) return;
  if (box_->selLength() == 0) {
    WarnNoTextSelected();
    return;
  }
  if (msgBox(QStringLiteral("Remove formatting from text?"), mb::YesNo | mb::Question, QString(), box_->window()) != mb::Yes)
    return;
  // The tags as this program writes them, in capitals; others stay.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const char *tag : {"<I>", "<B>", "<U>", "<S>", "</I>", "</B>", "</U>", "</S>"})
    while (box_->find(QLatin1String(tag), 0, TextControl::FindMatchCase | TextControl::FindNoMessageBox) >= 0)
      box_->setSelText(QString());
  QApplication::restoreOverrideCursor();
  box_->setFocus();
}

void CommentBoxTools::swap() {
  if (!box_) return;
  SwapCharactersAtCaret(*box_);
  box_->setFocus();
}

void CommentBoxTools::keepKeysFirst(QWidget *window, std::function<void(int &key, int &shift)> keyDown) {
  keepWindowKeysFirst(window, [this, keyDown](QWidget *focus, QKeyCombination combination) {
    if (!box_ || focus != box_->editor()) return false;
    const KeyCode code = keyCodeOf(int(combination.key()), combination.keyboardModifiers());
    int key = code.key, shift = code.shift;
    if (key == 0) return false;
    keyDown(key, shift);
    return key == 0;
  });
}

bool CommentBoxTools::boxKey(int key, int shift, bool *closeWindow) {
  if (!box_) return false;
  constexpr int Shift = shift::Shift, Ctrl = shift::Ctrl, Alt = shift::Alt;
  if (shift == 0 && key == vk::Tab) return box_->setSelText(QStringLiteral("\t")), true;
  if (shift == 0 && key == vk::Escape) {
    if (closeWindow) *closeWindow = true;
    return true;
  }
  if (shift == (Ctrl | Shift) && key == vk::Enter) {
    box_->setSelText(G().settings.text(line::KeyPressString1) + QStringLiteral("\r\n"));
    return true;
  }
  if (shift == Alt && key == 'S') return swap(), true;
  if (shift == (Ctrl | Shift)) {
    switch (key) {
      case 'B': return formatTags(1), true;
      case 'I': return formatTags(0), true;
      case 'U': return formatTags(2), true;
      case 'X': return formatTags(3), true;
      default: break;
    }
  }
  if (shift == Ctrl && key == '0') return removeFormatTags(), true;
  if (shift == Ctrl && key == '9') return smallStrings(), true;
  if (shift == Alt && key == 'B') return RunSuiteProgram(G().settings.text(kBoxBrowserLine)), true;
  if (shift == Shift && key == vk::F6) return asciiTable(), true;
  if (shift == (Ctrl | Alt)) {
    switch (key) {
      case vk::F5: return OpenWebmail(), true;
      case 'D': return ToggleDesktop(), true;
      case 'X':
        if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
        return true;
      case 'V': return viewAndPaste(), true;
      case 'Y': return moreSymbols(), true;
      default: break;
    }
  }
  return false;
}

}  // namespace vh::scribe
