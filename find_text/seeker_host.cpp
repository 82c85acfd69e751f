#include "find_text/seeker_host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/format_dialogs_host.h"

#include <QApplication>
#include <QDateTime>

#include "common/format_dialogs/window_size_dialog.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/word_list_finder.h"
#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_text/seeker_picker.h"
#include "find_text/seeker_main_window.h"
#include "find_text/seeker_routines.h"

namespace vh::seeker {

SeekerHost::SeekerHost(frmSeeker &window) : window_(window) {
  // The file dialog's "Font name and si&ze" is the quick font window.
  setQuickFontChooser(askFileListQuickFont);
  installSharedFormatDialogs(*this);
  setSettingsStore(&window.settings().lines());
  bindSetting(QStringLiteral("ShowFileErrors"), line::ShowFileErrors);
  bindSetting(QStringLiteral("PdfProgram"), line::PdfViewer);
  bindSetting(openwithrole::ListFile, line::OpenWithList);
  bindSetting(QStringLiteral("OfficeDatabase"), line::OfficeAccess);
  bindSetting(QStringLiteral("OfficePublisher"), line::OfficePublisher);
  bindSetting(QStringLiteral("OfficeSpreadsheet"), line::OfficeExcel);
  bindSetting(QStringLiteral("OfficePresentation"), line::OfficePowerPoint);
  bindSetting(QStringLiteral("OfficeWordProcessor"), line::OfficeWord);
  // The plain window's Alt-key macros and text array; the copy window's
  // last target and the font of its tree and boxes.
  bindSetting(QStringLiteral("AltMacroFile"), line::AltMacroFile);
  bindSetting(QStringLiteral("TextArrayFile"), line::TextArrayFile);
  bindSetting(QStringLiteral("CopyMove.LastTarget"), 82);
  // The copy window's new-folder window: its name box's font and its width.
  bindSetting(QStringLiteral("NewFolder.FontName"), line::TextBoxFontName);
  bindSetting(QStringLiteral("NewFolder.FontSize"), line::TextBoxFontSize);
  bindSetting(QStringLiteral("NewFolder.Width"), 177);
  bindSetting(QStringLiteral("FileListFontName"), line::DesktopFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::DesktopFontSize);
  // The rich-text window keeps its place on lines 180 to 183.
  bindSetting(QStringLiteral("TextWindow.Top"), 180);
  bindSetting(QStringLiteral("TextWindow.Left"), 181);
  bindSetting(QStringLiteral("TextWindow.Width"), 182);
  bindSetting(QStringLiteral("TextWindow.Height"), 183);
  // The window-size chooser's placement and percentage.
  bindSetting(QStringLiteral("WindowSize.Position"), 163);
  bindSetting(QStringLiteral("WindowSize.Step"), 164);
  // The text windows: the plain window's font and colour, the find
  // dialog's place, the closing box's width and its no-save confirmation.
  bindSetting(QStringLiteral("PlainWindow.FontName"), 175);
  bindSetting(QStringLiteral("PlainWindow.FontSize"), 176);
  bindSetting(QStringLiteral("PlainWindow.BackColour"), 54);
  bindSetting(QStringLiteral("PlainWindow.SuperscriptOffset"), 55);
  // The plain window's indent window: tabs, bullet, hanging, right, close
  // on indenting.
  bindSetting(QStringLiteral("Indent.Level"), 56);
  bindSetting(QStringLiteral("Indent.Bullet"), 57);
  bindSetting(QStringLiteral("Indent.Hanging"), 58);
  bindSetting(QStringLiteral("Indent.Right"), 59);
  bindSetting(QStringLiteral("Indent.CloseOnIndent"), 60);
  bindSetting(QStringLiteral("FindDialog.Top"), 219);
  bindSetting(QStringLiteral("FindDialog.Left"), 220);
  // The cumulative clipboard: heading line and separator for each stored
  // section, the background of its tree and text, the heading marker.
  bindSetting(QString::fromLatin1(finderclip::AddTreeMarker), 62);
  bindSetting(QString::fromLatin1(finderclip::UseSeparator), 63);
  bindSetting(QString::fromLatin1(finderclip::BackColour), 64);
  bindSetting(QString::fromLatin1(finderclip::HeadingMarker), line::StorageMark);
  bindSetting(QStringLiteral("CloseBoxWidth"), 178);
  bindSetting(QStringLiteral("ConfirmNoSave"), 179);
  // The rich-text window in this program's form: its menus, bar and keys.
  setValue(QStringLiteral("TextWindowForm"), QStringLiteral("Finder"));
  // The tree picker's place: left, top, height and width, only read.
  bindSetting(QStringLiteral("Picker.Left"), 215);
  bindSetting(QStringLiteral("Picker.Top"), 216);
  bindSetting(QStringLiteral("Picker.Height"), 217);
  bindSetting(QStringLiteral("Picker.Width"), 218);
  // Every file the program's windows ask for comes through its own form
  // of the tree picker.
  setListFileChooser([this](QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                            bool save) { return PickSeekerFile(owner, title, pattern, start, save, window_.settings()); });
  // The text windows' "&Symbols" in the program's own form of the window.
  setSharedWindow(QStringLiteral("SymbolsWindow"), [this] {
    ElementsEdition form;
    form.finderForm = true;
    frmElements::showModal(ActiveModalOr(&window_), form);
  });
  setMainWindow(&window);
}

SeekerHost::~SeekerHost() {
  setListFileChooser({});
  setQuickFontChooser({});
}

QWidget *SeekerHost::mainWindow() const { return &window_; }

void SeekerHost::showClock() {
  // Over the window it was asked from (the finds window), else the main one.
  QWidget *over = QApplication::activeModalWidget();
  frmShowTimer::showModal(over ? over : &window_);
}

void SeekerHost::showWindowSizeChooser() { ShowScreenSizeChooser(ScreenSizeChooserForm{}, &window_); }

void SeekerHost::showYourProgram() { window_.ShowYourProgram(); }

void SeekerHost::showFileInformation() {
  // The text windows and the closing box name their file as the program's
  // other callers do, in its own short window of six facts.
  ShowSeekerFileInformation(fileInformationTexts(fileInformationRequestPath(), QDateTime::currentDateTime()), ActiveModalOr(&window_),
                            [this] { window_.ViewListedFile(0); });
}

void SeekerHost::showWordList() { frmWordListFinder::showForHost(heldWordList(), ActiveModalOr(&window_)); }

void SeekerHost::showOpenWithDialog() {
  // Its lists and programs are picked in the program's tree picker.
  ShowOpenWithWindow(&window_, OpenWithEdition::NoTwin, [this](OpenWithOptions &o) {
    // The program for the file's type is the entry spelt exactly so, as
    // the HTML editor's table has it.
    o.typeTable = OpenWithTypeTable::HtmlEditor;
    o.firstRowForOtherTypes = true;
    o.pickFile = [this](const QString &title, const QString &pattern, const QString &start) {
      return PickSeekerFile(ActiveModalOr(&window_), title, pattern, start, false, window_.settings());
    };
  });
}

}  // namespace vh::seeker
