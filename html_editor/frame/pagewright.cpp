#include "html_editor/frame/pagewright.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QStorageInfo>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/saving_notice.h"
#include "common/core/text_helpers.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/cumulative_clipboard_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/list_file.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/macros_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright_host.h"
#include "html_editor/frame/quick_help.h"
#include "common/core/control_helpers.h"

namespace vh::pagewright {

Pagewright::Pagewright(frmMDIParent &main) : main_(main) {
  RecentFiles = QStringList(kRecentBound + 1);
  Macros = QStringList(kMacroBound + 1);
}

// --- Documents -----------------------------------------------------------------

DocumentWindowBase *Pagewright::windowOfSlot(int slot) {
  if (slot < 1 || slot >= DocumentWindows.size()) return nullptr;
  if (!DocumentWindows[slot] && factory_) {
    DocumentWindowBase *w = factory_(*this);
    w->Tag = slot;
    DocumentWindows[slot] = w;
  }
  return DocumentWindows[slot];
}

int Pagewright::NewDocumentSlot() {
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    if (DocumentSlots[s].Free != 0) {
      DocumentSlots[s].Free = 0;
      DocumentSlots[s].IgnoreNextChange = 0;
      return s;
    }
  }
  DocumentSlots.append(DocumentSlot{});
  DocumentWindows.append(nullptr);
  return int(DocumentSlots.size()) - 1;
}

DocumentWindowBase *Pagewright::activeDocument() const { return main_.activeDocument(); }

int Pagewright::slotOf(const DocumentWindowBase *window) const {
  return window && window->Tag >= 1 && window->Tag < DocumentSlots.size() ? window->Tag : 0;
}

// --- Start values and the files beside the program -------------------------------

void Pagewright::SetStartValues(const QString &folder) {
  programFolder = folder;
  ViewMode = view::Source;
  AddDateToName = 1;
  LeadingUnderscore = 1;
  SubSuperOffset = 48;
  RedMarkingColour = 255;
  FadedTextColour = 8421504;
  GraphicalEditOpen = 0;
  FindCompareMode = 1;
  ListGridLines = 1;
  ListFullRowSelect = 1;
  UndoBufferCount = 0;
  UntitledName = QStringLiteral("Untitled");
  TextPadName = QStringLiteral("TextPad");
  TocMarker = QString(QChar(0xA7));
  RecentFileNext = 1;
  RecentFiles = QStringList(kRecentBound + 1);
  const QDir dir(folder);
  PreviewTempPath = dir.filePath(QStringLiteral("Open_Temp_$$$.html"));
  WebAddressListPath = dir.filePath(QStringLiteral("VH_Browse.lst"));
  settings.setValue(line::AutoDeleteBackups, 1);
  settings.setValue(line::DocumentFont, QStringLiteral("Courier New"));
  settings.setValue(line::DocumentFontSize, 9);
  settings.setValue(line::Unused26, 1);
  settings.setValue(line::CharTableSize, 12);
  setProgramFolderStartValues(settings, folder);
}

void Pagewright::ReadRecentFileList() {
  const QString path = QDir(programFolder).filePath(QStringLiteral("VH_Pagewright.rec"));
  int read = 0;
  QByteArray bytes;
  QString error;
  // A pipe or a device here would hang the start; a file not read whole is
  // withheld, so the exit does not write this run's few entries over it.
  if (readListBytes(path, &bytes, &error, QStringLiteral("The file is not a list of recent files.")) ==
      ListFileStatus::Ok) {
    // Whole lines, whatever their length, ended by CR LF, CR or LF alone
    // (a list an old editor saved with its own line ends is still a list
    // of entries, not one long entry); only the first 72 count.
    forEachListLine(bytes, [&](QByteArrayView l) {
      RecentFiles[++read] = decodeFileLine(l);
      return read < kRecentBound - 1;
    });
  }
  RecentFileNext = read + 1;
}

