#include "text_tool/frame/workbench_routines.h"

#include "common/file_dialogs/file_information_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QStandardPaths>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {

void beepFirst() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace

// --- Messages ------------------------------------------------------------

void ShowOptionUnavailable() {
  msgBox(QStringLiteral("This minor option in not available in the Varnholt suite."), mb::OkOnly | mb::Information);
}

QString workbenchHelpFile() { return QDir(programFolder()).filePath(QStringLiteral("VH_Workbench_Help.rtf")); }

void ShowListNeeded() {
  msgBox(QStringLiteral("Option only available when a list of files is visible."), mb::OkOnly | mb::Exclamation);
}

void ShowQuickViewBlocks() {
  msgBox(QStringLiteral("Files cannot be moved, renamed or deleted with QuickView active."),
         mb::OkOnly | mb::Exclamation);
}

void ShowUserAborted() {
  beepFirst();
  msgBox(QStringLiteral("User aborted process !"), mb::OkOnly | mb::Exclamation);
}

void ShowNoFurtherFind(const QString &text) {
  beepFirst();
  msgBox(QStringLiteral("No (further) find for this string\r\n\r\n") + text, mb::OkOnly | mb::Exclamation);
}

void ShowPasteHint() { TellPasteFromClipboard(); }

void ShowNotEnoughSpace() {
  msgBox(joinLines({QStringLiteral("Not enough space to move window as requested."), QString(),
                    QStringLiteral("Minimum required: 5,000 pixels.")}),
         mb::OkOnly | mb::Exclamation);
}

QString driveUnavailableText(const QString &drive) {
  return drive + QStringLiteral(" is not available.\r\n\r\nOn a network, check that you have the right to log onto\r\n"
                                "this drive (applies especially to Windows NT users).\r\n");
}

void ShowDriveUnavailable(const QString &drive) { msgBox(driveUnavailableText(drive), mb::OkOnly | mb::Exclamation); }

QString cannotLoadFileText(const QString &path, const QString &extra) {
  QStringList lines{QStringLiteral("Cannot load the following file:"), QString(), path};
  if (!extra.isEmpty()) lines << QString() << extra;
  lines << QString() << QStringLiteral("Current dir.: ") + QDir::currentPath();
  return joinLines(lines);
}

void ShowCannotLoadFile(const QString &path, const QString &extra) {
  beepFirst();
  msgBox(cannotLoadFileText(path, extra), mb::OkOnly | mb::Exclamation);
}

// --- Paths and windows ---------------------------------------------------

QString FileNameOfPath(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString FileNameOfPathTrimmed(const QString &path) { return FileNameOfPath(path.trimmed()); }

QString FolderOfPath(const QString &path) {
  const QString trimmed = path.trimmed();
  const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? trimmed : trimmed.left(slash);
}

QString FolderOrCurrentDir(const QString &path) {
  return !path.isEmpty() && QFileInfo(path).isDir() ? path : QDir::currentPath();
}

int StartsWithDigit(const QString &text) {
  return !text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9') ? -1 : 0;
}

int IsFormLoaded(const QString &windowName) {
  const QList<QWidget *> all = QApplication::allWidgets();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    QWidget *w = *it;
    if (w->objectName() != windowName) continue;
    if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w->parentWidget())) return -1;
  }
  return 0;
}

QString MyDocumentsFolder() {
  QString folder = CutAtNull(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  if (folder.isEmpty()) return QStringLiteral("/");
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
  return folder;
}

QString ShortFileName(const QString &path) { return FileNameOfPath(path); }

void AddTodaysFolder(QStringList &todaysFolders, const QString &folder) {
  if (!todaysFolders.contains(folder)) todaysFolders.push_back(folder);
}

int TextFormatFromExtension(const QString &fileName, int mode) {
  return vh::TextFormatFromExtension(fileName, mode, TextFormatVariant::AlsoProgramSources);
}

// --- File information ----------------------------------------------------

FileInfoValues fileInfoValues(const QString &path, const QString *boxText, int lineCount, const QDateTime &now) {
  FileInfoValues v;
  v.fileName = FileNameOfPath(path);
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) {
    v.dateText = QStringLiteral("(not yet saved!)");
    v.sizeText = QStringLiteral("0");
  } else {
    v.dateText = formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss"));
    v.sizeText = formatNumber(double(info.size()), QStringLiteral("###,###,###"));
  }
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  v.folder = slash < 0 ? QString() : path.left(slash);
  v.nowTime = formatTime(now.time(), QStringLiteral("hh:mm:ss"));
  v.nowDate = formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy"));
  if (boxText) {
    v.wordsText = formatNumber(double(CountWordsInBuffer(toAnsi(*boxText))), QStringLiteral("###,###"));
    v.linesText = formatNumber(double(lineCount), QStringLiteral("###,###"));
  }
  return v;
}

