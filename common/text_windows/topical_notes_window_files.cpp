// The file manager's form of the topical notes: its menus and keys, the
// notes file opened, started, saved (whole or its selection) and named
// anew, and the notes or their selection put at the head of another file.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/topical_notes_window.h"

namespace vh {

namespace {

const QString kNotesPattern = QStringLiteral("*.rtf;*.doc;*.docx");

QVariant notesSetting(const QString &name, const QVariant &fallback = QVariant()) {
  return Host::current().setting(name, fallback);
}

}  // namespace

void storeSelectionAtTop(TextControl &notes, const QByteArray &rtf, int plainLength) {
  notes.setSelStart(0);
  notes.setSelLength(0);
  notes.setRtfSelText(rtf);
  notes.setSelStart(plainLength);
  notes.setSelLength(0);
  notes.setSelText(QStringLiteral("\n") + QChar(12) + QStringLiteral("\n"));
}

void frmStoreSelectedText::buildFileManagerForm() {
  auto *bar = static_cast<QHBoxLayout *>(Picture1->layout());
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    return barButton(name, caption, tip, true);
  };
  // In front of the common buttons, in the bar's order.
  cmdAppend = button("cmdAppend", QStringLiteral("Append"), QStringLiteral("Append text to file"));
  cmdSaveAs = button("cmdSaveAs", QStringLiteral("Save as"), QStringLiteral("Save text under a new name"));
  cmdNew = button("cmdNew", QStringLiteral("New"), QStringLiteral("New text"));
  cmdOpen = button("cmdOpen", QStringLiteral("Open"), QStringLiteral("Open text file"));
  QToolButton *cmdAlign = button("cmdAlign", QStringLiteral("Align"), QStringLiteral("Align/indent"));
  QToolButton *cmdReplace = button("cmdReplace", QStringLiteral("Replace"), QStringLiteral("Replace string in text"));
  // The file manager's bar in its own order; the word list and the
  // transfer are its Insert menu's alone.
  QToolButton *const order[] = {cmdOpen, cmdNew, cmdFileSave, cmdSaveAs, cmdAppend, cmdAutoSave, cmdFileInfo, cmdDate,
                                cmdAlign, cmdFonts, cmdFind, cmdReplace, cmdSymbol, cmdCentreOnScreen, cmdExitProg};
  for (QToolButton *b : order) bar->removeWidget(b);
  int at = 0;
  for (QToolButton *b : order) bar->insertWidget(at++, b);
  cmdWordList->hide();
  cmdTransfer->hide();
  lblSaving = objectNamed(new QLabel(QStringLiteral("Saving text ..."), Picture1), "lblSaving");
  lblSaving->hide();
  bar->addWidget(lblSaving);
  // Fifteen buttons in one row: each keeps its caption whole, and the
  // window is never narrower than the row.
  for (QToolButton *b : Picture1->findChildren<QToolButton *>()) b->setMinimumWidth(b->sizeHint().width());
  rtfTempText = objectNamed(new TextControl(this), "rtfTempText");
  rtfTempText->hide();
  connect(cmdOpen, &QToolButton::clicked, this, [this] { OpenFile(); });
  connect(cmdNew, &QToolButton::clicked, this, [this] { NewText(); });
  connect(cmdSaveAs, &QToolButton::clicked, this, [this] { SaveAs(); });
  connect(cmdAppend, &QToolButton::clicked, this, [this] { AppendToFile(); });
  connect(cmdAlign, &QToolButton::clicked, this, [this] {
    ParagraphDialog::run(*RichTextBox1, this);
    RichTextBox1->setFocus();
  });
  connect(cmdReplace, &QToolButton::clicked, this, [this] { mnuFind_Click(); });

