// Files into document windows and back: the opener, a new document, the
// save routines, the text pad's own file and the timed backup.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/saving_notice.h"
#include "common/file_dialogs/templates.h"
#include "common/file_dialogs/templates_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/html_colour.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright {

namespace {

constexpr qint64 kColourQuestionSize = 100000;
constexpr long kShadeColour = 12422000;  // BD8B70, blue-grey
// The source box counts its positions in 32 bits, a line end as two: a
// larger file could not be held, and reading it would end the program
// with every open text in it.
constexpr qint64 kLargestSourceFile = qint64(1) << 30;

QString tooLargeText() {
  return QStringLiteral("It is larger than ") + formatNumber(double(kLargestSourceFile), QStringLiteral("###,###,###,###")) +
         QStringLiteral(" bytes, more than the editor can hold.");
}

QString nativePath(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Two names of one file: by the file on disk where both exist, else by
// their absolute paths.
bool sameFile(const QString &a, const QString &b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a), fb(b);
  const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
  if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
  return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

void showAlreadyLoaded(const QString &path) {
  msgBox(QStringLiteral("The following file has already been loaded: \r\n\r\n") + path + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Critical);
}

// The refusal to save a text over the file it could not be read from exactly.
void warnNotReadExactly(const QString &path) {
  msgBox(QStringLiteral("This file could not be read exactly; saving it would change what was not shown:\r\n\r\n") +
             path + QStringLiteral("\r\n\r\nChoose a name to save the text under."),
         mb::OkOnly | mb::Exclamation);
}

// The web page view writes its copy under one name in the folder it
// previews and deletes whatever stands there: a page saved under that name
// would be lost at the next preview once its window is closed.
bool refusedAsPreviewCopyName(const QString &path) {
  if (QFileInfo(path).fileName() != QLatin1String(kPreviewFileName)) return false;
  msgBox(QStringLiteral("The name \"") + QLatin1String(kPreviewFileName) +
             QStringLiteral("\" is kept for the copy the web page view shows, which every preview writes over.\r\n\r\n"
                            "Choose another name."),
         mb::OkOnly | mb::Exclamation);
  return true;
}

void warnCancelError() { msgBox(QStringLiteral("Cancel error."), mb::OkOnly | mb::Exclamation); }

// The pattern a save offers by the suggested name's ending.
QString savePatternFor(const QString &name) {
  const QString upper = name.toUpper();
  if (upper.endsWith(QLatin1String(".HTM")) || upper.endsWith(QLatin1String(".HTML")) ||
      upper.endsWith(QLatin1String(".XHTML")))
    return QString::fromLatin1(kDocumentPattern);
  if (upper.endsWith(QLatin1String(".XML"))) return QStringLiteral("*.xml");
  if (upper.endsWith(QLatin1String(".RTF"))) return QStringLiteral("*.rtf");
  return QStringLiteral("*.*");
}

// What the picker's own pattern box shows for that name: a page offers
// only the page types.
QString savePickerPatternFor(const QString &name) {
  const QString pattern = savePatternFor(name);
  return pattern == QLatin1String(kDocumentPattern) ? QStringLiteral("*.htm;*.html;*.xhtml") : pattern;
}

}  // namespace

DocumentWindowBase *Pagewright::windowHoldingFile(const QString &path, const DocumentWindowBase *except) const {
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (!w || w == except || DocumentSlots[s].Free != 0) continue;
    // A window showing its text pad has the pad's file in its caption:
    // that file is no page of the window.
    if (w->sourceName() == path || sameFile(w->lblFileName, path)) return w;
  }
  return nullptr;
}

DocumentWindowBase *Pagewright::padHoldingFile(const QString &path, const DocumentWindowBase *except) const {
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (w && w != except && DocumentSlots[s].Free == 0 && sameFile(w->lblTxtPadName, path)) return w;
  }
  return nullptr;
}

