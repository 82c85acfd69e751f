#include "text_database/frame/cabinet_host.h"

#include "common/core/dispatcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/format_dialogs_host.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include <QPointer>
#include "common/format_dialogs/window_size_dialog.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/frame/cabinet_file_info.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_messages.h"
#include "text_database/edit_window/edit_window.h"
#include "text_database/edit_window/symbol_tables_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

CabinetHost::CabinetHost(CabinetFrame &frame) : frame_(frame) {
  // The file dialog's "Font name and si&ze" is the quick font window.
  setQuickFontChooser(askFileListQuickFont);
  installSharedFormatDialogs(*this);
  // The field editor of the text edit window's double click on a field.
  installSharedFieldWindows(*this);
  setSettingsStore(&frame.settings.lines());
  setMainWindow(&frame);
  // The quick font window's paragraph lines and shapes only for the text
  // edit window's text.
  setValue(QStringLiteral("QuickFontLinesNeedText"), 1);
  // The program carries the compact colours dialog.
  setValue(QStringLiteral("ColoursCompact"), 1);
  setValue(QStringLiteral("ColoursNoRowNoChoice"), 1);
  // Black picked in its colour dialogs changes nothing.
  setValue(QStringLiteral("ColoursBlackIsNoChoice"), 1);
  setValue(QStringLiteral("ClipboardViewerProgramForm"), 1);
  // The quick font's "ASCII &table" has no text to insert into.
  setValue(QStringLiteral("QuickFontCharsNoTarget"), 1);
  // Its "All s&ymbols" closes it and no opener here acts on that.
  setValue(QStringLiteral("QuickFontAllSymbolsCloses"), 1);
  // Its superscript offset is a number or nothing is taken.
  setValue(QStringLiteral("QuickFontOffsetNeedsNumber"), 1);
  setValue(QStringLiteral("QuickFontUntitled"), 1);
  // The character box types in the font it shows.
  setValue(QStringLiteral("CharBoxInsertsInFont"), 1);
  setValue(QStringLiteral("CharBoxKeystrokeEmpty"), 1);
  // "Shapes & Symbols" in this program's form, first opened with the
  // smallest size, 8 points.
  setValue(QStringLiteral("ElementsTextDatabaseForm"), 1);
  setValue(QStringLiteral("ShapeSizeIndex"), 0);
  setValue(QStringLiteral("SymbolSizeIndex"), 0);
  bindSetting(wallpaperrole::File, line::WallpaperFile);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  bindSetting(wallpaperrole::Password, line::ScreenLockPassword);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  bindSetting(QStringLiteral("Picker.Left"), line::PickerLeft);
  bindSetting(QStringLiteral("Picker.Top"), line::PickerTop);
  bindSetting(QStringLiteral("Picker.Width"), line::PickerWidth);
  bindSetting(QStringLiteral("Picker.Height"), line::PickerHeight);
  bindSetting(QStringLiteral("PickerFolder"), line::PickerFolder);
  bindSetting(QStringLiteral("PdfProgram"), line::PdfProgram);
  bindSetting(openwithrole::ListFile, line::OpenWithListFile);
  // By member, so a line the table gains cannot shift the others.
  WebListLines web;
  web.file = line::WebListFile, web.browser1 = line::WebListBrowser, web.browser2 = line::WebListBrowser2,
  web.browser3 = line::WebListBrowser3, web.choice = line::WebListChoice;
  web.hyperlinkOn = line::UseCustomBrowser, web.hyperlinkBrowser = line::BrowserProgram;
  web.top = line::WebListTop, web.left = line::WebListLeft, web.height = line::WebListHeight,
  web.width = line::WebListWidth;
  bindWebListLines(*this, web);
  bindSetting(openwithrole::LastIndex, line::OpenWithLastIndex);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindSetting(QLatin1String(kPatternRole), line::PickerPattern);
  bindSetting(QStringLiteral("Picker.PatternBox"), line::PickerPatternBox);
  bindSetting(QStringLiteral("Picker.SplitterLeft"), line::PickerSplitter);
  bindSetting(QStringLiteral("Picker.BackColour"), line::PickerBackColour);
  // The lister's companion windows: their places, the favourites' and
  // today's list files, the name window's width and font.
  bindSetting(QStringLiteral("Favourites.Left"), line::FavouritesLeft);
  bindSetting(QStringLiteral("Favourites.Top"), line::FavouritesTop);
  bindSetting(QStringLiteral("Favourites.Height"), line::FavouritesHeight);
  bindSetting(QStringLiteral("Favourites.Width"), line::FavouritesWidth);
  bindSetting(QStringLiteral("Favourites.ListFile"), line::FavouritesListFile);
  bindSetting(QStringLiteral("CopyMove.Left"), line::CopyMoveLeft);
  bindSetting(QStringLiteral("CopyMove.Top"), line::CopyMoveTop);
  bindSetting(QStringLiteral("CopyMove.Height"), line::CopyMoveHeight);
  bindSetting(QStringLiteral("CopyMove.Width"), line::CopyMoveWidth);
  bindSetting(QStringLiteral("FileNameEntry.Width"), line::EnterNameWidth);
  bindSetting(QStringLiteral("FileNameEntry.FontSize"), line::EnterNameFontSize);
  bindSetting(kNamePromptWidthRole, line::NameDialogWidth);
  bindSetting(QStringLiteral("CloseBoxWidth"), line::ClosingBoxWidth);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("FoldersListPath"), line::FolderListFile);
  bindSetting(QStringLiteral("FoldersToday.Top"), line::FoldersTodayTop);
  bindSetting(QStringLiteral("FoldersToday.Left"), line::FoldersTodayLeft);
  bindSetting(QStringLiteral("FoldersToday.Height"), line::FoldersTodayHeight);
  bindSetting(QStringLiteral("FoldersToday.Width"), line::FoldersTodayWidth);
  bindSetting(QStringLiteral("ListBarFontName"), line::DockstripFontName);
  bindSetting(QStringLiteral("ListBarFontSize"), line::DockstripFontSize);
  bindSetting(QStringLiteral("ListBarFontBold"), line::DockstripFontBold);
  bindSetting(QStringLiteral("BrowserProgram"), line::BrowserProgram);
  // "Use smart quotes when typing in editor": the quotes the text edit
  // window types.
  bindSetting(QStringLiteral("SmartQuotesWhenTyping"), line::SmartQuotes);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(QStringLiteral("RecentFiles.Height"), line::RecentHeight);
  bindSetting(QStringLiteral("RecentFiles.Width"), line::RecentWidth);
  bindSetting(QStringLiteral("RecentFiles.Height2"), line::RecentHeight2);
  bindSetting(QStringLiteral("RecentFiles.Width2"), line::RecentWidth2);
  bindSetting(QStringLiteral("RecentFiles.CompactColumns"), line::RecentCompactColumns);
  bindSetting(QStringLiteral("RecentFiles.GridColour"), line::RecentGridColour);
  bindSetting(QStringLiteral("RecentFiles.FontName"), line::RecentFontName);
  bindSetting(QStringLiteral("RecentFiles.FontSize"), line::RecentFontSize);
  // The text edit window's place and zoom.
  bindSetting(QStringLiteral("TextWindow.Top"), line::EditWindowTop);
  bindSetting(QStringLiteral("TextWindow.Left"), line::EditWindowLeft);
  bindSetting(QStringLiteral("TextWindow.Width"), line::EditWindowWidth);
  bindSetting(QStringLiteral("TextWindow.Height"), line::EditWindowHeight);
  bindSetting(QStringLiteral("LastZoom"), line::EditWindowZoom);
  bindSetting(QStringLiteral("OfficeWordProcessor"), line::OfficeWord);
  bindSetting(QStringLiteral("OfficeSpreadsheet"), line::OfficeExcel);
  bindSetting(QStringLiteral("OfficePresentation"), line::OfficePowerPoint);
  bindSetting(QStringLiteral("OfficePublisher"), line::OfficePublisher);
  bindSetting(QStringLiteral("OfficeDatabase"), line::OfficeAccess);
  // Whether a .DOC or .DOCX file chosen to be viewed asks for the office
  // word processor first.
  bindSetting(QStringLiteral("AskForWordProgram"), line::AskWordForDoc);
  bindSetting(QStringLiteral("ReturnText1"), line::CtrlShiftReturnText);
  bindSetting(QStringLiteral("ReturnText2"), line::AltReturnText);
  // The find string window and the symbol tables of the text edit window.
  bindSetting(QStringLiteral("WordDelimiters"), line::WordDelimiters);
  bindSetting(QStringLiteral("FindString.Text"), line::DialogFindText);
  bindSetting(QStringLiteral("FindString.LastText"), line::FindText);
  bindSetting(QStringLiteral("FindString.Top"), line::FindStringTop);
  bindSetting(QStringLiteral("FindString.Width"), line::FindStringWidth);
  bindSetting(QStringLiteral("FindString.Left"), line::FindStringLeft);
  bindSetting(QStringLiteral("FindString.Up"), line::SearchUp);
  bindSetting(QStringLiteral("FindString.CaseSensitive"), line::SearchCaseSensitive);
  bindSetting(QStringLiteral("FindString.WholeWord"), line::SearchWholeWord);
  bindSetting(QStringLiteral("FindString.WholeWordCopy"), line::SearchWholeWordCopy);
  bindSetting(QStringLiteral("SymbolTableFile"), line::SymbolTableFile);
  bindSetting(QStringLiteral("SymbolTableZoom"), line::SymbolTableZoom);
  bindSetting(QStringLiteral("SymbolTables.Top"), line::SymbolTablesTop);
  bindSetting(QStringLiteral("SymbolTables.Left"), line::SymbolTablesLeft);
  bindSetting(QStringLiteral("SymbolTables.Width"), line::SymbolTablesWidth);
  bindSetting(QStringLiteral("SymbolTables.Height"), line::SymbolTablesHeight);
  // The colours window's marking colours, marker and place.
  bindSetting(QStringLiteral("AltGForeColour"), line::AltGTextColour);
  bindSetting(QStringLiteral("AltGBackColour"), line::AltGBackColour);
  bindSetting(QStringLiteral("AltYForeColour"), line::AltYTextColour);
  bindSetting(QStringLiteral("AltYBackColour"), line::AltYBackColour);
  bindSetting(QStringLiteral("AltYMarkerSymbols"), line::AltYMarkerSymbols);
  bindSetting(QStringLiteral("TextColours.Top"), line::ColourWindowTop);
  bindSetting(QStringLiteral("TextColours.Left"), line::ColourWindowLeft);
  // The clipboard window's place.
  bindSetting(QStringLiteral("ViewerPlace.Top"), line::ClipboardViewerTop);
  bindSetting(QStringLiteral("ViewerPlace.Left"), line::ClipboardViewerLeft);
  bindSetting(QStringLiteral("ViewerPlace.Width"), line::ClipboardViewerWidth);
  bindSetting(QStringLiteral("ViewerPlace.Height"), line::ClipboardViewerHeight);
  bindSetting(QStringLiteral("SubSuperOffset"), line::SuperscriptOffset);
  bindSetting(QStringLiteral("HtmlCodes.Kind"), line::MarkupKind);
  bindSetting(QStringLiteral("HtmlCodes.HeaderFont"), line::HeadingFont);
  bindSetting(QStringLiteral("HtmlCodes.HeaderBold"), line::HeadingBold);
  bindSetting(QStringLiteral("HtmlCodes.Left"), line::MarkupCodesLeft);
  bindSetting(QStringLiteral("HtmlCodes.Top"), line::MarkupCodesTop);
  bindSetting(QStringLiteral("WordList.Path"), line::WordListFile);
  bindSetting(QStringLiteral("WordList.Left"), line::WordListLeft);
  bindSetting(QStringLiteral("WordList.Top"), line::WordListTop);
  bindSetting(QStringLiteral("WordList.Width"), line::WordListWidth);
  bindSetting(QStringLiteral("WordList.Height"), line::WordListHeight);
  // The tab width, align and indent, paragraph spacing and date windows of
  // the text edit window.
  bindSetting(QStringLiteral("TabWidth"), line::TabWidth);
  bindSetting(QStringLiteral("TabWidthDefault"), line::DefaultTabWidth);
  bindSetting(QStringLiteral("TabWidthAsDefault"), line::TabWidthAsDefault);
  bindSetting(QStringLiteral("UndoIndentsOnReset"), line::UndoIndentsOnReset);
  bindSetting(QStringLiteral("DeleteTabsFirst"), line::DeleteTabsFirst);
  bindSetting(QStringLiteral("MeasureUnits"), line::MeasuringUnit);
  bindSetting(QStringLiteral("LeftIndentTabs"), line::LeftIndentTabs);
  bindSetting(QStringLiteral("RightIndentTabs"), line::RightIndentTabs);
  bindSetting(QStringLiteral("HangingIndent"), line::HangingIndent);
  bindSetting(QStringLiteral("AlignIndent.Top"), line::AlignIndentTop);
  bindSetting(QStringLiteral("AlignIndent.Left"), line::AlignIndentLeft);
  bindSetting(QStringLiteral("ParaSpacing.Top"), line::ParaSpacingTop);
  bindSetting(QStringLiteral("ParaSpacing.Left"), line::ParaSpacingLeft);
  bindSetting(QStringLiteral("DateWindow.Top"), line::DateWindowTop);
  bindSetting(QStringLiteral("DateWindow.Left"), line::DateWindowLeft);
  // The character box, the shapes and symbols window and the quick font's
  // two boxes come back as they were left in the last run.
  bindSetting(QStringLiteral("CharTableWindow.Top"), line::CharBoxTop);
  bindSetting(QStringLiteral("CharTableWindow.Left"), line::CharBoxLeft);
  bindSetting(QStringLiteral("CharTableWindow.Height"), line::CharBoxHeight);
  bindSetting(QStringLiteral("CharTableWindow.Width"), line::CharBoxWidth);
  bindSetting(QStringLiteral("ElementsWindowTop"), line::ElementsTop);
  bindSetting(QStringLiteral("ElementsWindowLeft"), line::ElementsLeft);
  bindSetting(QStringLiteral("ElementsWindowWidth"), line::ElementsWidth);
  bindSetting(QStringLiteral("ElementsWindowHeight"), line::ElementsHeight);
  bindSetting(QStringLiteral("UseThisColour"), line::UseChosenColour);
  bindSetting(QStringLiteral("NoStyleChange"), line::NoStyleChange);
  bindSetting(QStringLiteral("QuickFont.Top"), line::QuickFontTop);
  bindSetting(QStringLiteral("QuickFont.Left"), line::QuickFontLeft);
  // The edit window's Ctrl+Alt+F5 and Alt+B are the frame's own commands.
  setSharedWindow(QStringLiteral("CabinetWebmail"), [this] { frame_.OpenWebmail(); });
  setSharedWindow(QStringLiteral("CabinetBrowser"), [this] { frame_.RunBrowserOfSettings(); });
  installEditWindow(*this);
  // The lister's "Recent &files" shows the program's own list.
  setSharedWindow(QStringLiteral("RecentFiles"), [] { frmFileList::showModal(QApplication::activeModalWidget()); });
  // Every window that tells of a file (the lister, the closing box, the
  // text edit window, the lists) shows the program's own form.
  setProgramFileInfoLayout(cabinetFileInfoLayout());
  // The favourite locations, today's folders and the copy and move window
  // in the directory lister's form, wherever they open from.
  setValue(QStringLiteral("FavouritesListerForm"), 1);
  setValue(QStringLiteral("CopyMoveListerForm"), 1);
  setValue(QStringLiteral("TodaysFoldersListerForm"), 1);
  // The office questions of the file-type dispatcher in this program's words.
  setValue(kOwnOfficeQuestionsRole, 1);
  setSharedWindow(QStringLiteral("FileInformation"), [this] {
    ShowFileInformationTexts(value(QStringLiteral("FileInfoTexts")).toStringList(), ActiveModalOr(&frame_));
  });
}