bool Pagewright::WriteRecentFileList() {
  const QString path = QDir(programFolder).filePath(QStringLiteral("VH_Pagewright.rec"));
  QByteArray bytes;
  for (int i = 1; i < kRecentBound; ++i)
    if (!RecentFiles[i].isEmpty()) bytes += encodeFileLine(RecentFiles[i]) + "\r\n";
  QString error;
  if (writeListBytes(path, bytes, &error)) return true;
  msgBox(fileErrorText(path, false, error), mb::OkOnly | mb::Critical);
  return false;
}

void Pagewright::ReadMacroFile() {
  const QString path = settings.text(line::MacroFile);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const std::optional<QStringList> read = ReadMacroFileOver(path, Macros.mid(1, kTextMacroCount));
  if (!read) return;
  for (int i = 0; i < kTextMacroCount; ++i) Macros[i + 1] = read->value(i);
}

std::optional<QStringList> Pagewright::ReadMacroFileOver(const QString &path, const QStringList &current,
                                                         QWidget *parent) {
  QByteArray bytes;
  QString error;
  // 256 short lines: a file of many megabytes is some other file, and is
  // not read into memory whole.
  constexpr qint64 kLargestMacroFile = 16LL * 1024 * 1024;
  const bool tooLarge = QFileInfo(path).size() > kLargestMacroFile;
  if (tooLarge) error = QStringLiteral("The file is larger than 16 MB.");
  // An unreadable file, or one that is no list at all, leaves the table as it
  // was, and is not written over unasked.
  if (tooLarge || readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok || !isListFileBytes(bytes)) {
    withholdListFile(path);
    msgBox(QStringLiteral("This file cannot be read as a macro file:\r\n\r\n") + QDir::toNativeSeparators(path) +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error) +
               QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return std::nullopt;
  }
  if (macroFileLongerThanTable(bytes)) {
    // The lines past the last macro would be lost by a save over the file.
    withholdListFile(path);
    msgBox(QStringLiteral("This macro file holds more than %1 lines; only the first %1 are read:\r\n\r\n")
                   .arg(kTextMacroCount) +
               QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation, QString(), parent);
  }
  return macrosFromBytes(bytes, current);
}

void Pagewright::ReadSettingsFile() {
  if (SettingsPath.isEmpty() || !QFileInfo(SettingsPath).isFile()) {
    ShowSettingsFileMissing(SettingsPath);
    return;
  }
  settings.readFile(SettingsPath);
  resolveProgramFolderFiles(settings, programFolder);
  const QString folder = settings.text(line::CurrentFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) QDir::setCurrent(folder);
}

bool Pagewright::WriteSettingsFile() {
  settings.setValue(line::LastFindText, RemoveControlCharacters(settings.text(line::LastFindText)));
  settings.setValue(line::LastReplaceText, RemoveControlCharacters(settings.text(line::LastReplaceText)));
  std::unique_ptr<frmSaving> notice(frmSaving::showNotice(QFileInfo(SettingsPath).fileName(), &main_));
  const QString current = QDir::toNativeSeparators(QDir::currentPath());
  settings.setValue(line::CurrentFolder, current);
  settings.setValue(line::CurrentDrive, current.left(2));
  settings.setValue(line::ProgramFolder, programFolder);
  settings.setValue(line::ScreenLockPassword, protectedPassword(settings.text(line::ScreenLockPassword)));
  QString error;
  bool written = settings.writeFile(SettingsPath, &error);
  if (!written) msgBox(fileErrorText(SettingsPath, false, error), mb::OkOnly | mb::Critical);
  written = WriteRecentFileList() && written;
  if (settings.number(line::AutoDeleteBackups) == 1) {
    const QDir dir(programFolder);
    for (int n = 1; n <= 32; ++n) {
      for (const char *ext : {".RTF", ".HTM"}) {
        const QString backup = dir.filePath(QLatin1String(kBackupPrefix) + QString::number(n) + QLatin1String(ext));
        // A copy opened as a text (to recover it) is that text's file now.
        if (QFileInfo::exists(backup) && !reachesFileOfAnyWindow(backup)) QFile::remove(backup);
      }
    }
  }
  RemovePreviewCopy();
  return written;
}

