#include "word_processor/core/file_save.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
struct SaveCursor {
  SaveCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SaveCursor() { QApplication::restoreOverrideCursor(); }
};
// Whether the last save wrote its backup copy, and why it could not.
struct LastBackupOfSave {
  bool written = false;
  QString error;
};
LastBackupOfSave &lastBackupOfSave() {
  static LastBackupOfSave last;
  return last;
}
}  // namespace

bool alwaysSaveBackup() { return G().settings.numberText(line::AlwaysSaveBackup) == 1; }

QString BackupFolderFor(const QString &folder) {
  const QStringList &table = G().BackupFolders;
  for (int i = 0; i < table.size() && i < 72; ++i) {
    const QString &entry = table[i];
    if (entry.isEmpty()) break;
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar < 0 || entry.left(bar) != folder) continue;
    const QString target = entry.mid(bar + 1);
    if (!target.isEmpty()) return target;
    break;
  }
  return G().settings.text(line::BackupFolder);
}

QString backupCopyName(const QString &path) {
  const QFileInfo fi(path);
  const QString name = fi.fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  QString base = dot > 0 ? name.left(dot) : name;
  QString ext = dot > 0 ? name.mid(dot + 1) : QString();
  if (G().settings.number(line::BackupAsRtf) == 1 && ext.toLower() != QLatin1String("rtf")) ext = QStringLiteral("rtf");
  const QString backupName = base + QStringLiteral("_(backup)") + (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
  QString folder = BackupFolderFor(fi.absolutePath());
  if (folder.isEmpty() && G().settings.number(line::UseGeneralBackupFolder) == 1) folder = G().settings.text(line::BackupFolder);
  if (folder.isEmpty()) folder = fi.absolutePath();
  return QDir(folder).filePath(backupName);
}

QString saveErrorText(const QString &path, const QString &reason) {
  const QFileInfo fi(path);
  return QStringLiteral("Error saving file: \r\n\r\n") + fi.fileName() + QStringLiteral("\r\n\r\n") +
         QDir::toNativeSeparators(fi.absolutePath()) + QDir::separator() + QStringLiteral("\r\n\r\nReason: \r\n\r\n") +
         reason + QStringLiteral("\r\n\r\nTry options on following screen.\r\n");
}

bool savedFormatIsCopy(int format) { return format == textformat::Pdf || format == textformat::Xlsx; }

bool savedFormatKeepsProperties(int format) {
  return format == textformat::Html || format == textformat::Rtf || format == textformat::Doc ||
         format == textformat::Docx;
}

bool MayWriteOverFileReadInPart(DocumentWindowBase *w, const QString &path, QString *reason) {
  const DocumentSlot *s = SlotOf(w);
  // What was not read of a damaged file is still in it; only the user may
  // give it up.
  if (!s || s->ReadInPartFrom.isEmpty() || !SameFile(s->ReadInPartFrom, path)) return true;
  const QString lost = !s->ReadInPartLoss.isEmpty()
                           ? s->ReadInPartLoss
                           : QStringLiteral("This file could be read only in part when it was loaded. Saving the text "
                                            "under its name writes the part that was read over the whole file, and the "
                                            "rest of it is lost.");
  if (msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + lost +
                 QStringLiteral("\r\n\r\nSave over the file anyway?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes)
    return true;
  if (reason)
    *reason = s->ReadInPartLoss.isEmpty() ? QStringLiteral("The file was read only in part; it was left as it is.")
                                          : QStringLiteral("The file was not read as it is on disk; it was left as it is.");
  return false;
}

void PutPropertiesIntoText(DocumentWindowBase *w, int format) {
  DocumentSlot *s = SlotOf(w);
  if (!w || !w->TXTextControl1 || !s || !savedFormatKeepsProperties(format)) return;
  TextControl *tx = w->TXTextControl1;
  tx->setDocumentInfo(6, s->Title);
  tx->setDocumentInfo(45, s->Subject);
  tx->setDocumentInfo(41, s->Author);
  s->Keywords.replace(QLatin1Char(','), QLatin1Char('\t'));
  tx->setDocumentInfo(43, s->Keywords);
  tx->setDocumentInfo(44, QDateTime::currentDateTime().toString(Qt::ISODate));
  if (s->Created.isValid()) tx->setDocumentInfo(42, s->Created.toString(Qt::ISODate));
  tx->setLoadSaveAttribute(0, tx->pageWidth());
  tx->setLoadSaveAttribute(1, tx->pageHeight());
  tx->setLoadSaveAttribute(2, tx->pageMarginL());
  tx->setLoadSaveAttribute(3, tx->pageMarginT());
  tx->setLoadSaveAttribute(4, tx->pageMarginR());
  tx->setLoadSaveAttribute(5, tx->pageMarginB());
  SetLoadSaveAttributes(tx, format);
}

bool SaveDocument(const QString &path, int slot) {
  Global &g = G();
  DocumentWindowBase *w = slot > 0 ? DocumentInSlot(slot) : ActiveDocument();
  if (!w || !w->TXTextControl1) return false;
  // A file another window holds would be overwritten behind that window's
  // back, which then saves its own version over this one.
  if (const int holder = SlotHoldingFile(path, w->Tag)) {
    g.SaveErrorFlag = 1;
    g.SaveErrorReason = QStringLiteral("The file is open in another window.");
    msgBox(alreadyLoadedText(path, false) + QStringLiteral("\r\nClose it first or choose another name."),
           mb::OkOnly | mb::Critical);
    return false;
  }
  TextControl *tx = w->TXTextControl1;
  DocumentSlot *s = SlotOf(w);
  const int format = TextFormatFromExtension(path);
  if (QString refused; !MayWriteOverFileReadInPart(w, path, &refused)) {
    g.SaveErrorFlag = 1;
    g.SaveErrorReason = refused;
    SetDialogStatus(0);
    return false;
  }
  // A PDF or a workbook cannot be opened again as this text: written under
  // another name it is a copy, and the text must not take its name and
  // count as saved, or closing it would keep nothing but the copy.
  const bool copy = savedFormatIsCopy(format) && !SameFile(path, w->caption());
  // The version on disk becomes the previous one only once this one is
  // written in its place.
  const QDateTime diskDate = QFileInfo(path).lastModified();
  const bool backup = alwaysSaveBackup();
  const QString backupName = backup ? backupCopyName(path) : QString();
  SaveCursor cursor;
  if (savedFormatKeepsProperties(format) && s) {
    if (g.settings.number(line::PropertiesOnSave) == 1 && g.frame && w == ActiveDocument()) g.frame->ShowDocumentProperties();
    PutPropertiesIntoText(w, format);
  }
  g.SaveErrorFlag = 0;
  g.SaveErrorReason.clear();
  SetDialogStatus(0);
  // Every error of the save fails it, whatever its number.
  auto c = QObject::connect(tx, &TextControl::Error, w, [&g](int, const QString &description) {
    g.SaveErrorFlag = 1;
    g.SaveErrorReason = description;
  });
  lastBackupOfSave() = {};
  const bool written = tx->save(path, format);
  bool backupWritten = true;
  QString backupReason;
  if (written && backup && (SlotHoldingFile(backupName) != 0 || SameFile(backupName, path))) {
    // A file of the copy's name open as a text is that window's: the copy
    // would replace it on disk, and the window's next save the copy.
    backupWritten = false;
    backupReason = QStringLiteral("The file is open as a text; it was left as it is.");
    lastBackupOfSave().error = backupReason;
  } else if (written && backup && QFileInfo(backupName).isSymLink()) {
    // The copy is written unasked, so only over a copy: a link of its name
    // leads to some other file (or makes one where it points).
    backupWritten = false;
    backupReason = QStringLiteral("The name is a link to another file; it was left as it is.");
    lastBackupOfSave().error = backupReason;
  } else if (written && backup) {
    g.SaveErrorFlag = 0;
    const int backupFormat = g.settings.number(line::BackupAsRtf) == 1 ? textformat::Rtf : format;
    backupWritten = tx->save(backupName, backupFormat);
    backupReason = g.SaveErrorReason;
    if (backupWritten) lastBackupOfSave().written = true;
    else lastBackupOfSave().error = backupReason.isEmpty() ? QStringLiteral("(unknown)") : backupReason;
    g.SaveErrorFlag = 0;
    g.SaveErrorReason.clear();
  }
  QObject::disconnect(c);
  if (written && g.SaveErrorFlag != 1 && copy) {
    SetDialogStatus(1);
    msgBox(QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\nThis file was written as a copy of the text: a PDF file or a workbook "
                              "cannot be opened again as the text.\r\n\r\nThe text keeps its own name and is "
                              "still to be saved."),
           mb::OkOnly | mb::Information);
    return true;
  }
  if (written && g.SaveErrorFlag != 1) {
    SetDialogStatus(1);
    g.PreviousDate = diskDate;
    w->setCaption(path);
    if (s) s->writtenWhole();
    tx->setDataChanged(false);
    g.MinuteCounter = 1;
    g.SavedFlag = 1;
    if (g.frame) g.frame->ListLoadedDocuments();
    if (!backupWritten)
      msgBox(QStringLiteral("The backup copy could not be written:\r\n\r\n") + QDir::toNativeSeparators(backupName) +
                 QStringLiteral("\r\n\r\nReason: ") + backupReason,
             mb::OkOnly | mb::Exclamation);
    return true;
  }
  msgBox(saveErrorText(path, g.SaveErrorReason.isEmpty() ? QStringLiteral("(unknown)") : g.SaveErrorReason),
         mb::OkOnly | mb::Critical);
  // The other ways of saving the text follow, for the text in front only
  // (a failure inside Save all of another text names that text above).
  if (g.frame && w == ActiveDocument()) g.frame->ShowSavingOptions();
  return false;
}

QString suggestedSaveName(const QString &selection, const QString &caption) {
  QString out;
  if (selection.size() >= 1 && selection.size() <= 63) {
    for (const QChar c : selection) {
      const ushort u = c.unicode();
      if (u == ' ' || u == '\t') out += QLatin1Char('_');
      else if (u == '\'' || u == 0x2019) out += QLatin1Char('-');
      else if (QStringLiteral(",.*;?:/\"!").contains(c)) continue;
      else out += c;
    }
    out += QStringLiteral(".rtf");
  } else {
    out = caption.mid(caption.lastIndexOf(QLatin1Char('/')) + 1);
  }
  // What no file name may hold: line breaks and other control characters,
  // the separators and the characters Windows refuses.
  QString clean;
  for (const QChar c : out)
    if (c.unicode() >= 32 && !QStringLiteral("\\/<>|").contains(c)) clean += c;
  return clean;
}

QString SaveAsName() {
  Global &g = G();
  Host &h = Host::current();
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return QString();
  QString suggestion = suggestedSaveName(w->TXTextControl1->selText(), w->caption());
  QString folder = FolderOfActiveText();
  if (suggestion.isEmpty()) {
    suggestion = untitledCaption(w->Tag).mid(untitledCaption(w->Tag).lastIndexOf(QLatin1Char('/')) + 1);
    folder = GeneralBackupFolder();
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = GeneralBackupFolder();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 1;
  h.FileDialogPattern = QStringLiteral("*.*");
  const QString u = suggestion.toUpper();
  if (u.endsWith(QLatin1String(".RTF"))) h.FileDialogPattern = QStringLiteral("*.rtf");
  else if (u.endsWith(QLatin1String(".DOCX")) || u.endsWith(QLatin1String(".DOC"))) h.FileDialogPattern = QStringLiteral("*.doc;*.docx");
  else if (u.endsWith(QLatin1String(".HTML")) || u.endsWith(QLatin1String(".XHTML")) || u.endsWith(QLatin1String(".HTM")))
    h.FileDialogPattern = QStringLiteral("*.htm;*.html;*.xhtml");
  h.TargetFolder = folder;
  h.setValue(QStringLiteral("FileDialogSaveName"), QDir(folder).filePath(suggestion));
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) {
    chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
    g.recent.add(chosen, 0);
  }
  h.TargetFolder.clear();
  return chosen;
}

bool SaveActiveText() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || w->caption().isEmpty()) return false;
  G().LastSavedName = w->caption();
  const bool ok = SaveDocument(w->caption(), w->Tag);
  if (G().settings.number(line::FileInfoAfterSave) != 1) PauseSeconds(0.25);
  return ok;
}