  // After each command the focus goes back to the text.
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     std::function<void()> run) { return menuItem(menu, name, caption, keys, std::move(run), true); };
  TextControl &t = *RichTextBox1;
  Host &h = Host::current();
  QMenu *file = OfficeMenu1->addMenu(QStringLiteral("&File"));
  item(file, "mnuOpen", QStringLiteral("&Open file"), QStringLiteral("Ctrl+O"), [this] { OpenFile(); });
  item(file, "mnuNew", QStringLiteral("&New text"), QStringLiteral("Ctrl+N"), [this] { NewText(); });
  item(file, "mnuSave", QStringLiteral("&Save text"), QStringLiteral("Ctrl+S"), [this] { SaveText(); });
  item(file, "mnuSaveAs", QStringLiteral("Sa&ve as ..."), QStringLiteral("F12"), [this] { SaveAs(); });
  item(file, "mnuAutoSave", QStringLiteral("Autosave &text file"), QStringLiteral("Ctrl+T"),
       [this] { mnuAutoSave_Click(); });
  item(file, "mnuAppend", QStringLiteral("Append text to file"), QStringLiteral("Ctrl+F12"), [this] { AppendToFile(); });
  item(file, "mnuInfo", QStringLiteral("&Information on file"), QStringLiteral("Ctrl+I"), [this] { mnuInfo_Click(); });
  file->addSeparator();
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = OfficeMenu1->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuFind", QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { mnuFind_Click(); });
  item(edit, "mnuReplace", QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [this] { mnuFind_Click(); });
  edit->addSeparator();
  item(edit, "mnuCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), [&t] { t.editor()->copy(); });
  item(edit, "mnuCut", QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), [&t] { t.editor()->cut(); });
  item(edit, "mnuPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), [&t] { t.editor()->paste(); });
  item(edit, "mnuViewAndPaste", QStringLiteral("&View/paste    ( Ctrl-Alt-V )"), QString(),
       [this] { mnuViewAndPaste_Click(); });
  item(edit, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [&t] { t.selectAll(); });
  edit->addSeparator();
  item(edit, "mnuAllFonts", QStringLiteral("All &fonts    ( Ctrl-0 )"), QString(), [this] { mnuAllFonts_Click(); });
  item(edit, "mnuQuickFont", QStringLiteral("&Quick font    ( Ctrl-1 )"), QString(), [this] { QuickFont(); });
  item(edit, "mnuTextColour", QStringLiteral("Set text colour    ( Ctrl-Shift-1 )"), QString(),
       [this] { SetTextColour(); });
  QMenu *insert = OfficeMenu1->addMenu(QStringLiteral("&Insert"));
  item(insert, "mnuASCIIChart", QStringLiteral("&ASCII symbol"), QStringLiteral("Shift+F6"),
       [this] { mnuASCIIChart_Click(); });
  item(insert, "mnuUnicode", QStringLiteral("&Unicode symbols"), QStringLiteral("Ctrl+U"), [&h, &t] {
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(&t));
    h.showUnicodeTable();
  });
  item(insert, "mnuMoreSymbols", QStringLiteral("More s&ymbols"), QStringLiteral("Ctrl+Y"),
       [this, &t] { SymbolDialog::run(t, this); });
  item(insert, "mnuSmallStrings", QStringLiteral("Small strings    ( Ctrl-9 )"), QString(), [this] { mnuSmallStrings_Click(); });
  item(insert, "mnuDate", QStringLiteral("&Date string"), QStringLiteral("Ctrl+D"), [this] { mnuDate_Click(); });
  item(insert, "mnuWordList", QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { mnuWordList_Click(); });
  item(insert, "mnuTable", QStringLiteral("&Table"), QStringLiteral("F3"), [this, &t] { TableFormatDialog::run(t, this); });
  item(insert, "mnuTransfer", QStringLiteral("Transfer selected text"), QStringLiteral("F5"),
       [this] { mnuTransfer_Click(); });
  QMenu *view = OfficeMenu1->addMenu(QStringLiteral("&View"));
  item(view, "mnuCentre", QStringLiteral("Centre scree&n"), QStringLiteral("Ctrl+Shift+F2"),
       [this] { CentreFormOnMain(this, 1); });
  item(view, "mnuWallpaper", QStringLiteral("&Wallpaper"), QStringLiteral("F7"), [&h] { h.showWallpaper(); });
  item(view, "mnuViewMode", QStringLiteral("&View mode    ( Alt-F3 )"), QString(), [&t] {
    t.setViewMode(t.viewMode() == TextControl::NormalView ? TextControl::PageView : TextControl::NormalView);
  });
  item(view, "mnuAlign", QStringLiteral("&Align/indent    ( Ctrl-4 )"), QString(), [this, &t] { ParagraphDialog::run(t, this); });
  item(view, "mnuPageSetup", QStringLiteral("&Page setup    ( Ctrl-7 )"), QString(), [this, &t] { PageSetupDialog::run(t, this); });
  item(view, "mnuBackColour", QStringLiteral("&Button colour"), QString(), [this] { mnuBackColour_Click(); });
  QMenu *help = OfficeMenu1->addMenu(QStringLiteral("&Help"));
  item(help, "mnuHelp", QStringLiteral("&Help"), QString(), [this] { BriefHelp(); });

  // Transfer goes back only to a text the notes were opened from.
  const bool served = options_.source && options_.source();
  if (QAction *transfer = OfficeMenu1->findChild<QAction *>(QStringLiteral("mnuTransfer"))) transfer->setEnabled(served);
  cmdTransfer->setEnabled(served);
  const int zoom = notesSetting(QStringLiteral("TopicalNotes.Zoom"), 0).toInt();
  if (zoom > 50 && zoom <= 500) t.setZoomFactor(zoom);
  t.setDarkPageBackground(notesSetting(QStringLiteral("DarkPageViewBackground"), 0).toInt() == 1);
  if (notesSetting(QStringLiteral("TopicalNotes.ViewMode"), 0).toInt() == 2) t.setViewMode(TextControl::PageView);
}