void ShowFileInfo(Workbench &wb, const QString &path, bool withBox) {
  if (wb.AnyTextLoaded() == 0) return;
  ShowFileInfoOfBox(wb, path, withBox ? wb.activeTextBox() : nullptr);
}

void ShowFileInfoOfBox(Workbench &wb, const QString &path, TextControl *box) {
  QString text;
  int lines = 0;
  if (box) {
    text = box->text();
    lines = box->lineFromChar(std::max(0, box->textLength() - 1)) + 1;
  }
  const FileInfoValues v = fileInfoValues(path, box ? &text : nullptr, lines, QDateTime::currentDateTime());
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileInfoTexts"),
             QStringList{v.fileName, v.dateText, v.sizeText, v.folder, v.nowTime, v.nowDate, v.wordsText, v.linesText});
  if (!box) {
    h.showFileInformation();
    return;
  }
  // A text's own information: its facts and the list of loaded texts.
  h.setValue(QStringLiteral("FileInfoName"), v.fileName);
  h.setValue(QStringLiteral("FileInfoDate"), v.dateText);
  h.setValue(QStringLiteral("FileInfoSize"), v.sizeText);
  h.setValue(QStringLiteral("FileInfoFolder"), v.folder);
  h.setValue(QStringLiteral("FileInfoTime"), v.nowTime);
  h.setValue(QStringLiteral("FileInfoToday"), v.nowDate);
  h.setValue(QStringLiteral("FileInfoWords"), v.wordsText);
  h.setValue(QStringLiteral("FileInfoLines"), v.linesText);
  h.setValue(QStringLiteral("FileInfoPages"), QString());
  h.setValue(QStringLiteral("FileInfoParagraphs"), QString());
  h.setValue(QStringLiteral("FileInfoSections"), QString());
  h.setValue(QStringLiteral("FileInfoPreviousSave"), QString());
  h.setValue(QStringLiteral("FileInfoTimeDifference"), QString());
  h.setValue(QStringLiteral("PreviousTextSize"), int(wb.PreviousFileSize));
  h.setValue(QStringLiteral("FileInfoSizeOnDisk"), 1);
  frmTxtInfo::showModal(&wb.main());
  h.setValue(QStringLiteral("FileInfoSizeOnDisk"), 0);
  wb.PreviousFileSize = 0;
}

// --- Lists ----------------------------------------------------------------

void ShowTopicalList(Workbench &wb, const QStringList &addPaths) {
  const QString path = ShowTopicalListFor(&wb.main(), addPaths);
  if (path.isEmpty()) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChooserCurrentFile"), path);
  if (!QFileInfo(path).isFile() || wb.IsAlreadyLoaded(path) != 0) return;
  wb.FileToOpen = path;
  wb.LoadTextFiles(0);
}

void AddActiveTextToTopicalList(Workbench &wb) {
  const DocumentWindow *w = wb.activeDocument();
  if (!w) return;
  const QString path = w->Caption();
  // A text not yet saved has no file to list.
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  ShowTopicalList(wb, {path});
}

void OpenFromFavouriteLocations(Workbench &wb) {
  Host &h = Host::current();
  wb.SaveFolder.clear();
  h.TargetFolder.clear();
  const DocumentWindow *w = wb.activeDocument();
  const QString caption = w ? w->Caption() : QString();
  const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
  // "&Add current folder" there offers the folder of the active text.
  h.setValue(QStringLiteral("FavouritesPathBox"), slash > 0 ? caption.left(slash) : QString());
  if (!h.showSharedWindow(QStringLiteral("FavouriteFolders"))) {
    ShowOptionUnavailable();
    return;
  }
  const QString folder = h.TargetFolder;
  h.TargetFolder.clear();
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    QApplication::beep();
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + QDir::toNativeSeparators(folder),
           mb::OkOnly | mb::Critical);
  } else if (!folder.isEmpty()) {
    // The chooser's default folder is the chosen one for this open.
    const QString keptDefault = wb.settings.text(line::DefaultDirectory);
    wb.settings.set(line::DefaultDirectory, folder);
    wb.SaveFolder = folder;
    wb.LoadTextFiles(1);
    wb.settings.set(line::DefaultDirectory, keptDefault);
    wb.SaveFolder.clear();
  }
  wb.FocusActiveText();
}