bool SaveActiveTextAs(bool *cancelled) {
  Global &g = G();
  const QString name = SaveAsName();
  if (cancelled) *cancelled = name.isEmpty();
  bool ok = false;
  if (!name.isEmpty()) {
    DocumentWindowBase *w = ActiveDocument();
    ok = SaveDocument(name, w ? w->Tag : 0);
    g.LastSavedName = ok ? name : QString();
    SetDialogStatus(ok ? 1 : 0);
  } else {
    g.LastSavedName.clear();
    SetDialogStatus(0);
  }
  FocusActiveText();
  return ok;
}

bool SaveAllAltered() {
  Global &g = G();
  g.SavedNames.clear();
  g.SavedFolders.clear();
  g.UnalteredNames.clear();
  g.UnalteredFolders.clear();
  g.FailedNames.clear();
  g.FailedFolders.clear();
  g.FailedReasons.clear();
  const bool backup = alwaysSaveBackup();
  for (int slot = 1; slot <= g.DocumentSlots.size(); ++slot) {
    DocumentWindowBase *w = DocumentInSlot(slot);
    if (!w) continue;
    const QString caption = w->caption();
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    if (g.DocumentSlots[slot - 1].Altered == 0 && !backup) {
      g.UnalteredNames.append(caption.mid(slash + 1));
      g.UnalteredFolders.append(caption.left(slash));
      continue;
    }
    bool ok = false;
    bool copyOnly = false;
    if (caption.contains(kUntitledBase)) {
      g.LastSavedName.clear();
      w->showDocument();
      bool cancelled = false;
      ok = SaveActiveTextAs(&cancelled);
      if (cancelled) return false;
      // Saved as a PDF or workbook copy only: the text keeps its caption.
      copyOnly = ok && savedFormatIsCopy(TextFormatFromExtension(g.LastSavedName));
    } else {
      ok = SaveDocument(caption, slot);
    }
    if (!ok) {
      // The error box has said why; the report lists it as not saved, with
      // that reason, never as saved or as unaltered.
      g.FailedNames.append(caption.mid(slash + 1));
      g.FailedFolders.append(caption.left(slash));
      g.FailedReasons.append(g.SaveErrorReason);
      continue;
    }
    if (copyOnly) {
      g.FailedNames.append(caption.mid(slash + 1));
      g.FailedFolders.append(caption.left(slash));
      g.FailedReasons.append(QStringLiteral("Only a copy was written: a PDF file or a workbook cannot be opened again as the text."));
      continue;
    }
    const QString saved = w->caption();
    const qsizetype s2 = saved.lastIndexOf(QLatin1Char('/'));
    g.SavedNames.append(saved.mid(s2 + 1));
    g.SavedFolders.append(saved.left(s2));
    if (backup) {
      // Only a copy that reached the disk is listed as saved; one that
      // could not be written is named among the files not saved.
      const LastBackupOfSave &last = lastBackupOfSave();
      const QString b = backupCopyName(saved);
      const qsizetype s3 = b.lastIndexOf(QLatin1Char('/'));
      if (last.written) {
        g.SavedNames.append(b.mid(s3 + 1));
        g.SavedFolders.append(b.left(s3));
      } else {
        g.FailedNames.append(b.mid(s3 + 1));
        g.FailedFolders.append(b.left(s3));
        g.FailedReasons.append(last.error);
      }
    }
  }
  return true;
}