void Pagewright::RemovePreviewCopy() {
  if (PreviewTempPath.isEmpty() || !QFileInfo::exists(PreviewTempPath)) return;
  if (reachesFileOfAnyWindow(PreviewTempPath)) return;
  if (PreviewStamp.exists && !(fileStampOf(PreviewTempPath) == PreviewStamp)) return;
  QFile::remove(PreviewTempPath);
}

void Pagewright::UpdateRecentFileEntry(const QString &path, qint64 caret) {
  vh::UpdateRecentFileEntry(RecentFiles, path, caret, QDateTime::currentDateTime(), UntitledName);
  // An entry that filled the place after the last keeps the count true.
  while (RecentFileNext < kRecentBound && !RecentFiles[RecentFileNext].isEmpty()) ++RecentFileNext;
}

void Pagewright::RecordRecentFile(const QString &path, qint64 caret) {
  vh::RecordRecentFile(RecentFiles, RecentFileNext, path, caret, QDateTime::currentDateTime(), UntitledName,
                       settings.number(line::AutoReleaseRecentList) == 1, kRecentBound - 1);
}

// --- Status-bar marks, focus and window helpers -----------------------------------

void Pagewright::ShowDocumentAltered() {
  BackupDue = 1;
  if (AlteredMarkShown == -1) return;
  const DocumentWindowBase *w = activeDocument();
  if (w && w->rtfText->dataChanged() && ProgramReady == -1) {
    if (StatusPanel *p = main_.panel(QStringLiteral("altered"))) {
      p->setText(QStringLiteral("Text altered"));
      p->setPicture(QDir(programFolder).filePath(QStringLiteral("is_alter.ico")));
    }
    AlteredMarkShown = -1;
  }
}

void Pagewright::ShowDocumentUnaltered() {
  if (StatusPanel *p = main_.panel(QStringLiteral("altered"))) {
    p->setText(QString());
    p->setPicture(QDir(programFolder).filePath(QStringLiteral("no_alter.ico")));
  }
  AlteredMarkShown = 0;
}

void Pagewright::ShowActiveDocumentMark() {
  ShowDocumentUnaltered();
  if (const DocumentWindowBase *w = activeDocument(); w && w->rtfText->dataChanged()) ShowDocumentAltered();
}

void Pagewright::ShowCurrentFolder() {
  if (StatusPanel *p = main_.panel(QStringLiteral("drive"))) p->setText(QDir::toNativeSeparators(QDir::currentPath()));
}

QString folderOfCaption(const QString &caption) {
  const qsizetype slash = caption.lastIndexOf(u'/');
  const qsizetype cut = caption.startsWith(u'/') ? slash : std::max(caption.lastIndexOf(u'\\'), slash);
  return cut >= 0 ? caption.left(cut + 1) : QString();
}

QString lineOfLines(int line, int lines) {
  const QString pattern = QStringLiteral("###,###,###");
  return QStringLiteral("Line ") + formatCount(line, pattern) + QStringLiteral(" of ") + formatCount(lines, pattern);
}

void Pagewright::ShowCaretLine() {
  StatusPanel *p = main_.panel(QStringLiteral("line"));
  if (!p) return;
  const DocumentWindowBase *w = AnyTextLoaded() ? activeDocument() : nullptr;
  const int s = slotOf(w);
  if (!s || DocumentSlots[s].Free != 0) {
    p->setText(QString());
    return;
  }
  p->setText(lineOfLines(w->rtfText->editor()->textCursor().blockNumber() + 1, w->rtfText->document()->blockCount()));
}

void Pagewright::FocusActiveEditor() {
  if (!AnyTextLoaded()) return;
  DocumentWindowBase *w = activeDocument();
  if (!w) return;
  if (ViewMode == view::Source) w->rtfText->setFocus();
  else if (ViewMode == view::TextPad) w->TxtPad->setFocus();
}