bool Pagewright::reachesFileOfAnyWindow(const QString &path) const {
  for (const DocumentWindowBase *w : DocumentWindows) {
    if (!w) continue;
    for (const QString &file : {w->lblFileName, w->loadedFrom, w->lblTxtPadName, w->padLoadedFrom})
      if (pathsReachOneFile(path, file)) return true;
  }
  return false;
}

bool Pagewright::savesAsRichText(const DocumentWindowBase *window, const QString &path) {
  if (!path.endsWith(QLatin1String("RTF"), Qt::CaseInsensitive)) return false;
  // A text read from this very file as plain text goes back as it came.
  return !(window && sameFile(window->loadedFrom, path));
}

int Pagewright::textPadFormat(const QString &name) {
  const QString upper = name.toUpper();
  if (upper.contains(QLatin1String(".HTM")) || upper.contains(QLatin1String(".XHTM"))) return textformat::Html;
  if (upper.contains(QLatin1String(".RTF"))) return textformat::Rtf;
  if (upper.contains(QLatin1String(".DOC"))) return textformat::Doc;
  return textformat::Plain;
}

// --- Opening -----------------------------------------------------------------------------

void Pagewright::discardSlot(int slot) {
  if (slot < 1 || slot >= DocumentSlots.size()) return;
  DocumentSlots[slot].Altered = 0;
  DocumentSlots[slot].IgnoreNextChange = -1;
  DocumentSlots[slot].Free = -1;
  DocumentWindowBase *w = DocumentWindows[slot];
  DocumentWindows[slot] = nullptr;
  if (!w) return;
  w->hide();
  // Gone from the window list at once, deleted once control is back in the
  // event loop: the code that was at work on the window (a save that
  // showed its notice) finishes with it first.
  // Kept a child of the main window meanwhile, so that it never outlives it.
  if (QMdiSubWindow *sub = main_.subWindowOf(w)) {
    main_.mdiArea->removeSubWindow(sub);
    sub->hide();
    sub->setParent(&main_);
    sub->deleteLater();
  } else {
    // Never shown: the window has no parent yet.
    w->setParent(&main_);
    w->deleteLater();
  }
}

void Pagewright::CloseEmptyUntitledDocument() {
  if (DocumentSlots.size() != 2 || DocumentSlots[1].Free != 0) return;
  DocumentWindowBase *w = DocumentWindows[1];
  if (!w) return;
  if (w->TxtPad->dataChanged() && !w->TxtPad->text().isEmpty()) {
    msgBox(QStringLiteral("Empty Text Pad please!"), mb::OkOnly | mb::Exclamation);
    OpenCancelled = 1;
    return;
  }
  if (w->Caption().left(8) == UntitledName && w->rtfText->text().isEmpty()) discardSlot(1);
}