void OpenWordFileAsAsked(const QString &path) {
  const int answer = msgBox(QStringLiteral("This file has the extension .DOC and is probably a Word file.\r\n\r\n"
                                           "Do you wish to load it with Microsoft Word ?\r\n\r\n"
                                           "(otherwise the internal file viewer will be used)\r\n\r\n"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Yes) {
    StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path);
  } else if (answer == mb::No) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("TextWindowFile"), path);
    h.setValue(QStringLiteral("TextWindowMode"), 0);
    h.showTextWindow();
  }
}

void SetYourProgramFromList(int mode) {
  Host &h = Host::current();
  if (mode == 0) {
    // A file a list handed over earlier is not this call's.
    h.setValue(QStringLiteral("OpenWithFile"), QString());
    h.setValue(QStringLiteral("YourProgramFolder"), QString());
  }
  h.showYourProgram();
}

// --- Edits of the active text --------------------------------------------

void CopyFromActiveText(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setFocus();
  QCoreApplication::processEvents();
  box->copy();
}

void UndoInActiveText(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  QCoreApplication::processEvents();
  box->undo();
  wb.MarkTextAltered();
}

void ClearSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setSelText(QString());
  wb.MarkTextAltered();
}

void DeleteSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  if (wb.TrackChanges == 1) {
    // A tracked deletion stays in the text, struck through in the deletion
    // colour, until the changes are accepted.
    const int end = box->selStart() + box->selLength();
    box->setFontStrikethru(1);
    box->setForeColor(long(wb.settings.number(line::DeletionColour)));
    box->setSelStart(end);
  } else {
    box->setFocus();
    box->setSelText(QString());
  }
  wb.MarkTextAltered();
}

void UppercaseSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setSelText(box->selText().toUpper());
  wb.MarkTextAltered();
}

void LowercaseSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setSelText(box->selText().toLower());
  wb.MarkTextAltered();
}

void RaiseSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box || box->selLength() == 0) return;
  box->setBaseLine(int(wb.settings.number(line::SuperscriptOffset)));
  wb.MarkTextAltered();
}

void LowerSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box || box->selLength() == 0) return;
  box->setBaseLine(-int(wb.settings.number(line::SuperscriptOffset)));
  wb.MarkTextAltered();
}

namespace {

void toggleAttribute(Workbench &wb, int (TextControl::*get)() const, void (TextControl::*set)(int)) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  // A mixed selection reads as neither on nor off, and goes off.
  (box->*set)((box->*get)() == 0 ? 1 : 0);
  if (box->selLength() > 0) wb.MarkTextAltered();
}

}  // namespace

void ToggleBold(Workbench &wb) { toggleAttribute(wb, &TextControl::fontBold, &TextControl::setFontBold); }
void ToggleItalic(Workbench &wb) { toggleAttribute(wb, &TextControl::fontItalic, &TextControl::setFontItalic); }
void ToggleUnderline(Workbench &wb) { toggleAttribute(wb, &TextControl::fontUnderline, &TextControl::setFontUnderline); }
void ToggleStrikeThrough(Workbench &wb) {
  toggleAttribute(wb, &TextControl::fontStrikethru, &TextControl::setFontStrikethru);
}

void ResetCharacterFormat(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setForeColor(long(wb.settings.number(line::HighlightColour)));
  box->setFontItalic(0);
  box->setFontUnderline(0);
  box->setFontBold(0);
  box->setFontStrikethru(0);
  box->setBaseLine(0);
  if (box->selLength() > 0) wb.MarkTextAltered();
}

void MakeSmallCapitals(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box || box->selLength() == 0) return;
  const double size = box->fontSize();
  const int start = box->selStart(), length = box->selLength();
  const QString text = box->selText();
  // A character beyond the basic plane is two units of the text and one
  // place of the box: taken whole, at its place.
  for (int i = 0, place = start; i < text.size(); ++place) {
    const QChar c = text.at(i);
    const int units = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    if (c == u'\r' || c == u'\n') {
      ++i;
      continue;
    }
    const QString own = text.mid(i, units);
    // A letter whose capital is more than one character ("ß") stays.
    QString capitalForm = own.toUpper();
    if (capitalForm.size() != units) capitalForm = own;
    const bool capital = c >= u'A' && c <= u'Z';
    if (capitalForm != own) {
      box->setSelStart(place);
      box->setSelLength(1);
      box->setSelText(capitalForm);
    }
    box->setSelStart(place);
    box->setSelLength(1);
    // Mixed sizes read as 0 and keep their sizes.
    if (size > 0) box->setFontSize(capital ? size : std::max(1.0, size - 3));
    box->setFontBold(0);
    i += units;
  }
  box->setSelStart(start);
  box->setSelLength(length);
  wb.MarkTextAltered();
}