void frmStoreSelectedText::SetTextColour() {
  Host &h = Host::current();
  h.DialogResult = -1;
  h.showTextColoursDialog();
  if (h.DialogResult < 0) return;
  // The colours chosen go on the selection: text and background.
  RichTextBox1->setForeColor(h.value(QStringLiteral("LastForeColour")).toLongLong());
  RichTextBox1->setTextBkColor(h.value(QStringLiteral("LastBackColour")).toLongLong());
}

bool frmStoreSelectedText::loadNotesFile(const QString &path) {
  const int format = TextFormatFromExtension(path, 0);
  QString problem;
  loadingNotes_ = true;
  bool ok = false;
  if (QFileInfo(path).size() > kLargestNotesFile) {
    problem = QStringLiteral("The file is larger than 64 MB.");
  } else if (!isAppendableTextFormat(format)) {
    problem = QStringLiteral("This kind of file is not kept as notes.");
  } else if (format == textformat::Plain && fileTextKind(path) == TextFileKind::Binary) {
    problem = QStringLiteral("The file is not a text.");
  } else {
    ok = loadTextWhole(*RichTextBox1, path, format, &problem);
  }
  loadingNotes_ = false;
  // Shown, but a save (autosave on closing among them) would not give back
  // what the file holds: a picture or object the text drops, a Word file's
  // conversion, a page's scripts, a plain text's odd bytes or line ends.
  unkeptLoss_ = ok ? LoadedFileLoss(*RichTextBox1, path, format, false, true) : QString();
  unreadable_ = !ok || !unkeptLoss_.isEmpty();
  if (!ok)
    msgBox(QStringLiteral("The notes file cannot be read whole and is left as it is:") + kCrLf + kCrLf +
               QDir::toNativeSeparators(path) + kCrLf + kCrLf + problem,
           mb::OkOnly | mb::Exclamation, QString(), this);
  TextAltered = 0;
  return ok;
}

void frmStoreSelectedText::setNotesPath(const QString &path) {
  Host::current().setSetting(QStringLiteral("TopicalNotes.File"), path);
  setWindowTitle(path);
}

std::optional<QString> frmStoreSelectedText::chooseName(bool save, const QString &title, const QString &proposed) {
  const QString folder = QDir::currentPath();
  std::optional<QString> chosen;
  const auto &ask = save ? options_.askSaveName : options_.askOpenName;
  if (ask) {
    const QString name = ask(title, kNotesPattern, proposed);
    if (!name.isEmpty()) chosen = name;
  } else {
    chosen = pickTextWindowFile({save, kNotesPattern, title, proposed, QFileInfo(proposed).absolutePath()});
  }
  QDir::setCurrent(folder);
  if (chosen && chosen->isEmpty()) chosen.reset();
  return chosen;
}