void Pagewright::OpenDocuments(int mode) {
  Host &h = Host::current();
  OpenCancelled = 0;
  CloseEmptyUntitledDocument();
  if (OpenCancelled == 1) return;
  if (mode == 1) {
    FileToOpen.clear();
    FileDialogKind = 0;
    ChosenFileCount = 0;
    ChosenFiles = QStringList{QString()};
    h.DialogResult = 1;
    FileDialogPattern = QString::fromLatin1(kDocumentPattern);
    ShowFileDialog();
    if (h.DialogResult == 0) return;
    if (ChosenFileCount > 1 &&
        msgBox(QStringLiteral("Load  [ ") + QString::number(ChosenFileCount) + QStringLiteral(" ] text files?"),
               mb::YesNo | mb::Question) != mb::Yes)
      return;
  } else if (!FileToOpen.isEmpty()) {
    ChosenFiles = QStringList{QString(), FileToOpen};
    ChosenFileCount = 1;
  }

  ProgramReady = 0;
  int opened = 0;
  DocumentWindowBase *last = nullptr;
  const auto endOpening = [this] {
    ProgramReady = -1;
    QApplication::restoreOverrideCursor();
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int i = 1; i <= ChosenFileCount && i < ChosenFiles.size(); ++i) {
    QString path = ChosenFiles[i];
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
      path = path.mid(1, path.size() - 2);
    if (path.isEmpty()) continue;
    const QString caption = nativePath(path);
    if (DraggingFromFileList != 1 && windowHoldingFile(caption)) {
      QApplication::restoreOverrideCursor();
      showAlreadyLoaded(caption);
      ShowLoadedFilesList();
      if (AnyTextLoaded()) FocusActiveEditor();
      ProgramReady = -1;
      return;
    }
    AlteredMarkShown = -1;
    FileToOpen = path;
    const int slot = NewDocumentSlot();
    DocumentWindowBase *w = slot ? windowOfSlot(slot) : nullptr;
    if (!w) {
      if (slot) discardSlot(slot);
      endOpening();
      warnCancelError();
      return;
    }
    const qint64 size = QFileInfo(path).size();
    if (size > kColourQuestionSize && size <= kLargestSourceFile) {
      QApplication::restoreOverrideCursor();
      const int answer = msgBox(
          QStringLiteral("Markup colouring should be off for files over 100K (to speed up display)\r\n\r\n\"") +
              caption + QStringLiteral("\"\r\n\r\nSize:  ") + formatNumber(double(size), QStringLiteral("###,###,###")) +
              QStringLiteral(" bytes\r\n\r\nUse colouring nonetheless?\r\n\r\n(N.B.: value can be reset via Settings, press F3)"),
          mb::YesNoCancel | mb::Question | mb::DefaultButton2);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (answer == mb::Cancel) {
        // The window made for the file goes with the opening.
        discardSlot(slot);
        endOpening();
        return;
      }
      settings.setValue(line::UseMarkupColouring, answer == mb::Yes ? 1 : 0);
    }
    if (!LoadFileIntoWindow(path, slot)) {
      discardSlot(slot);
      endOpening();
      warnCancelError();
      return;
    }
    w->applySourceFont();
    w->lblFileName = w->Caption();
    w->lblTxtPadName = TextPadName + QLatin1Char('_') + QString::number(slot);
    main_.showDocument(w);
    w->ArrangeControls();
    RecordRecentFile(w->Caption(), w->rtfText->selStart());
    if (settings.number(line::SyntaxColouringOn) == 1) RecolourActiveDocument();
    DocumentSlots[slot].Free = 0;
    DocumentSlots[slot].IgnoreNextChange = 0;
    DocumentSlots[slot].Altered = 0;
    w->rtfText->setDataChanged(false);
    if (RestoreCaretPosition > 0) {
      QApplication::processEvents();
      // A caret kept for a file that has since grown shorter stays inside it.
      w->rtfText->setSelStart(int(std::min<qint64>(RestoreCaretPosition, w->rtfText->textLength())));
    }
    ++opened;
    last = w;
  }
  if (last && settings.number(line::ShadeOpenedText) == 1) {
    TextControl *box = last->rtfText;
    const bool changed = box->dataChanged();
    box->hide();
    box->selectAll();
    box->setForeColor(kShadeColour);
    box->setSelStart(0);
    box->show();
    box->setDataChanged(changed);
  }
  endOpening();
  if (opened >= 2) ShowLoadedFilesList();
  AlteredMarkShown = 0;
  ShowDocumentUnaltered();
}

// The source as its file holds it: with line feeds or carriage returns
// alone where it came so.
QString Pagewright::sourceText(const DocumentWindowBase *w) {
  QString text = w->rtfText->text();
  if (w->lineEnd != QLatin1String("\r\n")) text.replace(QStringLiteral("\r\n"), w->lineEnd);
  return text;
}