void ResetLineSpacing(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setLineSpacing(100);
  box->setIndentT(0);
  box->setIndentB(0);
  wb.MarkTextAltered();
}

void ToggleBullets(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  if (box->listStyle() != TextControl::ListNone) {
    box->setListStyle(TextControl::ListNone);
  } else {
    box->setListStyle(TextControl::ListBullet);
    box->setIndentL(0);
    box->setIndentFL(-int(wb.settings.number(line::TabWidth)));
  }
  wb.MarkTextAltered();
}

QuickFontChoice AskQuickFont(Workbench &wb, const QString &fontName, const QString &fontSize,
                             std::array<int, 7> &flags, QWidget *parent) {
  // What the window keeps between showings lives in the settings file.
  struct Kept {
    const char *value;
    int line;
  };
  static constexpr Kept kept[] = {{"SubSuperOffset", line::SuperscriptOffset},
                                  {"TextForeColour", line::ColourWindowFore},
                                  {"UseThisColour", line::QuickFontUseColour},
                                  {"NoStyleChange", line::QuickFontNoChange}};
  Host &host = Host::current();
  for (const Kept &k : kept) host.setValue(QLatin1String(k.value), wb.settings.number(k.line));
  // Unless a text window named its own text, the window's shapes, character
  // table and "Set to &zero" act on the active text (whose changes mark it
  // altered as typing does).
  const QVariant targetBefore = host.value(QStringLiteral("QuickFontTarget"));
  TextControl *active = targetBefore.value<QObject *>() ? nullptr : wb.activeTextBox();
  if (active) host.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(active));
  const QuickFontChoice choice = frmQuickNameSize::ask(fontName, fontSize, flags, parent);
  if (active) host.setValue(QStringLiteral("QuickFontTarget"), targetBefore);
  for (const Kept &k : kept) wb.settings.set(k.line, host.value(QLatin1String(k.value)).toLongLong());
  return choice;
}

void ChooseFontForSelection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return ClearFontStyleFlags();
  const int offset = box->baseLine();
  std::array<int, 7> flags{box->fontBold() == 1 ? 1 : 0, box->fontItalic() == 1 ? 1 : 0,
                           box->fontUnderline() == 1 ? 1 : 0, box->fontStrikethru() == 1 ? 1 : 0,
                           offset > 0 ? 1 : 0, offset < 0 ? 1 : 0, 0};
  const double size = box->fontSize();
  // The window's shapes button and "Set to &zero" act on this text at once;
  // the paragraph lines belong to the secondary text window only.
  Host &host = Host::current();
  const QVariant targetBefore = host.value(QStringLiteral("QuickFontTarget"));
  const QVariant callerBefore = host.value(QStringLiteral("CallerCode"));
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(box));
  host.setValue(QStringLiteral("CallerCode"), 0);
  const QuickFontChoice choice = AskQuickFont(
      wb, box->fontName(), size > 0 ? QString::number(int(std::lround(size))) : QString(), flags, &wb.main());
  host.setValue(QStringLiteral("QuickFontTarget"), targetBefore);
  host.setValue(QStringLiteral("CallerCode"), callerBefore);
  if (choice.allSymbols) {
    // "All s&ymbols": the text's own symbol dialog instead.
    host.DialogResult = 0;
    SymbolDialog::run(*box, &wb.main());
    wb.MarkTextAltered();
    ClearFontStyleFlags();
    return;
  }
  if (choice.accepted) {
    // What the window asked for is one step to undo.
    QTextCursor step(box->document());
    step.beginEditBlock();
    const auto stepEnd = qScopeGuard([&step] { step.endEditBlock(); });
    // "-----" keeps the name, "0" the size; each choice stands alone.
    if (!choice.fontName.isEmpty()) box->setFontName(choice.fontName);
    if (choice.size > 0) box->setFontSize(choice.size);
    // Attribute rows: 1 Normal, 2 Uppercase, 3 Lowercase, 4 Smart Upper, 5
    // Small CAPS; the font dialog's own codes (above 5) only style.
    // "&No change" keeps the styles, the colour and the case as they are.
    if (choice.styleCode == 1) {
      ResetCharacterFormat(wb);
    } else if (!choice.noStyleChange) {
      if (choice.useColour) box->setForeColor(choice.colour);
      box->setFontBold(flags[0]);
      box->setFontItalic(flags[1]);
      box->setFontUnderline(flags[2]);
      box->setFontStrikethru(flags[3]);
      const int raise = int(wb.settings.number(line::SuperscriptOffset));
      if (flags[4]) box->setBaseLine(raise);
      else if (flags[5]) box->setBaseLine(-raise);
      else if (offset != 0) box->setBaseLine(0);
      // Each character is rewritten in place, so it keeps its own format.
      const int start = box->selStart(), length = box->selLength();
      const auto convert = [&](const std::function<QString(const QString &)> &how) {
        ReplaceSelectionCharacters(*box, how);
        box->setSelStart(start);
        box->setSelLength(length);
      };
      if (choice.styleCode == 2) convert([](const QString &t) { return t.toUpper(); });
      else if (choice.styleCode == 3) convert([](const QString &t) { return t.toLower(); });
      else if (choice.styleCode == 4) {
        // Title case looks at the character before the selection.
        const QString all = box->text();
        const qsizetype at = StringPositions(all).index(start);
        const QString before = at > 0 ? all.mid(at - 1, 1) : QString();
        convert([&before](const QString &t) { return TitleCaseText(t, before); });
      }
      else if (choice.styleCode == 5) MakeSmallCapitals(wb);
    }
    wb.MarkTextAltered();
  }
  // The next window that opens the quick font window starts from its own
  // styles, not from this selection's.
  ClearFontStyleFlags();
}