void DeleteTimedBackupsOfSlot(int slot, int wait) {
  static const char *endings[] = {".RTF", ".DOC", ".DOCX", ".HTM", ".HTML", ".ASC", ".TXT"};
  const QDir folder(GeneralBackupFolder());
  for (const char *e : endings) {
    const QString copy = folder.filePath(kBackupInfix + QString::number(slot) + QLatin1String(e));
    // A copy the user opened as a text of this run is theirs now.
    if (!IsTextFileOfRun(copy)) DeleteFileIfPresent(copy, wait);
  }
}

void DeleteTimedBackupFiles() {
  for (int n = 1; n <= 32; ++n) DeleteTimedBackupsOfSlot(n, 99);
}

}  // namespace vh::scribe

namespace vh::scribe {

namespace {
QString runFileKey(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}  // namespace

void NoteTextFileOfRun(const QString &path) {
  if (!path.isEmpty() && QFileInfo(path).isAbsolute()) G().TextFilesOfRun.insert(runFileKey(path));
}

bool IsTextFileOfRun(const QString &path) { return G().TextFilesOfRun.contains(runFileKey(path)); }

QString timedBackupName(int slot, int format) {
  QString ending = QStringLiteral(".TXT");
  if (format == textformat::Rtf) ending = QStringLiteral(".RTF");
  else if (format == textformat::Doc) ending = QStringLiteral(".DOC");
  else if (format == textformat::Docx) ending = QStringLiteral(".DOCX");
  else if (format == textformat::Html) ending = QStringLiteral(".HTML");
  return QDir(GeneralBackupFolder()).filePath(kBackupInfix + QString::number(slot) + ending);
}

void BackupAlteredTexts() {
  Global &g = G();
  static bool running = false;
  if (running || !g.ChangedSinceBackup) return;
  // Copies are made only while the word processor itself is in front; the
  // next minute tries again.
  const bool front = g.IsForeground ? g.IsForeground() : QGuiApplication::applicationState() == Qt::ApplicationActive;
  if (!front) return;
  running = true;
  if (g.settings.text(line::BackupFolder).isEmpty()) g.settings.set(line::BackupFolder, g.programFolder);
  QStringList failed;
  for (int slot = 1; slot <= g.DocumentSlots.size(); ++slot) {
    DocumentWindowBase *w = DocumentInSlot(slot);
    if (!w || g.DocumentSlots[slot - 1].Free == -1) continue;
    if (w->TXTextControl1->text().isEmpty() || !w->TXTextControl1->dataChanged()) continue;
    // The folder is asked for again per text: one chosen in the backup
    // parameters window serves the texts after it.
    const QString folder = GeneralBackupFolder();
    if (!QFileInfo(folder).isDir()) {
      msgBox(QStringLiteral("The following backup directory does not exist: \r\n\r\n") + QDir::toNativeSeparators(folder) +
                 QStringLiteral("\r\n\r\nYou can now specify an existing directory."),
             mb::OkOnly | mb::Critical);
      if (g.frame) g.frame->ShowBackupParameters();
      continue;
    }
    int format = TextFormatFromExtension(w->caption());
    if (format != textformat::Rtf && format != textformat::Doc && format != textformat::Docx &&
        format != textformat::Html)
      format = textformat::Plain;
    const QString target = timedBackupName(slot, format);
    if (IsTextFileOfRun(target) || SlotHoldingFile(target) != 0) {
      // The copy's name is a text of the user's, or leads to one by a
      // link: a copy of a text onto its own file would be a save nobody
      // asked for, and another text's copy would replace it.
      if (runFileKey(target) != runFileKey(w->caption()))
        failed.append(QDir::toNativeSeparators(target) +
                      QStringLiteral("\r\n   This file is one of your texts; it was left as it is."));
      continue;
    }
    // The saving notice names the copy while it is written; the backup
    // does not wait for it.
    QDialog notice(g.frame ? g.frame->frameWidget() : nullptr);
    notice.setObjectName(QStringLiteral("frmSaving"));
    notice.setWindowTitle(QStringLiteral("Saving current text file to disk ..."));
    auto *txtWhichFile = new QPlainTextEdit(QStringLiteral("\n") + kBackupInfix + QString::number(slot) + QStringLiteral("\n"), &notice);
    txtWhichFile->setObjectName(QStringLiteral("txtWhichFile"));
    txtWhichFile->setReadOnly(true);
    (new QVBoxLayout(&notice))->addWidget(txtWhichFile);
    notice.resize(480, notice.sizeHint().height());
    notice.show();
    // The user's input runs here: a text closed now is passed over.
    QPointer<DocumentWindowBase> alive(w);
    QApplication::processEvents();
    if (!alive || !w->TXTextControl1) continue;
    // The copy is a copy: a failure here must not mark the text saved.  It
    // is written whole, so the last good copy stays when this one fails.
    const bool altered = w->TXTextControl1->dataChanged();
    QString reason;
    auto quiet = QObject::connect(w->TXTextControl1, &TextControl::Error, w,
                                  [&reason](int, const QString &message) { reason = message; });
    // The copy is written with the switches of its format, as a save is.
    SetLoadSaveAttributes(w->TXTextControl1, format);
    QApplication::processEvents();
    if (!alive || !w->TXTextControl1) continue;
    if (!w->TXTextControl1->save(target, format))
      failed.append(QDir::toNativeSeparators(target) + (reason.isEmpty() ? QString() : QStringLiteral("\r\n   ") + reason));
    QObject::disconnect(quiet);
    w->TXTextControl1->setDataChanged(altered);
  }
  // One word per pass for all copies that failed.
  if (!failed.isEmpty())
    msgBox(QStringLiteral("The timed backup could not write these copies:\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  if (DocumentWindowBase *active = ActiveDocument()) active->TXTextControl1->setFocus();
  g.ChangedSinceBackup = false;
  g.MinuteCounter = 1;
  running = false;
}

}  // namespace vh::scribe