bool Pagewright::LoadFileIntoWindow(const QString &path, int slot) {
  DocumentWindowBase *w = windowOfSlot(slot);
  if (!w) return false;
  // A read that fails part way would show the text cut short and save it
  // so over the whole file; a pipe or a device would hold the window.
  QByteArray bytes;
  QString error;
  if (QFileInfo(path).size() > kLargestSourceFile) {
    ShowCannotLoadFile(path, tooLargeText());
    return false;
  }
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) {
    ShowCannotLoadFile(path, error);
    return false;
  }
  const DecodedText decoded = decodePlainText(bytes);
  w->setCaption(nativePath(path));
  DocumentSlots[slot].IgnoreNextChange = -1;
  // The caret stays at the start while the text goes in: carried to the
  // end, the box would lay the whole text out when it shows or the caret
  // moves.
  // Lines that end in a line feed alone go in as paragraphs: held as line
  // breaks, they would make the whole file one paragraph, which the box
  // lays out at once, at a cost that grows with the square of its length.
  // A file of one line end throughout goes back with it; the box's own
  // text joins its paragraphs with CR LF.
  w->lineEnd = plainTextLineEnd(decoded.text);
  w->rtfText->setTextAtStart(w->lineEnd == QLatin1String("\n") ? QString(decoded.text).replace(u'\n', u'\r')
                                                               : decoded.text);
  w->rtfText->setSelStart(0);
  w->encoding = decoded.encoding;
  TextEncoding again = decoded.encoding;
  w->readExactly = encodePlainText(sourceText(w), again) == bytes;
  w->loadedFrom = nativePath(path);
  w->rtfText->setDataChanged(false);
  DocumentSlots[slot].Altered = 0;
  DocumentSlots[slot].IgnoreNextChange = 0;
  return true;
}

void Pagewright::NewDocument() {
  const int slot = NewDocumentSlot();
  if (slot == 0) return;
  DocumentWindowBase *w = windowOfSlot(slot);
  if (!w) {
    discardSlot(slot);
    return;
  }
  const QString number = QString::number(slot);
  w->lblFileName = QStringLiteral("Untitled_") + number + QStringLiteral(".htm");
  w->lblTxtPadName = QStringLiteral("TextPad_") + number + QStringLiteral(".htm");
  w->setCaption(w->lblFileName);
  w->rtfText->setDataChanged(false);
  main_.showDocument(w);
  w->setFocus();
  DocumentSlots[slot].Free = 0;
  DocumentSlots[slot].IgnoreNextChange = 0;
  DocumentSlots[slot].Altered = 0;
}

// --- Saving ------------------------------------------------------------------------------

bool Pagewright::writeSource(DocumentWindowBase *w, const QString &path, bool rich, QString *failure) {
  QByteArray bytes;
  if (rich) {
    bytes = rtf::write(*w->rtfText->document());
  } else {
    TextEncoding encoding = w->encoding;
    bytes = encodePlainText(sourceText(w), encoding);
    w->encoding = encoding;
  }
  QString error;
  if (writeWholeFile(path, bytes, &error)) return true;
  *failure = fileErrorText(path, false, error);
  return false;
}