void Pagewright::ArrangeDocumentWindow() {
  DocumentWindowBase *w = activeDocument();
  if (w && !w->isMinimized()) w->ArrangeControls();
}

void Pagewright::ApplyMainBackColour() {
  const long colour = long(settings.number(line::MainBackColour));
  if (colour == -1) return;
  main_.applyBackColour(colour);
}

void Pagewright::ShowLoadedFilesList() {
  ChosenDocumentSlot = -1;
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  QList<LoadListEntry> entries;
  int active = 0;
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    if (DocumentSlots[s].Free != 0 || !DocumentWindows[s]) continue;
    // "[slot]  " in front, "   * * * " for an altered text, and no size
    // part for a text not on disk.
    LoadListEntry e;
    e.slot = s;
    e.path = DocumentWindows[s]->Caption();
    e.altered = DocumentWindows[s]->rtfText->dataChanged();
    e.number = s;
    e.marker = QStringLiteral("   * * * ");
    e.bracketWithoutFile = false;
    // A text never saved bears a name alone: a file of that name in the
    // current folder is another's, whose size and date are not this text's.
    if (QFileInfo(e.path).isRelative()) e.filePath = QString();
    entries.append(e);
    if (DocumentWindows[s] == activeDocument()) active = s;
  }
  // The list of this program has no preview, small explorer or centring.
  host.setValue(QStringLiteral("LoadList.Plain"), 1);
  frmLoadList::showModal(entries, active, &main_);
  host.setValue(QStringLiteral("LoadList.Plain"), 0);
  ChosenDocumentSlot = host.value(QStringLiteral("ChosenDocumentSlot"), -1).toInt();
  // Slot 0 is never used, and a closed slot holds no document to show.
  const int s = ChosenDocumentSlot;
  if (s < 1 || s >= DocumentSlots.size() || DocumentSlots[s].Free != 0 || !DocumentWindows[s]) return;
  main_.showDocument(DocumentWindows[s]);
  DocumentWindows[s]->setFocus();
  ShowActiveDocumentMark();
}

void Pagewright::ShowFileInformation(const QString &path) {
  if (!AnyTextLoaded()) return;
  QStringList texts = fileInformationTexts(path, QDateTime::currentDateTime());
  if (!path.isEmpty() && QFileInfo(path).isRelative()) {
    // A text never saved bears a name alone; a file of that name in the
    // current folder is another's, and no button may act on it.
    texts[1] = QStringLiteral("(not yet saved!)");
    texts[2] = QStringLiteral("0");
    ShortFormLayout layout = pagewrightFileInfoLayout();
    layout.moreInfoButton = false;
    for (ShortFormLayout::Command &command : layout.commands) command.enabled = false;
    ShowFileInformationTexts(texts, &main_, std::move(layout));
    return;
  }
  ShowFileInformationTexts(texts, &main_);
}

void Pagewright::ShowViewAndPaste(QWidget *owner) {
  ViewAndPasteForm form;
  form.caption = QStringLiteral("Contents of Windows clipboard");
  form.placeRole = QStringLiteral("ViewAndPaste");
  form.views = {0};
  form.toggleButton = false;
  form.saveButton = true;
  form.savesRtfByNameOnly = true;
  form.noTextNotice = noClipboardTextNotice();
  // Some 2 million characters fill the box within seconds; far more would
  // hold the program for minutes with no way out.
  form.largestText = 2 * 1000 * 1000;
  form.minimumTwips = QSize(4500, 3000);
  form.handOver = [this](const QString &plain, const QByteArray &rich) {
    if (GraphicalEditOpen == 1) {
      GraphicalEditPaste = plain;
      return;
    }
    DocumentWindowBase *doc = activeDocument();
    if (!doc) return;
    if (ViewMode == view::Source) {
      doc->rtfText->setSelText(plain);
      doc->rtfText->setDataChanged(true);
      ShowDocumentAltered();
    } else if (ViewMode == view::TextPad) {
      doc->TxtPad->setRtfSelText(rich);
      doc->TxtPad->setDataChanged(true);
      ShowDocumentAltered();
    }
  };
  Host::current().DialogResult = 0;
  ClipboardViewerWindow::showForReceivers(form, owner ? owner : &main_);
}