CabinetHost::~CabinetHost() {
  setQuickFontChooser({});
  setProgramFileInfoLayout(std::nullopt);
  uninstallEditWindow();
}

SingleInstanceOptions cabinetSingleInstanceOptions() {
  SingleInstanceOptions single;
  single.handsOverFiles = true;
  single.trimReceivedPath = true;
  return single;
}

QWidget *CabinetHost::mainWindow() const { return &frame_; }

bool CabinetHost::openFile(const QString &path) {
  if (!QFileInfo(path).isFile() || !frame_.openTextDatabases) return false;
  frame_.openTextDatabases(path, 1);
  return true;
}

void CabinetHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void CabinetHost::showTextWindow() {
  // A second window over the first would edit the same file twice over,
  // and its closing would take the first one's place as the text that the
  // clipboard viewer and the storage area insert into.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (qobject_cast<frm_RTF_HTM *>(w)) return;
  TextWindowsHost::showTextWindow();
}

QString CabinetHost::FolderOfActiveText() {
  QWidget *table = frame_.activeTableWindow();
  if (!table) {
    msgBox(QStringLiteral("No form loaded."), mb::OkOnly, QString(), ActiveModalOr(&frame_));
    return QString();
  }
  // The table's own path, whatever its caption shows.
  QString path;
  QMetaObject::invokeMethod(table, "TableFilePath", Qt::DirectConnection, Q_RETURN_ARG(QString, path));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // A table of the root folder is in "/", not in a folder without a name.
  return slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QList<LoadedDocumentInfo> CabinetHost::loadedDocuments() const {
  QList<LoadedDocumentInfo> out;
  const QWidget *active = frame_.activeTableWindow();
  const QList<DocumentSlot> &slots = frame_.state.DocumentSlots;
  for (int i = 0; i < slots.size(); ++i) {
    QWidget *table = slots[i].window.data();
    if (slots[i].Free != 0 || !table) continue;
    // The window's own file, whatever its caption shows; a table never
    // saved is bound to none.
    QString path;
    bool altered = false;
    QMetaObject::invokeMethod(table, "TableFilePath", Qt::DirectConnection, Q_RETURN_ARG(QString, path));
    QMetaObject::invokeMethod(table, "IsAltered", Qt::DirectConnection, Q_RETURN_ARG(bool, altered));
    if (path.isEmpty()) continue;
    LoadedDocumentInfo d;
    d.slot = i + 1;
    d.path = path;
    d.altered = altered;
    d.active = table == active;
    out.append(d);
  }
  return out;
}

void CabinetHost::showWordList() {
  // The list file and the window's place live in the program's lines.
  HeldWordListState &state = heldWordList();
  if (!state.fileRead && state.path.isEmpty()) state.path = setting(QStringLiteral("WordList.Path")).toString();
  if (state.width == 0) {
    state.left = setting(QStringLiteral("WordList.Left"), 0).toInt();
    state.top = setting(QStringLiteral("WordList.Top"), 0).toInt();
    state.width = setting(QStringLiteral("WordList.Width"), 0).toInt();
    state.height = setting(QStringLiteral("WordList.Height"), 0).toInt();
  }
  HeldWordListHooks hooks;
  hooks.mainWindow = mainWindow();
  hooks.chooseFile = [](const QString &title, const QString &proposed, bool save) {
    return pickTextWindowFile({save, QStringLiteral("*.lst;*.txt;*.asc"), title, proposed, QString()}).value_or(QString());
  };
  hooks.programMenus = true;
  // The text that opened the list: the edit window's, where it did.
  QPointer<TextControl> text = qobject_cast<TextControl *>(value(QStringLiteral("WordListText")).value<QObject *>());
  hooks.activeText = [text] { return text.data(); };
  // With no table, or one that has no folder, Explorer shows the current
  // folder.
  hooks.explore = [this] { ExploreFolder(FolderOfActiveText(), ActiveModalOr(&frame_)); };
  hooks.fileScanner = [] { RunSmallExplorer(QString()); };
  // A list that cannot be written says so in the program's failed-save box.
  hooks.writeFailed = [](const QString &path, const QString &reason) { ShowSaveFailure(path, reason); };
  showHeldWordListForHost(state, std::move(hooks), ActiveModalOr(mainWindow()));
  setSetting(QStringLiteral("WordList.Path"), state.path);
  setSetting(QStringLiteral("WordList.Left"), state.left);
  setSetting(QStringLiteral("WordList.Top"), state.top);
  setSetting(QStringLiteral("WordList.Width"), state.width);
  setSetting(QStringLiteral("WordList.Height"), state.height);
}

void CabinetHost::showUnicodeTable() {
  auto *target = qobject_cast<TextControl *>(value(QStringLiteral("SymbolTableTarget")).value<QObject *>());
  frmSymbolTables::showFor(target, ActiveModalOr(&frame_));
}

void CabinetHost::showWallpaper() {
  // The screen takes the work area and lays its picture out once.
  WallpaperOptions o;
  o.showOnce = true;
  o.chooseImage = [](const QString &current) {
    FileDialogRequest r;
    r.title = QStringLiteral("Select wallpaper image");
    r.fileName = current;
    r.filters = {QStringLiteral("Image files (*.jpg *.png *.bmp *.gif)")};
    return RunFileDialog(r).value_or(QString());
  };
  frmWallpaper::showModal(ActiveModalOr(&frame_), o);
}

void CabinetHost::showWindowSizeChooser() { ShowScreenSizeChooser(ScreenSizeChooserForm{}, &frame_); }

void CabinetHost::showDirectoryLister(const QString &) { ShowDirectoryLister(&frame_); }

void CabinetHost::runSmallExplorer(const QString &folder) { RunSmallExplorer(folder); }

void CabinetHost::showWebsiteList() {
  frmWebList::Options options = standardWebListOptions();
  options.saveSuffix = QStringLiteral("lst");
  options.saveFailed = [](const QString &path, const QString &reason) { ShowSaveFailure(path, reason); };
  options.showInfo = [](QStringList texts, QWidget *window) {
    // The list's information names no folder.
    if (texts.size() > 3) texts[3].clear();
    ShowFileInformationTexts(texts, window);
  };
  frmWebList::showModal(options, &frame_);
}

void CabinetHost::showYourProgram() { frame_.ShowYourProgram(); }

void CabinetHost::showOpenWithDialog() {
  ShowOpenWithWindow(&frame_, OpenWithEdition::NoTwinUnsetMissing, [this](OpenWithOptions &o) {
    o.typeTable = OpenWithTypeTable::TextDatabase;
    // "&Add program" asks the program's own lister, as its other file
    // questions do; programs here carry no ".exe", so it offers every file.
    o.pickProgram = [this](const QString &title, const QString &, const QString &) {
      return AskListerForFile(ActiveModalOr(&frame_), QStringLiteral("*.*"), title, false, QString()).value_or(QString());
    };
  });
}

}  // namespace vh::cabinet