bool Pagewright::SaveDocument(DocumentWindowBase *w, int slot, const QString &name, int askForName) {
  if (!w) return false;
  Host &h = Host::current();
  QString target = name;
  bool askName = w->sourceName().contains(UntitledName) || name.isEmpty() || askForName == 1;
  if (!askName && !w->readExactly && sameFile(w->loadedFrom, name)) {
    warnNotReadExactly(name);
    askName = true;
  }
  if (askName) {
    QString suggestion = name.isEmpty() ? QStringLiteral("Untitled_") + QString::number(w->Tag) + QStringLiteral(".htm")
                                        : w->sourceName();
    const qsizetype cut = std::max(suggestion.lastIndexOf(QLatin1Char('\\')), suggestion.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0) {
      const QString folder = suggestion.left(cut);
      if (QFileInfo(folder).isDir()) QDir::setCurrent(folder.isEmpty() ? QStringLiteral("/") : folder);
      suggestion = suggestion.mid(cut + 1);
    }
    FileDialogSaveMode = 1;
    FileDialogKind = 0;
    FileDialogPattern = savePatternFor(suggestion);
    PickerPattern = savePickerPatternFor(suggestion);
    FileDialogName = suggestion;
    h.DialogResult = 1;
    ShowFileDialog();
    if (h.DialogResult == 0) return false;
    const QString chosen = nativePath(FileDialogName);
    // Two windows on one file would save over each other, and a page saved
    // over a text pad's file would be overwritten by the pad's next save.
    if (windowHoldingFile(chosen, w) || padHoldingFile(chosen)) {
      showAlreadyLoaded(chosen);
      return false;
    }
    if (refusedAsPreviewCopyName(chosen)) {
      ShowDocumentAltered();
      return false;
    }
    // The dialog proposes the file's own name, and its overwrite question
    // may be answered Yes: a text not read exactly from that file still
    // never goes back over it.
    if (!w->readExactly && sameFile(w->loadedFrom, chosen)) {
      warnNotReadExactly(chosen);
      ShowDocumentAltered();
      return false;
    }
    target = chosen;
  }
  const QString path = target;
  std::unique_ptr<frmSaving> notice(frmSaving::showNotice(QStringLiteral("\r\n") + path + QStringLiteral("\r\n"), &main_));
  QString failure;
  const bool written = writeSource(w, path, savesAsRichText(w, path), &failure);
  notice.reset();
  // A text that could not be written keeps the name it had and its altered
  // mark; the file-error box says why, with the saving notice gone.
  if (!written) {
    msgBox(failure, mb::OkOnly | mb::Critical);
    ShowDocumentAltered();
    return false;
  }
  w->lblFileName = path;
  if (w->selectedTab() != view::TextPad) w->setCaption(path);
  // What is on disk now is what the box holds.
  w->readExactly = true;
  if (BackupRunning != -1) RecordRecentFile(path, w->rtfText->selStart());
  w->rtfText->setDataChanged(false);
  if (slot >= 1 && slot < DocumentSlots.size()) DocumentSlots[slot].Altered = 0;
  backupCount.minutes = 1;
  ShowCurrentFolder();
  // The mark is the text in front's: saving one behind it leaves it marked.
  ShowActiveDocumentMark();
  // The loaded-files panel names the file under its new name, unmarked.
  main_.ListLoadedDocuments();
  return true;
}