bool frmStoreSelectedText::SaveNotesText(bool *selectionSaved) {
  const QString path = notesPath();
  if (path.isEmpty()) return false;
  TextControl *document = RichTextBox1;
  bool selectionOnly = false;
  if (RichTextBox1->selLength() > 0 &&
      msgBox(QStringLiteral("Only save selected text?") + kCrLf + QStringLiteral("(No = Save whole text)"),
             mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
    if (sameStorageFile(path, WholeTextPath)) {
      msgBox(QStringLiteral("Name for selection save must be different from that for entire text."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return false;
    }
    rtfTempText->setText(QString());
    rtfTempText->setRtfSelText(RichTextBox1->rtfSelText());
    document = rtfTempText;
    selectionOnly = true;
  }
  if (!selectionOnly && unreadable_ && sameStorageFile(path, WholeTextPath)) {
    if (!unkeptLoss_.isEmpty()) {
      SayNotSavedOverLoadedFile(path, unkeptLoss_, this);
      return false;
    }
    msgBox(QStringLiteral("The notes were not saved over a file that could not be read:") + kCrLf + kCrLf +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  int format = TextFormatFromExtension(path, 0);
  if (!isAppendableTextFormat(format)) format = textformat::Rtf;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblSaving->show();
  QElapsedTimer since;
  since.start();
  QString reason;
  const bool saved = saveTextHeard(*document, path, format, &reason);
  // The mark goes as the file is written: a change made while the notice
  // stands is not in the file, and the closing must ask about it.
  if (saved && !selectionOnly) {
    TextAltered = 0;
    unreadable_ = false;
    unkeptLoss_.clear();
  }
  if (saved) holdSaveNotice(since);
  lblSaving->hide();
  QApplication::restoreOverrideCursor();
  if (selectionSaved) *selectionSaved = selectionOnly;
  if (selectionOnly) {
    rtfTempText->setText(QString());
    // The window stays on its file.
    setNotesPath(WholeTextPath);
  }
  if (!saved) {
    // Nothing was written: the notes stay marked as altered.
    msgBox(cannotSaveFileText(path, reason), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  return true;
}

bool frmStoreSelectedText::SaveText() {
  if (notesPath().isEmpty()) return false;
  if (unwrittenNewName_ && notesPath() == WholeTextPath && QFileInfo::exists(notesPath())) {
    const int answer = AskOverwrite(QFileInfo(notesPath()).absoluteFilePath());
    if (answer == mb::No) {
      SaveAs();
      return TextAltered == 0;
    }
    if (answer != mb::Yes) return false;
  }
  const bool saved = SaveNotesText();
  if (saved && TextAltered == 0) unwrittenNewName_ = false;
  return saved;
}

void frmStoreSelectedText::SaveAs() {
  const std::optional<QString> chosen = chooseName(true, QStringLiteral("Save text contents"), notesPath());
  if (!chosen) return;
  const QString before = notesPath();
  setNotesPath(*chosen);
  bool selectionSaved = false;
  if (!SaveNotesText(&selectionSaved)) {
    setNotesPath(before);
    return;
  }
  // After a selection save the window stays on its old file and name.
  if (!selectionSaved) {
    WholeTextPath = *chosen;
    unwrittenNewName_ = false;
  }
}

int frmStoreSelectedText::AskSaveAltered() {
  const int answer = msgBox(QStringLiteral("Text has been altered. Save it before proceeding?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return -1;
  if (answer == mb::No) return 0;
  // A file that could not be read is never written over: a new name then.
  if (notesPath().isEmpty() || notesPath() == QLatin1String("Untitled.rtf") || unreadable_) SaveAs();
  else SaveText();
  return TextAltered == 0 ? 1 : -1;
}

void frmStoreSelectedText::OpenFile() {
  if (TextAltered == 1 && AskSaveAltered() < 0) return;
  const std::optional<QString> chosen = chooseName(false, QStringLiteral("Open text file"), notesPath());
  if (!chosen || !QFileInfo(*chosen).isFile()) return;
  RichTextBox1->setText(QString());
  loadNotesFile(*chosen);
  setNotesPath(*chosen);
  WholeTextPath = *chosen;
  unwrittenNewName_ = false;
}

void frmStoreSelectedText::NewText() {
  if (TextAltered == 1 && AskSaveAltered() < 0) return;
  loadingNotes_ = true;
  RichTextBox1->setText(QString());
  loadingNotes_ = false;
  unreadable_ = false;
  unkeptLoss_.clear();
  TextAltered = 0;
  // A later Save writes the name in the current folder.
  const QString untitled = QStringLiteral("Untitled.rtf");
  setNotesPath(untitled);
  WholeTextPath = untitled;
  unwrittenNewName_ = true;
}

void frmStoreSelectedText::AppendToFile() {
  // An existing file is chosen: appending is no overwrite to be asked about.
  const std::optional<QString> chosen =
      chooseName(false, QStringLiteral("Choose file to append (selected) text to"), AppendTargetPath);
  if (chosen) AppendTargetPath = *chosen;
  if (!chosen || AppendTargetPath.isEmpty()) return;
  if (sameStorageFile(AppendTargetPath, WholeTextPath)) {
    msgBox(QStringLiteral("File for append must be different from that for entire text."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (RichTextBox1->selLength() == 0) RichTextBox1->selectAll();
  QString problem;
  if (!appendTextToFile(*rtfTempText, AppendTargetPath, RichTextBox1->rtfSelText(),
                        notesSetting(QStringLiteral("ReturnText1")).toString(), &problem, lblSaving)) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  msgBox(QStringLiteral("Current (selected) text appended to this file:") + kCrLf + kCrLf +
             QDir::toNativeSeparators(AppendTargetPath),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmStoreSelectedText::QuickFont() {
  Host &h = Host::current();
  TextControl &t = *RichTextBox1;
  const int base = t.baseLine();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("FontStyleFlags"),
             QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                          t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  h.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  h.DialogResult = 0;
  h.showQuickFontDialog();
  if (h.DialogResult == 66) {
    // "All symbols": the text's own symbol dialog.
    h.DialogResult = 0;
    SymbolDialog::run(t, this);
  } else if (h.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
    QuickFontTaking taking;
    taking.plain = [this] { ClearCharacterFormatting(); };
    taking.offset = h.value(QStringLiteral("SubSuperOffset"), 60).toInt();
    // The notes' case changes and small capitals are those of their own
    // commands.
    taking.caseByCharacter = false;
    taking.smallCapsLowerTheLetters = false;
    ApplyQuickFontAnswer(t, ReadQuickFontAnswer(), taking);
  }
  ClearFontStyleFlags();
  t.setFocus();
}

void frmStoreSelectedText::BriefHelp() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (!h.showSharedWindow(QStringLiteral("BriefHelp"))) h.showOptionUnavailable();
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::RestoreWindowPlaces() {
  Host::current().showSharedWindow(QStringLiteral("RestoreMainWindowRect"));
  const int w = notesSetting(QStringLiteral("TopicalNotes.Width"), 0).toInt();
  const int h = notesSetting(QStringLiteral("TopicalNotes.Height"), 0).toInt();
  if (w > 0 && h > 0) {
    if (isMaximized()) showNormal();
    setGeometry(twipsToPixels(QRect(notesSetting(QStringLiteral("TopicalNotes.Left"), 0).toInt(),
                                    notesSetting(QStringLiteral("TopicalNotes.Top"), 0).toInt(), w, h)));
  }
}

bool frmStoreSelectedText::handleFileManagerKey(QKeyEvent *key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key->key();
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier;
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  const bool ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier);
  const bool altShift = mods == (Qt::AltModifier | Qt::ShiftModifier);
  const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
  TextControl &t = *RichTextBox1;
  Host &h = Host::current();
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    t.setSelLength(0);
    t.setSelText(QStringLiteral("\t"));
    return true;
  }
  if (ctrl && k == Qt::Key_W) return h.showWebsiteList(), true;
  if (ctrl && k == Qt::Key_H) return BriefHelp(), true;
  if ((ctrlShift || alt || altShift) && enter) {
    // The three key-press strings in their own look, each followed by a new
    // paragraph in the look the text had.
    TypeKeyString(t, keyStringFromSettings(ctrlShift ? 1 : alt ? 2 : 3));
    return true;
  }
  if (altShift && k == Qt::Key_G) return RestoreWindowPlaces(), true;
  if (ctrlShift && k == Qt::Key_A) return AppendToFile(), true;
  if (ctrl && k == Qt::Key_9) return mnuSmallStrings_Click(), true;
  if (alt && k == Qt::Key_F9) {
    // The calendar for a look only: nothing goes into the notes.
    h.DialogResult = 0;
    frmDateType::showModal(this);
    h.DialogResult = 0;
    return false;
  }
  if (ctrlShift && (k == Qt::Key_1 || k == Qt::Key_Exclam)) return SetTextColour(), true;
  if (ctrlShift && k == Qt::Key_L) {
    t.setSmallCaps(t.smallCaps() == 1 ? 0 : 1);
    return true;
  }
  if (ctrlAlt && k == Qt::Key_L && options_.mainWindow) return DockFormLeftOfMain(options_.mainWindow, this, 1), true;
  if (ctrlAlt && k == Qt::Key_R && options_.mainWindow) return DockFormRightOfMain(options_.mainWindow, this, 1), true;
  if (ctrlShift && k == Qt::Key_R && options_.mainWindow) return DockFormRightOfMain(options_.mainWindow, this, 0), true;
  if (ctrl && (k == Qt::Key_4 || k == Qt::Key_2)) return ParagraphDialog::run(t, this), true;
  if (ctrl && k == Qt::Key_7) return PageSetupDialog::run(t, this), true;
  if (ctrl && k == Qt::Key_8) return TableFormatDialog::run(t, this), true;
  if (ctrl && k == Qt::Key_1) return QuickFont(), true;
  if (alt && k == Qt::Key_F3) {
    t.setViewMode(t.viewMode() == TextControl::NormalView ? TextControl::PageView : TextControl::NormalView);
    return true;
  }
  if (alt && (k == Qt::Key_Up || k == Qt::Key_Down)) {
    const int offset = notesSetting(QStringLiteral("RaiseLowerOffset"), 60).toInt();
    t.setBaseLine(k == Qt::Key_Up ? offset : -offset);
    return true;
  }
  if (ctrl && k == Qt::Key_F3) return t.setControlChars(!t.controlChars()), true;
  if (alt && k == Qt::Key_B) {
    if (notesSetting(QStringLiteral("UseLegacyBrowser"), 0).toInt() == 1 &&
        h.showSharedWindow(QStringLiteral("LegacyBrowser"))) {
    } else if (!h.showSharedWindow(QStringLiteral("RunBrowser"))) {
      h.showOptionUnavailable();
    }
    return true;
  }
  if ((ctrl && k == Qt::Key_F5) || (mods == Qt::NoModifier && k == Qt::Key_F2)) return ListFolderInTree(QString()), true;
  if (ctrl && k == Qt::Key_F1) return h.runSmallExplorer(h.activeDocumentFolder()), true;
  if (ctrlAlt && k == Qt::Key_F5) return OpenWebmail(), true;
  if (ctrlAlt && k == Qt::Key_K) {
    if (!h.showSharedWindow(QStringLiteral("NewRichTextDocument"))) h.showOptionUnavailable();
    return true;
  }
  if (k == Qt::Key_F11) return h.showClock(), true;
  if ((ctrlShift && k == Qt::Key_F9) || (ctrlAlt && k == Qt::Key_X)) return ExploreFolder(h.activeDocumentFolder(), this), true;
  if (ctrlAlt && k == Qt::Key_D) return ToggleDesktop(), true;
  // The keys the text tool's form shares (brackets, styles, case, the
  // clipboard view, Alt+U and the like).
  return handleKey(key);
}

void frmStoreSelectedText::mnuSmallStrings_Click() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  // The list asks the result code before the caller code: one the editor or
  // the comment window left behind would send the string to their text.
  const int result = h.DialogResult;
  h.DialogResult = 0;
  h.showSmallStrings();
  h.DialogResult = result;
  RichTextBox1->setFocus();
}

}  // namespace vh