void Pagewright::ShowQuickHelp(int topic, QWidget *owner) {
  QuickHelpTopic = topic;
  const QString path = QDir(programFolder).filePath(QStringLiteral("NET_QHLP.TXT"));
  if (QuickHelpRead == 0) {
    if (programFolder.isEmpty() || !QFileInfo(path).isFile()) {
      ShowCannotLocate(path);
    } else {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      QFile file(path);
      const bool opened = file.open(QIODevice::ReadOnly);
      // No help text is near this size; more is no help file, and a part of
      // it would be topics cut anywhere.
      constexpr qint64 kLargest = 4 * 1024 * 1024;
      const QByteArray bytes = opened ? file.read(kLargest + 1) : QByteArray();
      const bool tooLarge = bytes.size() > kLargest;
      const QuickHelpTopics read = opened && !tooLarge ? parseQuickHelp(bytes) : QuickHelpTopics{};
      QApplication::restoreOverrideCursor();
      if (tooLarge) {
        msgBox(QStringLiteral("This file is too large for a quick-help file (more than 4 MB):\r\n\r\n") + path,
               mb::OkOnly | mb::Exclamation);
      } else if (!opened) {
        msgBox(QStringLiteral("Cannot read this file :\r\n\r\n") + path + QStringLiteral("\r\n\r\n") +
                   file.errorString(),
               mb::OkOnly | mb::Exclamation);
      } else if (!read.refusal.isEmpty()) {
        msgBox(read.refusal + QStringLiteral("\r\n\r\n") + path, mb::OkOnly | mb::Exclamation);
      } else {
        QuickHelpTitles = read.titles;
        QuickHelpTexts = read.texts;
        QuickHelpRead = 1;
        if (QuickHelpTitles.isEmpty())
          msgBox(QStringLiteral("This file holds no topic (a line beginning \"#\"):\r\n\r\n") + path,
                 mb::OkOnly | mb::Exclamation);
      }
    }
  }
  QString title, text;
  if (topic >= 1 && topic <= 6 && topic <= QuickHelpTitles.size()) {
    title = QuickHelpTitles[topic - 1];
    text = QuickHelpTexts[topic - 1];
  }
  frmContextHelp::showModal(title, text, owner ? owner : ActiveModalOr(&main_));
}

int Pagewright::DriveTypeOf(const QString &drive) {
  // A letter ("D", "D:", "D:\") as the lists name drives, or a folder of
  // this system, whose drive is the mount that holds it.
  std::optional<Drive> d;
  if (drive.startsWith(QLatin1Char('/'))) d = driveOfPath(drive);
  else if (!drive.isEmpty()) d = driveForLetter(drive.at(0));
  if (!d) return 0;
  return int(d->type);
}