void Pagewright::AskSaveBeforeModeSwitch() {
  DocumentWindowBase *w = activeDocument();
  if (!w) return;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("The following text has changed.\r\n\r\n") + w->sourceName() +
                                QStringLiteral("\r\n\r\nSave before switching mode?\r\n"),
                            mb::YesNoCancel | mb::Exclamation, main_.windowTitle());
  if (answer != mb::Yes) return;
  if (!SaveDocument(w, slotOf(w), w->sourceName(), 0)) {
    QApplication::beep();
    msgBox(QStringLiteral("Error saving file !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  w->rtfText->setDataChanged(false);
}

// --- The text pad's file -------------------------------------------------------------------

void Pagewright::showTextPadName(DocumentWindowBase *w) {
  // The caption is the name the source is saved under while the source is
  // shown: the pad's name there would send the page's next save over the
  // pad's file.
  if (w->selectedTab() == view::TextPad) w->setCaption(w->lblTxtPadName);
}

bool Pagewright::WriteTextPadFile(DocumentWindowBase *w) {
  if (!w) return false;
  std::unique_ptr<frmSaving> notice(
      frmSaving::showNotice(QStringLiteral("\r\n") + w->lblTxtPadName + QStringLiteral("\r\n"), &main_));
  // The pad's reason is told once the notice is gone.
  QString failure;
  const QMetaObject::Connection errors = QObject::connect(
      w->TxtPad, &TextControl::Error, w->TxtPad, [&failure](int, const QString &description) { failure = description; });
  const bool saved = w->TxtPad->save(w->lblTxtPadName, textPadFormat(w->lblTxtPadName));
  QObject::disconnect(errors);
  notice.reset();
  if (!saved) {
    if (!failure.isEmpty()) msgBox(failure, mb::OkOnly | mb::Exclamation);
    return false;
  }
  w->TxtPad->setDataChanged(false);
  ShowCurrentFolder();
  return true;
}

void Pagewright::SaveTextPad() {
  DocumentWindowBase *w = activeDocument();
  if (!w) return;
  Host &h = Host::current();
  FileDialogName = w->lblTxtPadName;
  FileDialogSaveMode = 1;
  FileDialogKind = 0;
  FileDialogPattern = savePatternFor(FileDialogName);
  PickerPattern = savePickerPatternFor(FileDialogName);
  h.DialogResult = 1;
  ShowFileDialog();
  if (h.DialogResult != 1) return;
  const QString chosen = nativePath(FileDialogName);
  // The pad's file is no document's: writing it over an open page, or
  // over another window's pad, would lose that text on its next save.
  if (windowHoldingFile(chosen) || padHoldingFile(chosen, w)) {
    showAlreadyLoaded(chosen);
    h.DialogResult = 0;
    return;
  }
  if (refusedAsPreviewCopyName(chosen)) {
    h.DialogResult = 0;
    return;
  }
  if (!w->padReadExactly && sameFile(w->padLoadedFrom, chosen)) {
    warnNotReadExactly(chosen);
    h.DialogResult = 0;
    return;
  }
  // A pad that could not be written keeps its old name; the box has said why.
  const QString before = w->lblTxtPadName;
  w->lblTxtPadName = chosen;
  if (!WriteTextPadFile(w)) {
    w->lblTxtPadName = before;
    h.DialogResult = 0;
    return;
  }
  // What is on disk now is what the pad holds.
  w->padLoadedFrom = chosen;
  w->padReadExactly = true;
  showTextPadName(w);
}

void Pagewright::LoadTextPadFile() {
  DocumentWindowBase *w = activeDocument();
  if (!w) return;
  Host &h = Host::current();
  if (!w->TxtPad->text().isEmpty() && w->TxtPad->dataChanged()) {
    if (msgBox(QStringLiteral("The Text Pad contents have been changed.\r\n\r\nDo you wish to save these first ?"),
               mb::YesNo | mb::Question) == mb::Yes) {
      SaveTextPad();
      if (h.DialogResult == 0) return;
    }
  }
  FileDialogRequest request;
  request.kind = FileDialogRequest::OpenMany;
  request.title = QStringLiteral("Select file(s) to load into text pad");
  request.initialFolder = QDir::currentPath();
  request.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  const std::optional<QString> answer = RunFileDialog(request);
  if (!answer || answer->isEmpty()) {
    h.DialogResult = 0;
    return;
  }
  // Several files chosen: the first is loaded.
  QString path = *answer;
  const QStringList parts = answer->split(QChar(u'\0'), Qt::SkipEmptyParts);
  if (parts.size() > 1) path = QDir(parts.first()).filePath(parts.at(1));
  // A file that cannot be read leaves the pad, its name and its mark as they were.
  if (QFileInfo(path).size() > kLargestSourceFile) {
    ShowCannotLoadFile(QDir::toNativeSeparators(path), tooLargeText());
    return;
  }
  if (!w->TxtPad->load(path, textPadFormat(path))) return;
  w->TxtPad->setDataChanged(false);
  w->lblTxtPadName = nativePath(path);
  w->padLoadedFrom = w->lblTxtPadName;
  w->padReadExactly = writesBackAsRead(*w->TxtPad, path, textPadFormat(path));
  showTextPadName(w);
}

// --- The recent list and templates ------------------------------------------------------------

int Pagewright::RunRecentFilesWindow(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("RecentEditorForm"), 1);
  h.setValue(QStringLiteral("EmptyRecentListWhenFull"), settings.number(line::AutoReleaseRecentList) == 1 ? 1 : 0);
  QStringList table(kRecentTableSlots);
  for (int i = 1; i < kRecentBound && i < table.size(); ++i) table[i] = RecentFiles.value(i);
  h.setValue(QStringLiteral("RecentFileTable"), table);
  h.setValue(QStringLiteral("FilesToLoad"), QStringList());
  h.setValue(QStringLiteral("LoadPositions"), QVariantList());
  h.DialogResult = 0;
  frmFileList::showModal(owner ? owner : &main_);
  h.setValue(QStringLiteral("RecentEditorForm"), 0);
  // The window deletes, empties and releases in memory; the file follows at exit.
  const QStringList back = recentFileTable();
  RecentFileNext = 1;
  for (int i = 1; i < kRecentBound; ++i) {
    RecentFiles[i] = back.value(i);
    if (!RecentFiles[i].isEmpty()) RecentFileNext = i + 1;
  }
  settings.setValue(line::AutoReleaseRecentList, h.value(QStringLiteral("EmptyRecentListWhenFull"), 0).toInt() == 1 ? 1 : 0);
  ChosenRecentFiles.clear();
  ChosenRecentCarets.clear();
  const int result = h.DialogResult;
  if (result != 1) return result;
  ChosenRecentFiles = h.value(QStringLiteral("FilesToLoad")).toStringList();
  for (const QVariant &v : h.value(QStringLiteral("LoadPositions")).toList()) ChosenRecentCarets.append(v.toLongLong());
  if (!ChosenRecentCarets.isEmpty()) RestoreCaretPosition = ChosenRecentCarets.last();
  return result;
}

void Pagewright::OpenFromRecentList() {
  if (RunRecentFilesWindow(&main_) == 1) OpenChosenRecentFiles();
  else FocusActiveEditor();
}

void Pagewright::OpenChosenRecentFiles() {
  int processed = 0;
  for (qsizetype i = 0; i < ChosenRecentFiles.size(); ++i) {
    const QString path = ChosenRecentFiles.at(i);
    if (!QFileInfo(path).isFile()) {
      ShowCannotLocate(path);
      continue;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    RestoreCaretPosition = ChosenRecentCarets.value(i, 0);
    FileToOpen = path;
    OpenDocuments(0);
    RestoreCaretPosition = 0;
    ++processed;
  }
  if (processed >= 2)
    msgBox(QStringLiteral(">  ") + QString::number(processed) + QStringLiteral("  <  files loaded"),
           mb::OkOnly | mb::Information);
  FocusActiveEditor();
}

void Pagewright::OpenTemplate() {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  Host &h = Host::current();
  TemplateChoice.clear();
  h.setValue(QStringLiteral("ChosenTemplatePath"), QString());
  TemplatesForm form;
  form.buttons = true;
  form.chooseList = [this]() -> std::optional<QString> {
    FileToOpen.clear();
    FileDialogKind = 0;
    FileDialogPattern = QStringLiteral("*.*");
    FileDialogSaveMode = 0;
    DialogResult() = 1;
    ShowFileDialog();
    if (DialogResult() != 1 || FileToOpen.isEmpty()) return std::nullopt;
    return FileToOpen;
  };
  // The template in the picker's viewers: a page as its code, rich text
  // formatted; the browser is not asked.
  form.viewFile = [this](const QString &path) {
    ViewFileByType(*this, path, 1);
    SelectedFileName = path;
  };
  // A list that could not be written is told in the program's file-error box.
  form.saveFailed = [](const QString &path, const QString &error) { ReportFailedSave(path, error); };
  frmTemplates::showModal(&main_, form);
  TemplateChoice = h.value(QStringLiteral("ChosenTemplatePath")).toString();
  if (TemplateChoice.isEmpty()) return;
  QString path = templateFilePath(TemplateChoice, settings.text(line::TemplateList));
  // A name that is there but no file (a pipe, a device, a folder) is not
  // missing: the opener and the insertion refuse it with the reason.
  if (!QFileInfo::exists(path)) {
    path = MapDriveFolderPath(path);
    if (!QFileInfo::exists(path)) {
      ShowCannotLocate(path);
      return;
    }
  }
  const int insert = h.keptValue(QStringLiteral("TemplateInsertFlag"), 0).toInt() == 1 ? 1 : 0;
  settings.setValue(line::TemplateInsertOption, insert);
  // "&Insert file into current text" puts it where the caret is, as the
  // insertion of a file does; with no document it opens as "&Load".
  if (insert == 1) {
    if (DocumentWindowBase *w = activeDocument()) {
      w->InsertFileIntoText(path);
      FocusActiveEditor();
      return;
    }
  }
  // The template file itself is opened, not a copy.
  FileToOpen = path;
  OpenDocuments(0);
  RecolourActiveDocument();
  FocusActiveEditor();
}

// --- Timed backup ------------------------------------------------------------------------------

void Pagewright::BackupAlteredTexts() {
  if (BackupDue != 1) return;
  // Only while the window in front is the program's own main window or
  // one of its boxes, which bear its name: not while another program's
  // window, or one of this program's dialogs (the picker of a save), is.
  const QWidget *front = QApplication::activeWindow();
  if (QGuiApplication::applicationState() != Qt::ApplicationActive ||
      (front && !front->windowTitle().left(255).trimmed().contains(QLatin1String("VH_Pagewright"))))
    return;
  DocumentWindowBase *active = activeDocument();
  const QString caption = active ? active->Caption() : QString();
  BackupRunning = -1;
  const QString folder = settings.text(line::BackupFolder);
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (!w || DocumentSlots[s].Free != 0) continue;
    if (w->rtfText->textLength() == 0 || !w->rtfText->dataChanged()) continue;
    const bool rich = savesAsRichText(w, w->sourceName());
    const QString copy = QDir(folder).filePath(QLatin1String(kBackupPrefix) + QString::number(s) +
                                               (rich ? QStringLiteral(".RTF") : QStringLiteral(".HTM")));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
      msgBox(QStringLiteral("The following backup directory does not exist: \r\n\r\n") + folder +
                 QStringLiteral("\r\n\r\nYou can now specify an existing directory."),
             mb::OkOnly | mb::Critical);
      frmBackup::showModal(&main_);
      continue;
    }
    // A copy's name that is an open text's file, or a link to one, would
    // put the copy over that text on disk (a backup opened to recover it,
    // a backup folder that holds the documents).
    if (reachesFileOfAnyWindow(copy)) {
      msgBox(QStringLiteral("The backup copy of this text would be written over a file open in this program:\r\n\r\n") +
                 QDir::toNativeSeparators(copy) +
                 QStringLiteral("\r\n\r\nNo copy is made. You can now specify another directory."),
             mb::OkOnly | mb::Critical);
      frmBackup::showModal(&main_);
      continue;
    }
    std::unique_ptr<frmSaving> notice(frmSaving::showNotice(QStringLiteral("\r\n") + copy + QStringLiteral("\r\n"), &main_));
    const TextEncoding keep = w->encoding;
    QString failure;
    const bool written = writeSource(w, copy, rich, &failure);
    w->encoding = keep;
    notice.reset();
    if (!written) msgBox(failure, mb::OkOnly | mb::Critical);
    // A backup is no save: the document stays altered.
    w->rtfText->setDataChanged(true);
    DocumentSlots[s].Altered = -1;
  }
  BackupRunning = 0;
  if (active) {
    active->setCaption(caption);
    active->rtfText->update();
    active->rtfText->setFocus();
  }
  ShowDocumentAltered();
  BackupDue = 0;
  backupCount.minutes = 1;
}

}  // namespace vh::pagewright