int EffectiveTabWidth(const Workbench &wb) {
  const int width = int(wb.settings.number(line::TabWidth));
  return width > 0 ? width : 720;
}

void SetStandardTabs(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  const int width = int(wb.settings.number(line::TabWidth));
  if (width <= 0) return;
  QList<int> stops;
  for (int i = 0; i < 14; ++i) stops << (i + 1) * width;
  box->setTabPos(stops);
}

QPair<int, int> currentSection(const QString &text, int caret, const QString &marker) {
  int start = 0;
  if (!marker.isEmpty() && caret > 0) {
    const qsizetype before = text.lastIndexOf(marker, std::min<qsizetype>(caret - 1, text.size() - 1));
    if (before >= 0) start = int(before);
  }
  qsizetype end = marker.isEmpty() ? -1 : text.indexOf(marker, start + 1);
  if (end < 0) end = text.size();
  return {start, int(end) - start};
}

void SelectCurrentSection(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  const QString marker =
      wb.settings.text(wb.settings.number(line::UseTocMarkerTwo) == 1 ? line::TocMarkerTwo : line::TocMarker).left(1);
  // The section is found in the box's text, where an emoji takes two units
  // and the box one place.
  const QString text = box->text();
  const StringPositions places(text);
  const auto [start, length] = currentSection(text, int(places.index(box->selStart())), marker);
  const int from = places.position(start);
  box->setSelStart(from);
  box->setSelLength(places.position(start + length) - from);
}

void SelectAllText(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  box->setSelStart(0);
  box->setSelLength(box->textLength());
}

void InsertDateTime(Workbench &wb) {
  TextControl *box = wb.activeTextBox();
  if (!box) return;
  if (const QString date = frmDateType::chooseText(&wb.main()); !date.isEmpty()) {
    box->setSelText(date);
    wb.MarkTextAltered();
  }
  box->setFocus();
}

void SetWindowsColours(const Workbench &wb, QWidget *window) {
  if (!window || wb.settings.number(line::DisplayButtonsInColour) == 1) return;
  const bool tenStyle = wb.settings.number(line::WindowsTenStyle) == 1;
  const QList<QWidget *> controls = window->findChildren<QWidget *>();
  if (tenStyle) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
  }
  for (QWidget *c : controls) {
    auto *button = qobject_cast<QPushButton *>(c);
    if (tenStyle) {
      if (c->objectName() == QLatin1String("lblListBar")) continue;
      QPalette p = c->palette();
      const QString name = c->objectName();
      const bool accept = button && (name == QLatin1String("cmdOk") || name == QLatin1String("cmdProceed") ||
                                     name == QLatin1String("cmdAccept") || name == QLatin1String("cmdRetrieve"));
      p.setColor(button ? QPalette::Button : QPalette::Window, accept ? colourFromValue(15988973) : QColor(Qt::white));
      c->setPalette(p);
    } else if (button) {
      button->setPalette(QApplication::palette(button));
    }
  }
}

// --- Openers ---------------------------------------------------------------

void ShowFindWindow(Workbench &, bool) { ShowOptionUnavailable(); }

void ShowAsciiBox(Workbench &) { ShowOptionUnavailable(); }

void ShowElementsWindow(Workbench &wb) {
  if (wb.AnyTextLoaded() == 0) return;
  ShowOptionUnavailable();
  wb.FocusActiveText();
}

void ShowCustomFont(Workbench &) { ShowOptionUnavailable(); }

}  // namespace vh::workbench