bool Pagewright::SetImageViewFolder(const QString &path, TextControl *control) {
  QString folder = path;
  while (!folder.isEmpty() && !folder.endsWith(QLatin1Char(':')) && !folder.endsWith(QLatin1Char('\\')) &&
         !folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  // The control takes a folder that is there (or none).
  if (folder.isEmpty() || QFileInfo(folder).isDir()) {
    control->setViewImagePath(folder);
    return true;
  }
  msgBox(QStringLiteral("Invalid image path: ") + folder, mb::OkOnly | mb::Exclamation, QStringLiteral("Viewer"));
  control->setViewImagePath(QString());
  return false;
}

// --- Messages ------------------------------------------------------------------------

namespace {
void beepAndWarn(const QString &text, int icon = mb::Exclamation) {
  QApplication::beep();
  msgBox(text, mb::OkOnly | icon);
}
}  // namespace

void Pagewright::WarnNotInTxtPadOrPreview() {
  beepAndWarn(QStringLiteral("This option is not available in the TxtPad or Preview mode !"));
}

void Pagewright::WarnNoTextSelected() { beepAndWarn(QStringLiteral("No text has been selected ! ")); }

void Pagewright::TellPasteFromClipboard() {
  beepAndWarn(QStringLiteral("You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option."),
              mb::Information);
}

void Pagewright::WarnQuickViewActive() {
  msgBox(QStringLiteral("Files cannot be moved, renamed or deleted with QuickView active."),
         mb::OkOnly | mb::Exclamation);
}

void Pagewright::WarnTempFileFailed() { beepAndWarn(QStringLiteral("Could not create necessary temporary file !")); }

void Pagewright::WarnNoRoomToMove() {
  msgBox(QStringLiteral("Not enough space to move window as requested.\r\n\r\nMinimum required: 5,000 pixels."),
         mb::OkOnly | mb::Exclamation);
}

void Pagewright::WarnSelectParagraph() {
  beepAndWarn(QStringLiteral("You must first select a paragraph!"));
  FocusActiveEditor();
}

void Pagewright::WarnNoTocMarkers() const {
  beepAndWarn(QStringLiteral("This text does not contain any Table of Contents markers!\r\n\r\nCurrent marker   ") +
              TocMarker);
}

void Pagewright::WarnDriveUnavailable(const QString &drive) {
  msgBox(drive + QStringLiteral(" is not available.\r\n\r\nOn a network, check that you have the right to log onto\r\n"
                                "this drive (applies especially to Windows NT users).\r\n"),
         mb::OkOnly | mb::Exclamation);
}

// --- Clipboard helpers and system queries ------------------------------------------------

void Pagewright::AddToCumulativeClipboard() {
  CumulativeClipRtf = addToDividedClipboard(CumulativeClipRtf, ClipDeposit, settings.number(68) == 1);
  QApplication::beep();
  msgBox(QStringLiteral("Selected text deposited in cumulative clipboard ! "), mb::OkOnly | mb::Information);
}

void Pagewright::ClipToCumulativeClipboard(const QByteArray &selectionRtf,
                                           const std::function<void(const QByteArray &rtf)> &insert, QWidget *parent) {
  if (!selectionRtf.isEmpty()) {
    ClipDeposit = selectionRtf;
    AddToCumulativeClipboard();
    return;
  }
  DividedClipboard clip{CumulativeClipRtf, int(settings.number(68))};
  frmClipTmpDivider::showModal(clip, insert, parent);
  CumulativeClipRtf = clip.rtf;
  settings.setValue(68, clip.divider);
}

void Pagewright::CopyLoadedNamesToClipboard() {
  QString names;
  for (int s = 1; s < DocumentSlots.size(); ++s)
    if (DocumentSlots[s].Free == 0 && DocumentWindows[s]) names += DocumentWindows[s]->Caption() + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(names);
  TellPasteFromClipboard();
}

int Pagewright::GetPlatformId() { return 2; }  // the NT line, as every supported system reports

void Pagewright::ReadOsGeneration() { WindowsGeneration = 6; }

void Pagewright::GetDriveSpace(const QString &path) {
  const QStorageInfo storage(QFileInfo(path).absoluteFilePath());
  if (!storage.isValid() || !storage.isReady()) return;
  DriveTotalSize = storage.bytesTotal();
  DriveFreeSpace = storage.bytesFree();
}

QString Pagewright::GetWindowsFolder() { return vh::GetWindowsFolder(); }

QString Pagewright::GetShortFileName(const QString &path) {
  return QFileInfo(vh::GetShortFileName(path)).fileName();
}

int Pagewright::DistanceFromEnd(const QString &text, const QString &find, int start, int compareMode) {
  if (start < 1 || find.isEmpty()) return 0;
  const qsizetype at = text.indexOf(find, start - 1, compareMode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
  if (at < 0) return 0;
  return int(text.size() - (at + 1) - find.size() + 2);
}

}  // namespace vh::pagewright
